#pragma once
// "Popraw napisy": the eleven repair options with the style of the dialogue dash, the
// range and the save-as-default box. OK needs at least one box ticked.

#include "engine/repair.h"
#include "mainwindow/dialogs/operationdialog.h"

#include <array>

class QCheckBox;
class QRadioButton;
class QWidget;

class TFormPytanie11PoprawNapisy : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 350;

    explicit TFormPytanie11PoprawNapisy(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QCheckBox* CheckBox1;   // SustainDisplayTime
    QCheckBox* CheckBox2;   // CorrectPunctuation
    QCheckBox* CheckBox3;   // CorrectDash
    QCheckBox* CheckBoxPN1; // DeleteSpaces: empty rows
    QCheckBox* CheckBoxPN6; // DeleteDoubledLines
    QCheckBox* CheckBoxPN2; // DelMultipleSpaces
    QCheckBox* CheckBoxPN3; // DelEmptyLines: blanks at row ends
    QCheckBox* CheckBox4;   // DeleteBegDashes
    QCheckBox* CheckBox5;   // DeleteEllipsis
    QCheckBox* CheckBoxPN4; // DelSpacesBeteenDigits
    QCheckBox* CheckBoxPN5; // DeleteColorInfo
    QWidget* Panel1;
    QRadioButton* RadioButton3nospace; // "|-aaa"
    QRadioButton* RadioButton3space;   // "|- aaa" (CorrectDash_space)

    // The opener's filling: the boxes and the dash style from their twelve flags.
    void Fill(const TAppInfo& appInfo);
    // The repair the choices ask for.
    RepairOptions Options() const;
    // Writes the twelve choices back to their flags (after the repair ran, when the
    // save-as-default box is ticked).
    void StoreDefaults(TAppInfo& appInfo) const;

    // The dash-style buttons are enabled exactly while CheckBox3 is ticked.
    void CheckBox3Click();

protected:
    void FormShow() override;
    bool CheckValues() override;
};
