/*
 * Keeps three views of one movie position in step: seconds, frames and clock time. A text change
 * runs the handler of its field, which rewrites the other views inside m_guard.Rewrite with the
 * frame rate m_rate gives at that moment. The seconds text is the hub: the clock is computed from
 * it, clock input is first turned into it, and Seconds() reads it. The constructor only builds the
 * grid, which a derived dialog has to place through Fields(). OK then tests the frames field in
 * CheckValues.
 */
#include "mainwindow/dialogs/positiondialog.h"

#include "engine/texthelpers.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {

QString twoDigits(int value)
{
    // 5 gives "05", while 123 stays "123": longer numbers are not cut.
    QString text = QString::number(value);
    if (text.size() == 1)
        text.prepend(u'0');
    return text;
}

} // namespace

ClockTexts ClockFieldsOf(double seconds)
{
    // For 7384.5: 2 hours leave 184.5, 3 minutes leave 4.5, so the texts are 02, 03 and 04. Hours
    // do not wrap at 24.
    const int hours = TruncToInt(seconds / 3600);
    const int minutes = TruncToInt((seconds - 3600.0 * hours) / 60);
    const int rest = TruncToInt(seconds - 3600.0 * hours - 60.0 * minutes);
    return {twoDigits(hours), twoDigits(minutes), twoDigits(rest)};
}

// m_guard is built from m_rate, so m_rate must stay declared before it; the parameter has been
// moved from by then.
PositionDialog::PositionDialog(const char* objectName, int formCode, int helpTopic, const QString& caption,
                               const QString& secondsText, std::function<double()> rate, QWidget* parent,
                               TAppInfo* appInfo)
    : OperationDialog(objectName, formCode, helpTopic, caption, parent, appInfo)
    , m_rate(std::move(rate))
    , m_guard(m_rate)
{
    const QString secondsHint = QStringLiteral("Sekunda do której będzie wykonany skok");
    const QString framesHint = QStringLiteral("Klatka do której będzie wykonany skok");
    const QString clockHint = QStringLiteral("Czas do którego będzie wykonany skok");
    EditGotoSec = MakeEdit(this, "EditGotoSec", secondsText, 10);
    EditGotoSec->setToolTip(secondsHint);
    EditGotoFrm = MakeEdit(this, "EditGotoFrm", QStringLiteral("0"), 13);
    EditGotoFrm->setToolTip(framesHint);
    EditGotoH = MakeEdit(this, "EditGotoH", QStringLiteral("00"), 2);
    EditGotoM = MakeEdit(this, "EditGotoM", QStringLiteral("00"), 2);
    EditGotoS = MakeEdit(this, "EditGotoS", QStringLiteral("00"), 2);

    auto* grid = new QGridLayout;
    grid->addWidget(MakePlainLabel(this, "Label1", QStringLiteral("&Sekundy:"), EditGotoSec), 0, 0);
    grid->addWidget(EditGotoSec, 0, 1, 1, 6);
    grid->addWidget(MakePlainLabel(this, "Label2", QStringLiteral("&Klatki:"), EditGotoFrm), 1, 0);
    grid->addWidget(EditGotoFrm, 1, 1, 1, 6);
    grid->addWidget(MakePlainLabel(this, "Label3", QStringLiteral("&Czasu:"), EditGotoH), 2, 0);
    const struct {
        QLineEdit* field;
        const char* unitName;
        const char* unit;
    } clock[] = {{EditGotoH, "Label4", "g"}, {EditGotoM, "Label5", "m"}, {EditGotoS, "Label6", "s"}};
    // Fields and units alternate over columns 1 to 6, the width the two upper fields span.
    int column = 1;
    for (const auto& c : clock) {
        c.field->setToolTip(clockHint);
        c.field->setMaximumWidth(c.field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        grid->addWidget(c.field, 2, column++);
        grid->addWidget(MakePlainLabel(this, c.unitName, QString::fromUtf8(c.unit)), 2, column++);
        connect(c.field, &QLineEdit::textChanged, this, &PositionDialog::EditGotoHChange);
    }
    m_fields = grid;

    connect(EditGotoSec, &QLineEdit::textChanged, this, &PositionDialog::EditGotoSecChange);
    connect(EditGotoFrm, &QLineEdit::textChanged, this, &PositionDialog::EditGotoFrmChange);
}

double PositionDialog::Seconds() const
{
    return ReadDecimal(EditGotoSec->text());
}

// Call this inside m_guard.Rewrite: setText emits textChanged, and EditGotoHChange would otherwise
// compute the seconds from a half-written clock.
void PositionDialog::writeClock()
{
    const ClockTexts clock = ClockFieldsOf(ReadDecimal(EditGotoSec->text()));
    EditGotoH->setText(clock.hours);
    EditGotoM->setText(clock.minutes);
    EditGotoS->setText(clock.seconds);
}

void PositionDialog::EditGotoSecChange()
{
    m_guard.Rewrite([this] {
        EditGotoFrm->setText(MirrorSecondsToFrames(EditGotoSec->text(), m_rate()));
        writeClock();
    });
}

void PositionDialog::EditGotoFrmChange()
{
    m_guard.Rewrite([this] {
        // Without a result the seconds keep their old text, and the clock follows that.
        if (const std::optional<QString> seconds = MirrorFramesToSeconds(EditGotoFrm->text(), m_rate()))
            EditGotoSec->setText(*seconds);
        writeClock();
    });
}

void PositionDialog::EditGotoHChange()
{
    m_guard.Rewrite([this] {
        const double seconds = ReadDecimal(EditGotoH->text()) * 3600 + ReadDecimal(EditGotoM->text()) * 60 +
                               ReadDecimal(EditGotoS->text());
        // The seconds go first because the frames are computed from their text. 01, 02, 05 gives
        // 3725; 90 minutes count as 5400 seconds and the clock fields stay as typed.
        EditGotoSec->setText(WriteGeneral(seconds));
        EditGotoFrm->setText(MirrorSecondsToFrames(EditGotoSec->text(), m_rate()));
    });
}

void PositionDialog::FormShow()
{
    if (EditGotoSec->isEnabled()) {
        EditGotoSec->setFocus();
        // Selected so that typing replaces the old value.
        EditGotoSec->selectAll();
    }
}

bool PositionDialog::CheckValues()
{
    // Position 0 and positions shorter than half a frame are refused.
    if (ReadLeadingWhole(EditGotoFrm->text()) > 0)
        return true;
    // The frames are tested, but the focus goes to the seconds.
    return Refuse(LangId::IncorrectVal, EditGotoSec);
}
