#pragma once
// "Import z formatu SAMI": the language class of a SAMI file to import and the options of
// the import. The conversion shows it through SamiImportDialog, the engine's SAMI import
// window; the three option boxes always open checked (the saved defaults serve only when
// the window is skipped).

#include "engine/conversion.h"
#include "mainwindow/dialogs/operationdialog.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;

class TFormPytanie18SAMIconvert : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 108;

    explicit TFormPytanie18SAMIconvert(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QLabel* LabelTitle;         // the SAMI title, a shaded bar
    QGroupBox* GroupBoxLangSel; // "Język do zaimportowania:"
    QListWidget* ListBoxLang;   // one entry per class
    QGroupBox* GroupBoxOpt;
    QCheckBox* CheckBoxIgnoreEmpty;
    QCheckBox* CheckBoxDelSAMICodes;
    QCheckBox* CheckBoxHideTimeAsEmptyLine;

    // The opener's filling: the title and the entries of the classes.
    void Fill(const QString& title, const QStringList& entries);
    // After OK: the class chosen and the three options.
    SamiImportChoice Choice() const;
    // After OK: the options become the running import's choices, and with the box ticked
    // the saved defaults.
    void StoreChoices(TAppInfo& appInfo) const;

    // A double click on the list acts as OK when OK is enabled.
    void ListBoxLangDblClick();

protected:
    void FormShow() override;
};

// The engine's SAMI import window: creates the dialog for one import, translates it,
// shows it and keeps the choices. Saved defaults also reach the engine's options, which
// serve the imports that skip the window. It installs itself in the engine while it
// lives.
class SamiImportDialog : public SamiImportWindow {
public:
    // languageFile: the language file in use when the window is shown. The choices go to
    // the program's AppInfo, saved defaults also to engineOptions (held by the caller,
    // outliving the dialog).
    SamiImportDialog(QWidget* parent, std::function<QString()> languageFile, EngineOptions& engineOptions);
    ~SamiImportDialog() override;
    SamiImportDialog(const SamiImportDialog&) = delete;
    SamiImportDialog& operator=(const SamiImportDialog&) = delete;
    bool Choose(const QString& title, const QStringList& entries, SamiImportChoice& choice) override;

private:
    QWidget* m_parent;
    std::function<QString()> m_languageFile;
    EngineOptions& m_engineOptions;
};
