// The language command: the chooser of a language file and the program translated again.
#include "mainwindow/formtavimor.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "playback/formcontrolpanel.h"
#include "playback/formfsprogress.h"
#include "playback/formplaylista.h"

#include <QApplication>
#include <QFileInfo>

std::optional<QString> TFormTavimor::chooseLanguageFile(bool)
{
    // Seam: filled by the language chooser (TFormLanguage, translated with form code 10:
    // its Cancel button enabled only when not forced, the current file in LabelLangFile,
    // the chosen file's name from EditLangFileName on OK).
    return std::nullopt;
}

void TFormTavimor::ShowLanguageDialog(bool forced)
{
    if (LanguageFilePath(Ini.LanguageFile).isEmpty())
        Ini.LanguageFile = QStringLiteral("english.slg");
    const std::optional<QString> chosen = chooseLanguageFile(forced);
    if (chosen)
        ApplyChosenLanguage(*chosen);
}

void TFormTavimor::ApplyChosenLanguage(const QString& fileName)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Ini.LanguageFile = QFileInfo(fileName).fileName();
    ApplyLanguage(this, FormCode::MainAndPlayer, Ini.LanguageFile);
    if (FormControlPanel)
        FormControlPanel->LanguagePending = true;
    if (FormFSProgress)
        ApplyLanguage(FormFSProgress, FormCode::TimeDisplay, Ini.LanguageFile);
    if (FormPlayLista && FormPlayLista->isVisible())
        ApplyLanguage(FormPlayLista, FormCode::PlayList, Ini.LanguageFile);
    SetDefaultFormat(DefaultSubtitlesFormat);
    UpdateUserRewindCaptions();
    ShowEditorLayout(Ini.EditorEnabled, false);
    QApplication::restoreOverrideCursor();
}

void TFormTavimor::Language1Click()
{
    // The window is drawn once, in the new language.
    setUpdatesEnabled(false);
    ShowLanguageDialog(false);
    setUpdatesEnabled(true);
}
