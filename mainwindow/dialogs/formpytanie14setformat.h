#pragma once
// The default format of new subtitle lines: the five line formats, no range. Its caption
// is the default-format menu item's text without its ":" and "&".

#include "mainwindow/dialogs/formatgroup.h"
#include "mainwindow/dialogs/operationdialog.h"

class TFormPytanie14SetFormat : public OperationDialog {
    Q_OBJECT
public:
    // currentFormat: the default format now; the dialog opens on its button (MicroDVD for
    // 0, 3 and every unknown value).
    explicit TFormPytanie14SetFormat(int currentFormat, QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    FormatGroup Formats; // GroupBoxTime with RadioButton1..5 and Label1..5

    // The chosen format code, 1 to 5.
    int Format() const { return Formats.Format(); }

    // The caption shown: the menu item's text with its first ":" and then its first "&"
    // removed; the design caption when the text is empty.
    static QString CaptionFromMenuText(const QString& menuText);

protected:
    void FormShow() override;

private:
    int m_currentFormat;
};
