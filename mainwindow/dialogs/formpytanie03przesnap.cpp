/*
 * Asks how far to shift the subtitles, in seconds or in frames, and whether start times, end times
 * or both move. The two amount fields and the backwards box describe one signed shift: a change in
 * either field rewrites the other and the box, and the box adds or removes the minus signs. These
 * writes run inside m_mirror.Rewrite, whose Updating state lets the box's handler tell them from a
 * user's click. ShowModalWithDelay sets the frame rate before showing, and Values returns the
 * seconds as the result.
 */
#include "mainwindow/dialogs/formpytanie03przesnap.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The text stands for a value below 0 ("-" after any blanks).
bool negativeText(const QString& text)
{
    // Looks at the sign character, not the number, so "-0.0" counts as negative. Ticking the box
    // over the starting "0.0" yields just that text, and clearing it must find the sign again.
    return text.trimmed().startsWith(u'-');
}

} // namespace

TFormPytanie03PrzesNap::TFormPytanie03PrzesNap(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie03PrzesNap", FormCode::Pytanie03PrzesNap, HelpTopic,
                      QStringLiteral("Przesuń czas napisów"), parent, appInfo)
    , m_mirror([this] { return m_rate; })
{
    GroupBoxDelay = new QGroupBox(QStringLiteral("Opóźnienie napisu względem dźwięku wynosi"), this);
    GroupBoxDelay->setObjectName(QStringLiteral("GroupBoxDelay"));
    LabelSec = new LinkLabel(GroupBoxDelay, "LabelSec");
    (new QVBoxLayout(GroupBoxDelay))->addWidget(LabelSec);
    // Hidden until ShowModalWithDelay brings a delay other than 0.
    GroupBoxDelay->setVisible(false);

    GroupBox1 = new QGroupBox(QStringLiteral("Zakres "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    CheckBoxFrom = new QCheckBox(QStringLiteral("Zmieniaj czas/klatki st&artowe"), GroupBox1);
    CheckBoxFrom->setObjectName(QStringLiteral("CheckBoxFrom"));
    CheckBoxFrom->setToolTip(QStringLiteral("Zmienia klatki początkowe"));
    CheckBoxFrom->setChecked(true);
    CheckBoxTo = new QCheckBox(QStringLiteral("Zmieniaj czas/klatki k&ońcowe"), GroupBox1);
    CheckBoxTo->setObjectName(QStringLiteral("CheckBoxTo"));
    CheckBoxTo->setToolTip(QStringLiteral("Zmienia klatki końcowe"));
    CheckBoxTo->setChecked(true);
    auto* kinds = new QVBoxLayout(GroupBox1);
    kinds->addWidget(CheckBoxFrom);
    kinds->addWidget(CheckBoxTo);

    GroupBox2 = new QGroupBox(QStringLiteral("Przesunięcie "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    EditSec = MakeEdit(GroupBox2, "EditSec", QStringLiteral("0.0"), 10);
    EditFrm = MakeEdit(GroupBox2, "EditFrm", QStringLiteral("0"), 13);
    CheckBoxBack = new QCheckBox(QStringLiteral("&Wstecz"), GroupBox2);
    CheckBoxBack->setObjectName(QStringLiteral("CheckBoxBack"));
    auto* amount = new QGridLayout(GroupBox2);
    amount->addWidget(MakePlainLabel(GroupBox2, "Label1", QStringLiteral("&Sekund:"), EditSec), 0, 0);
    amount->addWidget(EditSec, 0, 1);
    amount->addWidget(MakePlainLabel(GroupBox2, "Label2", QStringLiteral("&Klatek:"), EditFrm), 1, 0);
    amount->addWidget(EditFrm, 1, 1);
    amount->addWidget(CheckBoxBack, 2, 0, 1, 2);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBoxDelay);
    body->addWidget(GroupBox1);
    body->addWidget(GroupBox2);
    body->addWidget(MakeZoneGroup());
    SetBody(body);

    // Connected after the fields have their starting texts. The handlers write to the other field
    // and the box, which do not exist yet while the first field is being made.
    connect(EditSec, &QLineEdit::textChanged, this, &TFormPytanie03PrzesNap::EditSecChange);
    connect(EditFrm, &QLineEdit::textChanged, this, &TFormPytanie03PrzesNap::EditFrmChange);
    connect(CheckBoxBack, &QCheckBox::toggled, this, &TFormPytanie03PrzesNap::CheckBoxBackClick);
    connect(LabelSec, &LinkLabel::clicked, this, &TFormPytanie03PrzesNap::LabelSecClick);
}

// Sets the delay offered and the rate, but leaves the amount fields alone; the delay gets into
// them when the user clicks the label.
int TFormPytanie03PrzesNap::ShowModalWithDelay(double delay, double rate)
{
    GroupBoxDelay->setVisible(delay != 0);
    LabelSec->setText(WriteMeasured(delay));
    m_rate = rate;
    return ShowModal();
}

// The direction is in the sign of the seconds, so the backwards box is not read: "-1.5" means a
// shift of 1.5 s back.
ShiftValues TFormPytanie03PrzesNap::Values() const
{
    return {ReadDecimal(EditSec->text()), CheckBoxFrom->isChecked(), CheckBoxTo->isChecked()};
}

// At 25 fps "2" writes 50 frames and clears the box, and "-2" writes -50 and ticks it. The box
// follows the frame count, so an amount that comes to 0 frames leaves it clear.
void TFormPytanie03PrzesNap::EditSecChange()
{
    m_mirror.Rewrite([this] {
        const double rate = appInfo() ? appInfo()->Fps : m_rate;
        const qint64 frames = SecondsToFrames(ReadDecimal(EditSec->text()), rate);
        EditFrm->setText(WriteFrames(frames));
        CheckBoxBack->setChecked(frames < 0);
    });
}

// The reverse direction: "50" at 25 fps writes 2 seconds, and "-50" writes -2 and ticks the box.
void TFormPytanie03PrzesNap::EditFrmChange()
{
    m_mirror.Rewrite([this] {
        // Written as a negation so that NaN is caught along with zero and negative rates; the
        // seconds and the box then stay as they are.
        if (!(m_rate > 0))
            return;
        const double seconds = ReadDecimal(EditFrm->text()) / m_rate;
        EditSec->setText(WriteGeneral(seconds));
        CheckBoxBack->setChecked(seconds < 0);
    });
}

void TFormPytanie03PrzesNap::CheckBoxBackClick()
{
    // Ticked or cleared by a change handler, the box only follows the sign of the field
    // being typed, which is never rewritten under the user's hands.
    if (m_mirror.Updating())
        return;
    // Both signs are read before either field is rewritten, as the branches below depend on the
    // texts the user left.
    const bool seconds = negativeText(EditSec->text());
    const bool frames = negativeText(EditFrm->text());
    if (CheckBoxBack->isChecked() && !(seconds && frames)) {
        // Just the field lacking a minus gets one, so no sign is doubled: "1.0" and "25" become
        // "-1.0" and "-25".
        m_mirror.Rewrite([&] {
            if (!seconds)
                EditSec->setText(u'-' + EditSec->text());
            if (!frames)
                EditFrm->setText(u'-' + EditFrm->text());
        });
    } else if (!CheckBoxBack->isChecked() && seconds && frames) {
        m_mirror.Rewrite([&] {
            for (QLineEdit* field : {EditSec, EditFrm}) {
                QString text = field->text();
                // Both texts are known to start with a minus here, so the first one found is the
                // sign; a later one, as in "-1e-3", stays.
                text.remove(text.indexOf(u'-'), 1);
                field->setText(text);
            }
        });
    }
}

// Written outside Rewrite on purpose of the normal path: the change signal runs EditSecChange just
// as typing does. A delay of -1.25 at 24 fps thus brings -30 frames and ticks the box.
void TFormPytanie03PrzesNap::LabelSecClick()
{
    EditSec->setText(LabelSec->text());
}

void TFormPytanie03PrzesNap::FormShow()
{
    EditSec->setFocus();
    // With the old amount selected, the first key typed replaces it.
    EditSec->selectAll();
}

// Judges the amount by the frame field: 0.01 s at 25 fps is a quarter of a frame, shows as 0 and
// is refused.
bool TFormPytanie03PrzesNap::CheckValues()
{
    // A shift shorter than half a frame counts as none.
    if (ReadDecimal(EditFrm->text()) == 0)
        return Refuse(LangId::IncorrectVal, EditFrm);
    // With neither start nor end times chosen, even a valid amount would change nothing.
    if (!CheckBoxFrom->isChecked() && !CheckBoxTo->isChecked())
        return Refuse(LangId::NothToDo, CheckBoxFrom);
    return true;
}
