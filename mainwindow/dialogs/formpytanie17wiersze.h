#pragma once
// "Ogranicz ilość wierszy w linii": the largest number of rows a subtitle keeps, the
// range and the save-as-default box.

#include "mainwindow/dialogs/operationdialog.h"

class QGroupBox;
class QLineEdit;

class TFormPytanie17Wiersze : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 323;

    explicit TFormPytanie17Wiersze(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QGroupBox* GroupBox1;
    QLineEdit* EditSublinesCount;

    // The opener's filling from the stored default.
    void Fill(const TAppInfo& appInfo);
    // The count typed (3 when it is no whole number).
    int RowLimit() const;
    // Keeps the count as the default.
    void StoreDefaults(TAppInfo& appInfo) const;

protected:
    void FormShow() override;
    bool CheckValues() override;
};
