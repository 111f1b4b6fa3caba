/*
 * Asks for the target format of a conversion and, for the fifth format, the SubStation Alpha
 * header values. The opener fills the fields first with FillSsaValues; FormShow then loads the
 * font list around the text already there. Toggling a format button shows or hides the SSA group,
 * and a double click on one, caught by the event filter, also presses OK. CheckValues tests the
 * SSA fields just for that format. The values stay text throughout, and StoreSsaValues turns them
 * into numbers for the settings.
 */
#include "mainwindow/dialogs/formpytanie01konwert.h"

#include "engine/subtitleline.h"
#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

// Formats must be declared before the group and button pointers in the class: members are
// initialised in declaration order, and these pointers are copied out of it.
TFormPytanie01Konwert::TFormPytanie01Konwert(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie01Konwert", FormCode::Pytanie01Konwert, HelpTopic,
                      QStringLiteral("Konwertuj format napisów"), parent, appInfo)
    , Formats(this, FormatMicroDvd)
    , GroupBoxTime(Formats.GroupBoxTime)
    , RadioButton1(Formats.RadioButtons[0])
    , RadioButton2(Formats.RadioButtons[1])
    , RadioButton3(Formats.RadioButtons[2])
    , RadioButton4(Formats.RadioButtons[3])
    , RadioButton5(Formats.RadioButtons[4])
{
    GroupBoxSSA = new QGroupBox(QStringLiteral("Sub Station Alpha"), this);
    GroupBoxSSA->setObjectName(QStringLiteral("GroupBoxSSA"));
    ComboBox1 = new QComboBox(GroupBoxSSA);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // A typed name is used as text but not added to the list of installed fonts.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    Edit2 = MakeEdit(GroupBoxSSA, "Edit2", QString(), 4);
    Edit3 = MakeEdit(GroupBoxSSA, "Edit3", QString(), 2);
    Edit4 = MakeEdit(GroupBoxSSA, "Edit4", QString(), 2);
    Edit5 = MakeEdit(GroupBoxSSA, "Edit5", QString(), 4);
    Edit6 = MakeEdit(GroupBoxSSA, "Edit6", QString(), 5);
    auto* ssa = new QFormLayout(GroupBoxSSA);
    ssa->addRow(MakePlainLabel(GroupBoxSSA, "Label6", QStringLiteral("&Czcionka:"), ComboBox1), ComboBox1);
    ssa->addRow(MakePlainLabel(GroupBoxSSA, "Label7", QStringLiteral("&Rozmiar:"), Edit2), Edit2);
    ssa->addRow(MakePlainLabel(GroupBoxSSA, "Label8", QStringLiteral("&Zarys:"), Edit3), Edit3);
    ssa->addRow(MakePlainLabel(GroupBoxSSA, "Label9", QStringLiteral("&Cień:"), Edit4), Edit4);
    ssa->addRow(MakePlainLabel(GroupBoxSSA, "Label10", QStringLiteral("&Dolny marg.:"), Edit5), Edit5);
    ssa->addRow(MakePlainLabel(GroupBoxSSA, "Label11", QStringLiteral("&PlayResY:"), Edit6), Edit6);

    auto* body = new QGridLayout;
    body->addWidget(GroupBoxTime, 0, 0);
    body->addWidget(MakeZoneGroup(), 1, 0);
    body->addWidget(GroupBoxSSA, 0, 1, 2, 1);
    // The empty third row takes spare height, so the groups stay together at the top.
    body->setRowStretch(2, 1);
    SetBody(body);

    // A change of format toggles two buttons, the one cleared and the one set; reacting to the
    // checked one refreshes the group once.
    for (QRadioButton* button : Formats.RadioButtons) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RadioButton1Click();
        });
        // QRadioButton has no double-click signal, so eventFilter has to catch the event.
        button->installEventFilter(this);
    }
    // The starting format was set before the connections existed, so the group is brought in line
    // by hand.
    RadioButton1Click();
}

