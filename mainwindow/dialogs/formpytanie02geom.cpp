/*
 * Collects two measured subtitle lines with their delays, from which a two-point re-timing can be
 * worked out. SetSubtitleTimes supplies the subtitle times, and ShowModalWithMeasurements fills
 * both groups and runs the dialog. On OK, CheckValues adds each typed delay to its subtitle time
 * and refuses two equal movie times; afterwards StartDelay and EndDelay read the delays back from
 * the fields. MeasuredSubtitleFps is a separate calculation that uses no dialog state.
 */
#include "mainwindow/dialogs/formpytanie02geom.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

// One measurement's group: line number, line text, delay with its unit, the check box.
// The row captions are named after the group's first label (Label1 to Label3 in the
// first group, Label4 to Label6 in the second), so that the language file translates them.
QGroupBox* measurementGroup(QWidget* parent, const char* name, const QString& caption, QLabel*& number,
                            QLabel*& text, QLineEdit*& delay, QLabel*& unit, QCheckBox*& box, const char* numberName,
                            const char* textName, const char* delayName, const char* unitName, const char* boxName,
                            const QString& boxCaption, int firstLabel)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    // The label number is the group's first one plus the row: row 2 of the second group, which
    // starts at 4, becomes "Label6".
    const auto rowCaption = [&](int row, const QString& design, QWidget* buddy = nullptr) {
        const QByteArray labelName = "Label" + QByteArray::number(firstLabel + row);
        return MakePlainLabel(group, labelName.constData(), design, buddy);
    };
    // These parameters are references to the dialog's own pointers, which the class leaves without
    // an initial value, so both groups must be built before any method uses them.
    number = MakePlainLabel(group, numberName, QString());
    text = MakePlainLabel(group, textName, QString());
    // The text is empty while the dialog is built; the minimum reserves room for a subtitle line.
    text->setMinimumWidth(300);
    delay = MakeEdit(group, delayName, QStringLiteral("0"), 0);
    unit = MakePlainLabel(group, unitName, QStringLiteral("s"));
    box = new QCheckBox(boxCaption, group);
    box->setObjectName(QLatin1String(boxName));
    auto* grid = new QGridLayout(group);
    grid->addWidget(rowCaption(0, QStringLiteral("Nr linii:")), 0, 0);
    grid->addWidget(number, 0, 1, 1, 2);
    grid->addWidget(rowCaption(1, QStringLiteral("Linia:")), 1, 0);
    grid->addWidget(text, 1, 1, 1, 2);
    // The edit field is the buddy of this caption, so it has to exist by now.
    grid->addWidget(rowCaption(2, QStringLiteral("Opóźnienie:"), delay), 2, 0);
    grid->addWidget(delay, 2, 1);
    grid->addWidget(unit, 2, 2);
    grid->addWidget(box, 3, 0, 1, 3);
    // The spare width goes to the unit's column, which keeps the unit right beside the edit field.
    grid->setColumnStretch(2, 1);
    return group;
}

} // namespace

// The two groups differ in names, captions and first label number: 1 covers Label1 to Label3 and 4
// covers Label4 to Label6. Changing the row count of a group would make these ranges overlap or
// leave a gap.
TFormPytanie02Geom::TFormPytanie02Geom(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie02Geom", FormCode::Pytanie02Geom, HelpTopic,
                      QStringLiteral("Geometryczne przesunięcie napisów..."), parent, appInfo)
{
    GroupBox1 = measurementGroup(this, "GroupBox1", QStringLiteral("Pomiar początkowy "), PoczNr, PoczLinia,
                                 EditPocz, LabelSec1, CheckBoxFromCL, "PoczNr", "PoczLinia", "EditPocz", "LabelSec1",
                                 "CheckBoxFromCL", QStringLiteral("Zmieniaj &od tej linii"), 1);
    GroupBox2 = measurementGroup(this, "GroupBox2", QStringLiteral("Pomiar końcowy "), KonNr, KonLinia, EditKonc,
                                 LabelSec2, CheckBoxToCL, "KonNr", "KonLinia", "EditKonc", "LabelSec2",
                                 "CheckBoxToCL", QStringLiteral("Zmieniaj &do tej linii"), 4);
    // Both rates start empty. FormShow fills the second; the first is left to the opener.
    LabelFpsSub = MakePlainLabel(this, "LabelFpsSub", QString());
    LabelFpsSub2 = MakePlainLabel(this, "LabelFpsSub2", QString());
    auto* rates = new QGridLayout;
    rates->addWidget(MakePlainLabel(this, "LabelFpsSubC", QStringLiteral("FPS aktualnych napisów:")), 0, 0);
    rates->addWidget(LabelFpsSub, 0, 1);
    rates->addWidget(MakePlainLabel(this, "LabelFpsSubC2", QStringLiteral("FPS napisów po zmianie:")), 1, 0);
    rates->addWidget(LabelFpsSub2, 1, 1);
    rates->setColumnStretch(1, 1);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBox1);
    body->addWidget(GroupBox2);
    body->addLayout(rates);
    SetBody(body);
}

