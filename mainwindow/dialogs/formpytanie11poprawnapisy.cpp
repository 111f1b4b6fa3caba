/*
 * Offers a set of text and timing repairs and turns the ticks into the options for the repair. One
 * table ties each box to its stored flag and its repair option, and layout, filling, reading and
 * storing all loop over it. The dash style is a pair of radio buttons outside the table, so each
 * of those steps treats it separately. The opener calls Fill before showing, then Options and, to
 * keep the choices, StoreDefaults.
 */
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One repair choice: its box (or the dash style), its flag and its member of the options.
struct RepairChoice {
    // Members are pointed to, not widgets, so one table serves whichever dialog object applies it
    // with this->*.
    QCheckBox* TFormPytanie11PoprawNapisy::*box;
    // Read by Fill and written by StoreDefaults.
    bool TAppInfo::*flag;
    // Written by Options.
    bool RepairOptions::*option;
};

// The eleven boxes in screen order.
const std::array<RepairChoice, 11>& repairChoices()
{
    using D = TFormPytanie11PoprawNapisy;
    // The pairing goes by meaning, not by name: the flag DeleteSpaces belongs to deleteEmptyLines,
    // while DelEmptyLines belongs to trimRowEnds. Matching them by name would swap two repairs and
    // their stored defaults. A new repair needs its row here and a larger array size, besides its
    // box in the constructor.
    static const std::array<RepairChoice, 11> choices = {{
        {&D::CheckBox1, &TAppInfo::SustainDisplayTime, &RepairOptions::lockDisplayTime},
        {&D::CheckBox2, &TAppInfo::CorrectPunctuation, &RepairOptions::correctPunctuation},
        {&D::CheckBox3, &TAppInfo::CorrectDash, &RepairOptions::correctDialogueDashes},
        {&D::CheckBoxPN1, &TAppInfo::DeleteSpaces, &RepairOptions::deleteEmptyLines},
        {&D::CheckBoxPN6, &TAppInfo::DeleteDoubledLines, &RepairOptions::mergeRepeated},
        {&D::CheckBoxPN2, &TAppInfo::DelMultipleSpaces, &RepairOptions::collapseBlanks},
        {&D::CheckBoxPN3, &TAppInfo::DelEmptyLines, &RepairOptions::trimRowEnds},
        {&D::CheckBox4, &TAppInfo::DeleteBegDashes, &RepairOptions::deleteLoneDash},
        {&D::CheckBox5, &TAppInfo::DeleteEllipsis, &RepairOptions::deleteLeadingDots},
        {&D::CheckBoxPN4, &TAppInfo::DelSpacesBeteenDigits, &RepairOptions::deleteBlanksInNumbers},
        {&D::CheckBoxPN5, &TAppInfo::DeleteColorInfo, &RepairOptions::deleteBraceCodes},
    }};
    return choices;
}

QCheckBox* makeBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

