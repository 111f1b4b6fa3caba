/*
 * Collects the settings for splitting long rows or for removing the row breaks instead. The opener
 * calls Fill before showing the window and reads Values after OK; StoreDefaults is a separate step
 * that writes the choices back to the settings. RadioButton1 decides the mode, and the click
 * handlers enable the options that make sense for the mode and the boxes ticked. CheckValues turns
 * down numbers that are not above zero before the window may close.
 */
#include "mainwindow/dialogs/formpytanie16ogrdlugoscwiersza.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Used when a field holds no whole number; they match the texts the two fields start with.
constexpr int DefaultRowLength = 40;
constexpr int DefaultRowCount = 3;
} // namespace

TFormPytanie16OgrDlugoscWiersza::TFormPytanie16OgrDlugoscWiersza(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie16OgrDlugoscWiersza", FormCode::Pytanie16OgrDlugoscWiersza, HelpTopic,
                      QStringLiteral("Podziel długie wiersze"), parent, appInfo)
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = new QRadioButton(QStringLiteral("&Podziel długie wiersze dla:"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Przed podziałem usuń stare znaki podziału"), GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("Nie usuwaj przed dialogami"), GroupBox1);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    // Disabled because CheckBox2 starts unticked. The signals are connected further down, so the
    // starting state has to be set by hand here.
    CheckBox3->setEnabled(false);
    EditMaxSublineLen = MakeEdit(GroupBox1, "EditMaxSublineLen", QStringLiteral("40"), 3);
    Label1 = MakePlainLabel(GroupBox1, "Label1", QStringLiteral("&Wiersza dłuższego niż:"), EditMaxSublineLen);
    CheckBox1 = new QCheckBox(GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    EditMaxSublines = MakeEdit(GroupBox1, "EditMaxSublines", QStringLiteral("3"), 2);
    Label2 = MakePlainLabel(GroupBox1, "Label2", QStringLiteral("&Nie przekrocz liczby wierszy:"), EditMaxSublines);
    RadioButton2 = new QRadioButton(QStringLiteral("&Usuń znaki podziału"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));

    // Column 0 serves as an indent: the radio buttons span all three columns from it, the options
    // start in column 1, and CheckBox1 stands in column 0 right beside the label it belongs to.
    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(RadioButton1, 0, 0, 1, 3);
    grid->addWidget(CheckBox2, 1, 1, 1, 2);
    grid->addWidget(CheckBox3, 2, 1, 1, 2);
    grid->addWidget(Label1, 3, 1);
    grid->addWidget(EditMaxSublineLen, 3, 2);
    grid->addWidget(CheckBox1, 4, 0, Qt::AlignRight);
    grid->addWidget(Label2, 4, 1);
    grid->addWidget(EditMaxSublines, 4, 2);
    grid->addWidget(RadioButton2, 5, 0, 1, 3);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBox1);
    body->addWidget(MakeZoneGroup());
    body->addWidget(MakeAsDefaultBox());
    SetBody(body);

    connect(RadioButton1, &QRadioButton::toggled, this, &TFormPytanie16OgrDlugoscWiersza::RadioButton2Click);
    connect(RadioButton2, &QRadioButton::toggled, this, &TFormPytanie16OgrDlugoscWiersza::RadioButton2Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TFormPytanie16OgrDlugoscWiersza::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TFormPytanie16OgrDlugoscWiersza::CheckBox2Click);
}

void TFormPytanie16OgrDlugoscWiersza::Fill(const TAppInfo& info)
{
    CheckBox2->setChecked(info.RemoveBeforSplit);
    CheckBox3->setChecked(info.IgnoreBeforeDialog);
    EditMaxSublineLen->setText(QString::number(info.MaxLineLen));
    EditMaxSublines->setText(QString::number(info.MaxSublinesCount));
    CheckBox1->setChecked(info.UseSublinesLimit);
    // Called directly because setChecked sends no signal when the stored value equals the current
    // state, and the dependent widgets have to match in that case too.
    CheckBox1Click();
    CheckBox2Click();
}

SplitRowsValues TFormPytanie16OgrDlugoscWiersza::Values() const
{
    SplitRowsValues v;
    v.splitMode = RadioButton1->isChecked();
    v.removeOldBreaks = CheckBox2->isChecked();
    v.keepBeforeDialogue = CheckBox3->isChecked();
    v.maxRowLength = ReadWhole(EditMaxSublineLen->text(), DefaultRowLength);
    // The count applies only while its box is ticked; otherwise 0 stands for no limit. With "3"
    // typed the result is 3 when ticked and 0 when not.
    v.maxRowCount = CheckBox1->isChecked() ? ReadWhole(EditMaxSublines->text(), DefaultRowCount) : 0;
    return v;
}

// Does not look at the save-as-default box, so the caller has to decide whether to call it. In the
// mode that removes breaks nothing is written, and the earlier split settings survive.
void TFormPytanie16OgrDlugoscWiersza::StoreDefaults(TAppInfo& info) const
{
    if (!RadioButton1->isChecked())
        return;
    info.RemoveBeforSplit = CheckBox2->isChecked();
    info.IgnoreBeforeDialog = CheckBox3->isChecked();
    info.MaxLineLen = ReadWhole(EditMaxSublineLen->text(), DefaultRowLength);
    info.UseSublinesLimit = CheckBox1->isChecked();
    // With the limit off the old count is kept. If 5 was stored and the box is cleared,
    // UseSublinesLimit becomes false and MaxSublinesCount stays 5, ready for when the limit is
    // turned on again.
    if (CheckBox1->isChecked())
        info.MaxSublinesCount = ReadWhole(EditMaxSublines->text(), DefaultRowCount);
}

// Serves both radio buttons and reads the mode from RadioButton1, so it does not matter which of
// them sent the signal.
void TFormPytanie16OgrDlugoscWiersza::RadioButton2Click()
{
    const bool split = RadioButton1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(EditMaxSublineLen), static_cast<QWidget*>(CheckBox1)})
        w->setEnabled(split);
    // The row limit needs two conditions, split mode and its own box, so returning to split mode
    // does not enable a count whose box is clear.
    Label2->setEnabled(split && CheckBox1->isChecked());
    EditMaxSublines->setEnabled(split && CheckBox1->isChecked());
}

