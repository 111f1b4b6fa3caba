#pragma once
// The chooser of a language file: the ".slg" files of the language folder, the chosen
// file's full path under them, OK and Cancel. In forced mode (a first start without a
// language file) there is no Cancel and the window cannot be closed until OK was pressed
// once in this run.

#include "mainwindow/dialogs/tavimordialog.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

class TFormLanguage : public TavimorDialog {
    Q_OBJECT
public:
    explicit TFormLanguage(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QListWidget* ListBox1 = nullptr;      // names of the language files found
    QLineEdit* EditLangFileName = nullptr; // full path of the selection, its file name in lower case
    QLabel* LabelLangFile = nullptr;      // (hidden) the current file; its full path once shown
    QWidget* Panel1 = nullptr;            // holds the buttons
    QPushButton* Button1 = nullptr;       // OK
    QPushButton* Button2 = nullptr;       // Cancel, enabled only outside forced mode

    // The language folder with a trailing separator, set at every showing.
    static QString LangDir;
    // OK was pressed in this run of the program.
    static bool LanguageChosen;

    void ListBox1Click();
    void ListBox1DblClick();
    void Button1Click();
    void Button2Click();
    // Closing is allowed with Cancel available or once a language was chosen.
    bool FormCloseQuery() const;

    void reject() override;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
};
