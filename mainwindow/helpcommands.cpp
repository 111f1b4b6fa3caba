// The help menu's commands: statistics, help pages, shortcut list, about and support.
#include "mainwindow/formtavimor.h"

#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/formstatistics.h"
#include "settings/tappinfo.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/formdotation.h"
#include "mainwindow/dialogs/forminformacje.h"
#include "mainwindow/dialogs/formshortcuts.h"
#include "mainwindow/globals.h"
#include "mainwindow/helppages.h"
#include "platform/core/textfile.h"
#include "platform/services.h"
#include "platform/urlopener.h"
#include "playback/formmp.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <memory>

void TFormTavimor::Statystyki1Click()
{
    TFormStatistics form(*AppInfo, this);
    form.ApplyFormLanguage(Ini.LanguageFile);
    form.EditDateFrom->setText(AppInfo->DateFrom);
    form.EditExecuteCount->setText(AppInfo->ExecuteCount);
    form.EditMoviesCount->setText(QString::number(AppInfo->MovieCount));
    form.EditSubtitlesCount->setText(QString::number(AppInfo->SubtitleCount));
    form.exec();
    AppInfo->DateFrom = form.EditDateFrom->text();
    AppInfo->ExecuteCount = form.EditExecuteCount->text();
    // The counts as whole numbers; a field that holds none keeps its count.
    AppInfo->MovieCount = ReadWhole(form.EditMoviesCount->text(), AppInfo->MovieCount);
    AppInfo->SubtitleCount = ReadWhole(form.EditSubtitlesCount->text(), AppInfo->SubtitleCount);
}

// --- Help pages, shortcut list, web page, support and about -----------------------------

namespace {

// The warning for a help file that is not there (none in embedded mode).
void warnMissing(const QString& path)
{
    AppInfo->MessageBox(MissingFileText(path), LangStr[LangId::CaptionWarning], MsgBox::Ok | MsgBox::IconWarning);
}

// Opens one of the program's pages in the user's browser, or warns that it is missing.
void openPage(const QString& path)
{
    if (QFileInfo(path).isFile())
        Platform().urls->open(QUrl::fromLocalFile(path));
    else
        warnMissing(path);
}

// The support window translated, ready to show; without its "don't show again" box
// unless asked.
std::unique_ptr<TFormDotation> supportWindow(const QString& languageFile, bool dontShowBox)
{
    auto form = std::make_unique<TFormDotation>();
    form->ApplyFormLanguage(languageFile);
    form->CheckBoxDontShow->setVisible(dontShowBox);
    return form;
}

} // namespace

void TFormTavimor::Pomoc2Click()
{
    openPage(HelpPagePath(HelpFile, Ini.LanguageFile));
}

void TFormTavimor::Skrtyklawiszowe1Click()
{
    const QString path = ShortcutListPath(Ini.LanguageFile);
    QString text;
    TextFormat format;
    if (!QFileInfo(path).isFile() || !TextFile::read(path, text, format)) {
        warnMissing(path);
        return;
    }
    TFormShortCuts form;
    form.Memo->setPlainText(text);
    form.setWindowTitle(Action(QStringLiteral("TBXSkrtyklawiszowe1"))->text());
    form.exec();
}

void TFormTavimor::FAQproblemyzprogramem1Click()
{
    openPage(HelpPagePath(HelpDocPath(QStringLiteral("faq_program.html")), Ini.LanguageFile));
}

void TFormTavimor::FAQedycjanapisw1Click()
{
    openPage(HelpPagePath(HelpDocPath(QStringLiteral("faq_edycja.html")), Ini.LanguageFile));
}

void TFormTavimor::TavimorWWW1Click()
{
    Platform().urls->open(QUrl(QLatin1String(ProductWebAddress)));
}

void TFormTavimor::WsparcieprojektuTavimora1Click()
{
    supportWindow(Ini.LanguageFile, false)->exec();
}

void TFormTavimor::Informacjeoprogramie1Click()
{
    if (AppInfo->ModalCount > 0)
        return;
    const std::unique_ptr<TFormDotation> support = supportWindow(Ini.LanguageFile, false);
    TFormInformacje about;
    about.Dotation = support.get();
    about.ButtonDonate->setText(Action(QStringLiteral("TBXWsparcieprojektuTavimora1"))->text());
    about.ApplyFormLanguage(Ini.LanguageFile);
    if (FormMP && FormMP->ImageTavimorLogo)
        about.ImageLogo->setPixmap(FormMP->ImageTavimorLogo->pixmap());
    about.LabelVersion->setText(QStringLiteral("build ") + AppInfo->BuildVersion);
    about.LabelDate->setText(QStringLiteral("2000-07-14  -  ") + BuildDateText);
    about.exec();
}

void TFormTavimor::ShowSupportWindow()
{
    const std::unique_ptr<TFormDotation> support = supportWindow(Ini.LanguageFile, true);
    support->CheckBoxDontShow->setChecked(false);
    support->exec();
    Ini.LastTavimorVersionDontShow = support->CheckBoxDontShow->isChecked();
}