// Sets the edit text rather than selecting an entry, so a font missing from the list still shows.
// A picture height of 720 puts "720" in the last field; 0 leaves the stored script height.
void TFormPytanie01Konwert::FillSsaValues(const TIni& ini, int pictureHeight)
{
    ComboBox1->setEditText(ini.SSAFont);
    Edit2->setText(QString::number(ini.SSAFontSize));
    Edit3->setText(QString::number(ini.SSAOutline));
    Edit4->setText(QString::number(ini.SSAShadow));
    Edit5->setText(QString::number(ini.SSAMarginV));
    Edit6->setText(QString::number(pictureHeight > 0 ? pictureHeight : ini.SSAPlayResY));
}

// The order must match the fields of SsaHeaderValues. All six are strings, so a swapped pair would
// still compile.
SsaHeaderValues TFormPytanie01Konwert::SsaValues() const
{
    return {ComboBox1->currentText(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()};
}

void TFormPytanie01Konwert::KeepSsaValues(TAppInfo& appInfo) const
{
    const SsaHeaderValues v = SsaValues();
    appInfo.SsaFont = v.font;
    appInfo.SsaFontSize = v.fontSize;
    appInfo.SsaOutline = v.outline;
    appInfo.SsaShadow = v.shadow;
    appInfo.SsaMarginV = v.marginV;
    appInfo.SsaPlayResY = v.playResY;
}

// Each stored number is also the fallback for its own field, so text that does not read as a
// number leaves that setting as it was. This matters because CheckValues passes the fields
// untested for the other formats. Only the TIni object changes here; nothing is written to disk.
void TFormPytanie01Konwert::StoreSsaValues(TAppInfo& appInfo, TIni& ini) const
{
    KeepSsaValues(appInfo);
    const SsaHeaderValues v = SsaValues();
    ini.SSAFont = v.font;
    ini.SSAFontSize = ReadWhole(v.fontSize, ini.SSAFontSize);
    ini.SSAOutline = ReadWhole(v.outline, ini.SSAOutline);
    ini.SSAShadow = ReadWhole(v.shadow, ini.SSAShadow);
    ini.SSAMarginV = ReadWhole(v.marginV, ini.SSAMarginV);
    ini.SSAPlayResY = ReadWhole(v.playResY, ini.SSAPlayResY);
}

void TFormPytanie01Konwert::FormShow()
{
    RadioButton1Click();
    // The installed fonts, sorted; the typed name stays.
    const QString typed = ComboBox1->currentText();
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    ComboBox1->clear();
    ComboBox1->addItems(families);
    // Must come last: clear() drops the edit text, and adding entries to the empty box makes the
    // first family current, which would replace the opener's font.
    ComboBox1->setEditText(typed);
}

void TFormPytanie01Konwert::RadioButton1Click()
{
    // The fixed-size layout fits the width to the groups shown.
    GroupBoxSSA->setVisible(RadioButton5->isChecked());
    // Showing or hiding the group only marks the layout as outdated; activating it applies the new
    // size at once instead of on a later event.
    layout()->activate();
}

// With OK disabled the double click just selects the format.
void TFormPytanie01Konwert::RadioButton1DblClick()
{
    if (Button1->isEnabled())
        Button1Click();
}

bool TFormPytanie01Konwert::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* button = qobject_cast<QRadioButton*>(watched);
        if (button && button->isEnabled()) {
            // Checked first, so that OK already sees the new format, and its SSA fields if it has
            // them.
            button->setChecked(true);
            RadioButton1DblClick();
            // Consumes the event, so the button does not handle the same click again after OK has
            // acted.
            return true;
        }
    }
    return OperationDialog::eventFilter(watched, event);
}

// Tests font, size and then the remaining fields, and stops at the first bad one. The fallbacks
// given to ReadWhole are negative, so unreadable text fails the same comparison as a number out of
// range. For the size, "0" and "abc" are refused and "18" passes; for the outline "0" passes and
// "-1" does not.
bool TFormPytanie01Konwert::CheckValues()
{
    if (!RadioButton5->isChecked())
        return true;
    if (ComboBox1->currentText().isEmpty()) {
        QApplication::beep();
        ComboBox1->setFocus();
        return false;
    }
    if (ReadWhole(Edit2->text(), -1) <= 0)
        return Refuse(LangId::IncorrectVal, Edit2);
    // Outline, shadow, margin and script height may be 0.
    for (QLineEdit* edit : {Edit3, Edit4, Edit5, Edit6})
        if (ReadWhole(edit->text(), -997) < 0)
            return Refuse(LangId::IncorrectVal, edit);
    return true;
}