// Looks at the box alone and not at the mode, so it counts on split mode being selected. A user
// can click the box only then, as RadioButton2Click disables it otherwise.
void TFormPytanie16OgrDlugoscWiersza::CheckBox1Click()
{
    Label2->setEnabled(CheckBox1->isChecked());
    EditMaxSublines->setEnabled(CheckBox1->isChecked());
}

void TFormPytanie16OgrDlugoscWiersza::CheckBox2Click()
{
    CheckBox3->setEnabled(CheckBox2->isChecked());
}

void TFormPytanie16OgrDlugoscWiersza::FormShow()
{
    // A disabled widget cannot take the focus, so in the other mode it goes to the selected radio
    // button.
    if (EditMaxSublineLen->isEnabled())
        EditMaxSublineLen->setFocus();
    else
        RadioButton2->setFocus();
}

// The fallback here is 0, unlike in Values, so that unreadable text fails the test: "abc" counts
// as 0 and is refused, where Values would quietly turn it into 40.
bool TFormPytanie16OgrDlugoscWiersza::CheckValues()
{
    // In either mode.
    if (ReadWhole(EditMaxSublineLen->text(), 0) <= 0)
        return Refuse(LangId::IncorrectVal, EditMaxSublineLen);
    // The row count matters only while its box is ticked, so a bad number behind a clear box does
    // not keep the window open.
    if (CheckBox1->isChecked() && ReadWhole(EditMaxSublines->text(), 0) <= 0)
        return Refuse(LangId::IncorrectVal, nullptr);
    return true;
}