QString TFormPytanie02Geom::MeasuredSubtitleFps(double startSubtitle, double endSubtitle, double startMovie,
                                                double endMovie, double fps)
{
    const double movieSpan = endMovie - startMovie;
    // Keeps the division from a zero span, and infinite or NaN times from reaching the label as a
    // number.
    if (movieSpan == 0 || !std::isfinite(movieSpan))
        return QLatin1String(NotAvailableText);
    return WriteMeasured((endSubtitle - startSubtitle) * fps / movieSpan);
}

// Call it before the dialog is shown. Until then both times are unset, and CheckValues tests the
// delays only as numbers, not the movie times they lead to.
void TFormPytanie02Geom::SetSubtitleTimes(double startSubtitle, double endSubtitle)
{
    m_startSubtitle = startSubtitle;
    m_endSubtitle = endSubtitle;
}

// Everything is written before ShowModal, since the user edits these same fields and their text is
// what CheckValues, StartDelay and EndDelay read. The result is that of ShowModal.
int TFormPytanie02Geom::ShowModalWithMeasurements(int startLine, const QString& startText, double startDelay,
                                                  int endLine, const QString& endText, double endDelay)
{
    // The unit is set again on each showing, replacing the "s" from construction with the text of
    // the current language.
    LabelSec1->setText(LangStr[LangId::SubDelayUnit]);
    LabelSec2->setText(LangStr[LangId::SubDelayUnit]);
    PoczNr->setText(QString::number(startLine));
    KonNr->setText(QString::number(endLine));
    PoczLinia->setText(startText);
    KonLinia->setText(endText);
    // As the program offers every measured delay.
    EditPocz->setText(WriteMeasured(startDelay));
    EditKonc->setText(WriteMeasured(endDelay));
    return ShowModal();
}

// Reads the field anew on each call. Text that is not a number gives 0, which cannot be told from
// a typed 0, so rely on it only once CheckValues has passed.
double TFormPytanie02Geom::StartDelay() const
{
    return ReadStrictDecimal(EditPocz->text()).value_or(0);
}

double TFormPytanie02Geom::EndDelay() const
{
    return ReadStrictDecimal(EditKonc->text()).value_or(0);
}

void TFormPytanie02Geom::FormShow()
{
    // Cut to eight characters to keep the label short: "23.976023976" shows as "23.97602". Without
    // application data the label keeps its text.
    if (const TAppInfo* info = appInfo())
        LabelFpsSub2->setText(WriteGeneral(info->Fps).left(8));
    EditPocz->setFocus();
}

// Reads both fields strictly and reports the first bad one. The movie times are compared only when
// both subtitle times are known: lines at 100 s and 200 s with delays of 101 and 1 both land on
// 201 s, so the span to re-time by would be 0 and the second field is refused.
bool TFormPytanie02Geom::CheckValues()
{
    const std::optional<double> start = ReadStrictDecimal(EditPocz->text());
    if (!start)
        return Refuse(LangId::IncorrectVal, EditPocz);
    const std::optional<double> end = ReadStrictDecimal(EditKonc->text());
    if (!end)
        return Refuse(LangId::IncorrectVal, EditKonc);
    // Both lines at one movie time give no rate to re-time by.
    if (m_startSubtitle && m_endSubtitle && *m_startSubtitle + *start == *m_endSubtitle + *end)
        return Refuse(LangId::IncorrectVal, EditKonc);
    return true;
}
