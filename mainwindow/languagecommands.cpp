// The language command: the chooser of a language file and the program translated again.
#include "mainwindow/formtavimor.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formlanguage.h"
#include "settings/tappinfo.h"
#include "playback/formcontrolpanel.h"
#include "playback/formfsprogress.h"
#include "playback/formplaylista.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

std::optional<QString> TFormTavimor::chooseLanguageFile(bool forced)
{
    TFormLanguage chooser(this);
    chooser.Button2->setEnabled(!forced);
    // A file gone missing leaves the chooser in its design texts, unless the program ends.
    if (!chooser.ApplyFormLanguage(Ini.LanguageFile) && Terminating)
        return std::nullopt;
    chooser.LabelLangFile->setText(Ini.LanguageFile);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.EditLangFileName->text();
}

void TFormTavimor::LanguageFileMissing(const QString& fileName)
{
    if (Terminating)
        return;
    // Unsaved subtitles are offered for saving before the program ends; Cancel there
    // keeps it running with the texts it has.
    if (!Files->QuerySaveSubtitles())
        return;
    Terminating = true;
    Closing = true;
    ExitStatus = 1;
    AppInfo->MessageBox(MissingLanguageFileText(fileName), QStringLiteral("Error (can't fing language file)"),
                        MsgBox::IconError | MsgBox::Ok);
    emit failed();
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
    const QString previous = Ini.LanguageFile;
    Ini.LanguageFile = QFileInfo(fileName).fileName();
    if (!ApplyLanguage(this, FormCode::MainAndPlayer, Ini.LanguageFile)) {
        // The chosen file went missing and the program keeps running: its texts stay
        // those of the file it had.
        Ini.LanguageFile = previous;
        QApplication::restoreOverrideCursor();
        return;
    }
    if (FormControlPanel)
        FormControlPanel->LanguagePending = true;
    if (FormFSProgress)
        ApplyLanguage(FormFSProgress, FormCode::TimeDisplay, Ini.LanguageFile);
    if (FormPlayLista && FormPlayLista->isVisible()) {
        // Recorded, so that its next showing takes a later language again.
        if (ApplyLanguage(FormPlayLista, FormCode::PlayList, Ini.LanguageFile))
            FormPlayLista->AppliedLanguageFile = Ini.LanguageFile;
    }
    SetDefaultFormat(Document.DefaultFormat);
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
