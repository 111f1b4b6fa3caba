#pragma once
// The base of the operation dialogs: the small modal dialogs that ask the parameters of
// a subtitle operation. A dialog only collects and checks values; its opener
//   1. creates it,
//   2. translates it (ApplyFormLanguage with the language file),
//   3. fills its controls,
//   4. shows it modally with ShowModal (1 OK, 2 Cancel),
//   5. on OK reads its values and runs the operation, and frees it.
//
// Every operation dialog has "OK" (Button1, the default button, answers Enter) and
// "Anuluj" (Button2, answers Esc) side by side at the bottom; some add the range group
// and the save-as-default box. OK runs the dialog's checks in order: the first that
// fails reports with a warning box, moves the focus to its field and keeps the dialog
// open. Cancel and the close box close without checks.
//
// A new operation dialog: derive, pass the component name, form code, help topic and
// caption, build the controls into a layout and hand it to SetBody, and put the checks
// into CheckValues.

#include "mainwindow/dialogs/tavimordialog.h"

class QCheckBox;
class QLayout;
class QLineEdit;
class QPushButton;
class ZoneGroup;

// The results an operation dialog's ShowModal returns.
namespace ModalResult {
enum : int {
    Ok = 1,
    Cancel = 2,
};
}

class OperationDialog : public TavimorDialog {
    Q_OBJECT
public:
    OperationDialog(const char* objectName, int formCode, int helpTopic, const QString& caption,
                    QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QPushButton* Button1 = nullptr; // "OK"
    QPushButton* Button2 = nullptr; // "Anuluj"
    // In the dialogs that have them.
    ZoneGroup* RadioGroupZone = nullptr;
    QCheckBox* CheckBoxAsDefault = nullptr;

    // Shows the dialog modally: ModalResult::Ok or ModalResult::Cancel.
    int ShowModal();

    // OK: runs the checks; when all pass the dialog closes with OK.
    void Button1Click();
    // Cancel: closes without checks (after the dialog's own cancel step).
    void Button2Click();

    // The range chosen in the range group (0 without one).
    int Zone() const;
    // The save-as-default box is ticked (false without one).
    bool SaveAsDefault() const;

    // The message-table entry of the last warning a check showed (-1 for none) and the
    // text that followed it; for the opener's log and for tests.
    int LastWarning() const { return m_lastWarning; }
    QString LastWarningSuffix() const { return m_lastWarningSuffix; }

protected:
    // The dialog's checks in order; false keeps the dialog open (after Refuse).
    virtual bool CheckValues() { return true; }
    // Runs before Cancel closes the dialog.
    virtual void CancelChoices() {}

    // Puts the dialog's controls above the buttons.
    void SetBody(QLayout* body);
    // Creates the range group and the save-as-default box.
    ZoneGroup* MakeZoneGroup(int columns = 1);
    QCheckBox* MakeAsDefaultBox();

    // A failed check: the warning box with the message-table entry (and a blank and the
    // suffix when given), then the focus on `focus` when it can take it. Returns false.
    bool Refuse(int entry, QWidget* focus, const QString& suffix = QString());
    // The value of the field is at least the minimum: read leniently, or as a whole
    // number with fallback 0 when `whole`. Otherwise refuses with "value must be at least"
    // and the minimum.
    bool CheckMinimumValue(QLineEdit* field, double minimum, bool whole);

    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_lastWarning = -1;
    QString m_lastWarningSuffix;
};

// The text control of an operation dialog's field: a line edit with its component name
// and longest input (0 for none).
QLineEdit* MakeEdit(QWidget* parent, const char* objectName, const QString& text, int maxLength);
