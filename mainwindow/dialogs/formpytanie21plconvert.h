#pragma once
// "Zmiana standardu znaków": from which standard of writing the Polish letters to which
// the text is recoded, the range and the save-as-default box. OK is enabled exactly while
// the input is a standard with Polish letters and differs from the output.

#include "mainwindow/dialogs/operationdialog.h"

class QComboBox;
class QGroupBox;
struct TIni;

class TFormPytanie21PLConvert : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 338;

    explicit TFormPytanie21PLConvert(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QGroupBox* GroupBoxStd;
    QComboBox* ComboBoxIn;  // the standard of the text now (code page 1250 at creation)
    QComboBox* ComboBoxOut; // the standard wanted ("Bez polskich znaków" at creation)

    // The opener's filling from the stored standards.
    void Fill(const TIni& ini);
    // The standards chosen (their numbers, 0 to 11).
    int Source() const;
    int Target() const;
    // Keeps both standards as the defaults.
    void StoreDefaults(TIni& ini) const;

    // OK follows the rule above.
    void ComboBoxInChange();

protected:
    void FormCreate();
    void FormShow() override;
};