TFormPytanie11PoprawNapisy::TFormPytanie11PoprawNapisy(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie11PoprawNapisy", FormCode::Pytanie11PoprawNapisy, HelpTopic,
                      QStringLiteral("Popraw napisy"), parent, appInfo)
{
    CheckBox1 = makeBox(this, "CheckBox1", "&Blokuj czas pokazywania napisu");
    CheckBox2 = makeBox(this, "CheckBox2", "Popraw pozycje znaków interpunkcyjnych");
    CheckBox3 = makeBox(this, "CheckBox3", "Popraw pozycję znaku myślnika (dialogi)");
    CheckBoxPN1 = makeBox(this, "CheckBoxPN1", "&Usuwaj puste wiersze");
    CheckBoxPN6 = makeBox(this, "CheckBoxPN6", "Usuwaj powtarzające się wiersze");
    CheckBoxPN2 = makeBox(this, "CheckBoxPN2", "Usuwaj &podwójne spacje");
    CheckBoxPN3 = makeBox(this, "CheckBoxPN3", "Usuwaj spacje na &końcach wierszy");
    CheckBox4 = makeBox(this, "CheckBox4", "Usuwaj znak dialogu jeżeli jest jedynym w linii");
    CheckBox5 = makeBox(this, "CheckBox5", "Usuwaj wielokropki w pojedynczych wierszach");
    CheckBoxPN4 = makeBox(this, "CheckBoxPN4", "Usuwaj spacje między &cyframi");
    CheckBoxPN5 = makeBox(this, "CheckBoxPN5", "Usuwaj informacje o kolorze (m&DVDp)");

    // Radio buttons with the same parent exclude each other, so the panel makes these two a group
    // of their own.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    RadioButton3nospace = new QRadioButton(QStringLiteral("|-aaa"), Panel1);
    RadioButton3nospace->setObjectName(QStringLiteral("RadioButton3nospace"));
    RadioButton3space = new QRadioButton(QStringLiteral("|- aaa"), Panel1);
    RadioButton3space->setObjectName(QStringLiteral("RadioButton3space"));
    RadioButton3space->setChecked(true);
    auto* dash = new QHBoxLayout(Panel1);
    dash->setContentsMargins(0, 0, 0, 0);
    dash->addWidget(RadioButton3nospace);
    dash->addWidget(RadioButton3space);

    auto* body = new QVBoxLayout;
    // The table holds members that must already point to boxes, so this loop has to come after all
    // of them are created.
    for (const RepairChoice& choice : repairChoices()) {
        QCheckBox* box = this->*choice.box;
        // The dash style sits beside its box; the stretch takes up the spare width and keeps the
        // buttons close to it.
        if (box == CheckBox3) {
            auto* row = new QHBoxLayout;
            row->addWidget(box);
            row->addWidget(Panel1);
            row->addStretch();
            body->addLayout(row);
        } else {
            body->addWidget(box);
        }
    }
    body->addWidget(MakeZoneGroup());
    body->addWidget(MakeAsDefaultBox());
    SetBody(body);

    connect(CheckBox3, &QCheckBox::toggled, this, &TFormPytanie11PoprawNapisy::CheckBox3Click);
    // The box starts unticked and has sent no signal, so without this call the dash-style buttons
    // would start enabled.
    CheckBox3Click();
}

void TFormPytanie11PoprawNapisy::Fill(const TAppInfo& info)
{
    // For the dash style, the wanted button is ticked and the other clears itself; unticking the
    // unwanted one would not select its partner.
    for (const RepairChoice& choice : repairChoices())
        (this->*choice.box)->setChecked(info.*choice.flag);
    (info.CorrectDash_space ? RadioButton3space : RadioButton3nospace)->setChecked(true);
    // Setting a box to the state it already has sends no signal, so the buttons are brought in
    // line explicitly.
    CheckBox3Click();
}

RepairOptions TFormPytanie11PoprawNapisy::Options() const
{
    RepairOptions options;
    for (const RepairChoice& choice : repairChoices())
        options.*choice.option = (this->*choice.box)->isChecked();
    // The style is read even while its buttons are disabled. With CheckBox3 unticked and "|- aaa"
    // selected, correctDialogueDashes is false and blankAfterDash true, so the second has meaning
    // only with the first.
    options.blankAfterDash = RadioButton3space->isChecked();
    return options;
}

void TFormPytanie11PoprawNapisy::StoreDefaults(TAppInfo& info) const
{
    for (const RepairChoice& choice : repairChoices())
        info.*choice.flag = (this->*choice.box)->isChecked();
    // The style is stored even with CheckBox3 unticked, so the next Fill finds it again.
    info.CorrectDash_space = RadioButton3space->isChecked();
}

void TFormPytanie11PoprawNapisy::CheckBox3Click()
{
    RadioButton3nospace->setEnabled(CheckBox3->isChecked());
    RadioButton3space->setEnabled(CheckBox3->isChecked());
}

void TFormPytanie11PoprawNapisy::FormShow()
{
    // Nothing is loaded here: unless the opener has called Fill, the boxes show their last state,
    // at first all unticked.
    CheckBox1->setFocus();
}

// The search covers children at every depth and so reaches beyond the table; the first ticked box
// settles it. The dash-style buttons are no check boxes and do not count, though one of them is
// selected from the start.
bool TFormPytanie11PoprawNapisy::CheckValues()
{
    // Every box counts, the save-as-default box too.
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        if (box->isChecked())
            return true;
    return Refuse(LangId::NothToDo, CheckBoxPN1);
}
