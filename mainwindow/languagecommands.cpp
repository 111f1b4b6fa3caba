// The language command: the chooser of a language file and the program translated again.
#include "mainwindow/languagecommands.h"

#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formlanguage.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/hostlink.h"
#include "playback/formcontrolpanel.h"
#include "playback/formfsprogress.h"
#include "playback/formplaylista.h"
#include "settings/tappinfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

LanguageCommands::LanguageCommands(CommandContext context, const HostLink& host, std::unique_ptr<LanguageWindow> window)
    : m_context(context)
    , m_host(host)
    , m_window(std::move(window))
{
}

LanguageCommands::~LanguageCommands() = default;

std::optional<QString> LanguageCommands::chooseLanguageFile(bool forced)
{
    const TIni& ini = m_context.settings;
    TFormLanguage chooser(&m_context.window);
    chooser.Button2->setEnabled(!forced);
    // A file gone missing leaves the chooser in its design texts, unless the program ends.
    if (!chooser.ApplyFormLanguage(ini.LanguageFile) && m_window->Ending())
        return std::nullopt;
    chooser.LabelLangFile->setText(ini.LanguageFile);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.EditLangFileName->text();
}

void LanguageCommands::LanguageFileMissing(const QString& fileName)
{
    if (m_window->Ending())
        return;
    // Once the user chose to go on without this file, the windows translated later keep
    // the texts they are built with, without a word.
    const QString name = QFileInfo(fileName).fileName();
    if (m_telling || m_goingOnWithout.contains(name, Qt::CaseInsensitive))
        return; // told already, or being told (a window translated meanwhile)
    m_telling = true;
    const auto told = qScopeGuard([this] { m_telling = false; });
    // First what happened and that the program must end; then unsaved subtitles are
    // offered for saving, and Cancel there keeps the program running with the texts it
    // has and the edits.
    m_context.app.MessageBox(MissingLanguageFileText(fileName), QStringLiteral("Error (can't find language file)"),
                             MsgBox::IconError | MsgBox::Ok);
    if (!m_window->QuerySaveSubtitles()) {
        m_goingOnWithout.append(name);
        return;
    }
    m_window->BeginFailedEnd();
    m_window->FinishFailedEnd();
}

bool LanguageCommands::usableOrTold(const QString& fileName, bool missingToo)
{
    bool notLanguage = false;
    const TextFile::ReadProblem problem = LanguageFileProblem(fileName, &notLanguage);
    if (problem == TextFile::ReadProblem::None && !notLanguage)
        return true;
    if (problem == TextFile::ReadProblem::Missing && (!missingToo || fileName.isEmpty()))
        return false;
    QString words = m_context.settings.LanguageFile;
    if (LanguageFilePath(words).isEmpty())
        words = QStringLiteral("english.slg");
    if (LanguageFilePath(words).isEmpty() || m_window->Ending())
        return false; // nothing to say it with: the chooser ends the program with its own message
    const QString path = QDir::toNativeSeparators(QDir(LanguageFolder()).filePath(QFileInfo(fileName).fileName()));
    m_context.app.MessageBox(
        MainWindowText("LanguageFileUnusable", words).arg(path, LanguageFileProblemText(fileName, words)),
        LanguageText("TypeMessages", "Warning", words), MsgBox::IconWarning | MsgBox::Ok);
    return false;
}

void LanguageCommands::ShowLanguageDialog(bool forced)
{
    TIni& ini = m_context.settings;
    if (LanguageFilePath(ini.LanguageFile).isEmpty())
        ini.LanguageFile = QStringLiteral("english.slg");
    // A chosen file that cannot be used is named with its reason; in forced mode the
    // chooser comes again, else the language stays as it was.
    for (;;) {
        const std::optional<QString> chosen = chooseLanguageFile(forced);
        if (!chosen)
            return;
        if (usableOrTold(QFileInfo(*chosen).fileName(), true)) {
            ApplyChosenLanguage(*chosen);
            return;
        }
        if (!forced || m_window->Ending())
            return;
    }
}

void LanguageCommands::ApplyChosenLanguage(const QString& fileName)
{
    TIni& ini = m_context.settings;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString previous = ini.LanguageFile;
    ini.LanguageFile = QFileInfo(fileName).fileName();
    if (!ApplyLanguage(&m_context.window, FormCode::MainAndPlayer, ini.LanguageFile)) {
        // The chosen file went missing and the program keeps running: its texts stay
        // those of the file it had.
        ini.LanguageFile = previous;
        QApplication::restoreOverrideCursor();
        return;
    }
    if (FormControlPanel)
        FormControlPanel->LanguagePending = true;
    if (FormFSProgress)
        ApplyLanguage(FormFSProgress, FormCode::TimeDisplay, ini.LanguageFile);
    if (FormPlayLista && FormPlayLista->isVisible()) {
        // Recorded, so that its next showing takes a later language again.
        if (ApplyLanguage(FormPlayLista, FormCode::PlayList, ini.LanguageFile))
            FormPlayLista->AppliedLanguageFile = ini.LanguageFile;
    }
    m_window->RefreshLanguageTexts();
    QApplication::restoreOverrideCursor();
}

bool LanguageCommands::ApplyAtStart()
{
    TIni& ini = m_context.settings;
    // A missing language file brings the chooser in forced mode, after the user is told
    // which file could not be used and why (a file that is not there is not named);
    // embedded, where no chooser is shown, the program goes on in English. When even that
    // file is missing, applying it ends the program.
    if (LanguageFilePath(ini.LanguageFile).isEmpty()) {
        if (m_host.PluginMode) {
            ini.LanguageFile = QStringLiteral("english.slg");
        } else {
            usableOrTold(ini.LanguageFile, false);
            ShowLanguageDialog(true);
        }
    }
    if (!ini.FirstStart && ini.LanguageFile.isEmpty())
        return false;
    if (!ApplyLanguage(&m_context.window, FormCode::MainAndPlayer, ini.LanguageFile))
        return false;
    FormControlPanel->LanguagePending = true;
    ApplyLanguage(FormFSProgress, FormCode::TimeDisplay, ini.LanguageFile);
    return ini.FirstStart;
}

// --- The main window's side ------------------------------------------------------------

namespace {

class WindowOfLanguage final : public LanguageWindow {
public:
    explicit WindowOfLanguage(TFormTavimor& window)
        : w(window)
    {
    }
    bool Ending() const override { return w.Life.Terminating; }
    bool QuerySaveSubtitles() override { return w.Files->QuerySaveSubtitles(); }
    void BeginFailedEnd() override
    {
        w.Life.Terminating = true;
        w.Life.Closing = true;
        w.Life.ExitStatus = 1;
    }
    void FinishFailedEnd() override { emit w.failed(); }
    void RefreshLanguageTexts() override
    {
        w.Rates->SetDefaultFormat(w.Document.DefaultFormat);
        w.Views->UpdateUserRewindCaptions();
        w.Views->ShowEditorLayout(w.Ini.EditorEnabled, false);
    }

private:
    TFormTavimor& w;
};

} // namespace

std::unique_ptr<LanguageCommands> MakeWindowLanguageCommands(TFormTavimor& window)
{
    return std::make_unique<LanguageCommands>(window.Context(), window.Host, std::make_unique<WindowOfLanguage>(window));
}

void TFormTavimor::Language1Click()
{
    // The window is drawn once, in the new language.
    setUpdatesEnabled(false);
    Language->ShowLanguageDialog(false);
    setUpdatesEnabled(true);
}
