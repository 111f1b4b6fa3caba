// The help menu's commands: statistics, help pages, shortcut list, about and support.
#include "mainwindow/helpcommands.h"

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
#include "platform/core/programpaths.h"
#include "platform/core/textfile.h"
#include "platform/helptopic.h"
#include "playback/formmp.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <memory>

// Shows the help menu's pages and windows: documents open through OpenAddress, while statistics,
// the shortcut list, support and the about box are modal dialogs. Page paths are worked out from
// the LanguageFile setting at each call, so a changed language holds from the next command on. A
// local page that is not there brings a warning instead. The help key's callback captures this
// object and leads to ShowHelpTopic; the object owns the key, so the key does not outlive it.
HelpCommands::HelpCommands(CommandContext context)
    : HelpFile(QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("doc/tavimor.html")))
    , m_context(context)
    , m_helpKey(std::make_unique<HelpKey>([this](int topic) { ShowHelpTopic(topic); }))
{
}

// Defaulted here, where HelpKey is a complete type, because the unique_ptr needs that to delete
// it.
HelpCommands::~HelpCommands() = default;

void HelpCommands::ShowStatistics()
{
    TAppInfo& app = m_context.app;
    TFormStatistics form(app, &m_context.window);
    form.ApplyFormLanguage(m_context.settings.LanguageFile);
    form.EditDateFrom->setText(app.DateFrom);
    form.EditExecuteCount->setText(app.ExecuteCount);
    form.EditMoviesCount->setText(QString::number(app.MovieCount));
    form.EditSubtitlesCount->setText(QString::number(app.SubtitleCount));
    form.exec();
    // The fields are read back however the dialog was closed; its result is not asked for.
    app.DateFrom = form.EditDateFrom->text();
    app.ExecuteCount = form.EditExecuteCount->text();
    // The counts as whole numbers; a field that holds none keeps its count.
    app.MovieCount = ReadWhole(form.EditMoviesCount->text(), app.MovieCount);
    app.SubtitleCount = ReadWhole(form.EditSubtitlesCount->text(), app.SubtitleCount);
}

// --- Help pages, shortcut list, web page, support and about -----------------------------

namespace {

// The warning for a help file that is not there (none in embedded mode).
void warnMissing(TAppInfo& app, const QString& path)
{
    app.MessageBox(MissingFileText(path), LangStr[LangId::CaptionWarning], MsgBox::Ok | MsgBox::IconWarning);
}

// Opens one of the program's pages in the user's browser, or warns that it is missing.
void openPage(TAppInfo& app, const QString& path, const QString& languageFile)
{
    // isFile is also false for a folder of that name, which then gets the same warning as a
    // missing page.
    if (QFileInfo(path).isFile())
        OpenAddress(QUrl::fromLocalFile(path), languageFile);
    else
        warnMissing(app, path);
}

// The support window translated, ready to show; without its "don't show again" box
// unless asked.
std::unique_ptr<TFormDotation> supportWindow(const QString& languageFile, bool dontShowBox)
{
    auto form = std::make_unique<TFormDotation>();
    form->ApplyFormLanguage(languageFile);
    // Set on each new form, so the box shows only for the caller that reads its answer,
    // ShowSupportAtStart.
    form->CheckBoxDontShow->setVisible(dontShowBox);
    return form;
}

} // namespace

void HelpCommands::ShowHelp()
{
    const QString& languageFile = m_context.settings.LanguageFile;
    openPage(m_context.app, HelpPagePath(HelpFile, languageFile), languageFile);
}

void HelpCommands::ShowHelpTopic(int topic)
{
    const QString path = HelpPagePath(HelpFile, m_context.settings.LanguageFile);
    QString text;
    TextFormat format;
    // The page's text is needed as well as its path, because HelpTopicAddress works out the
    // address from both. A file that exists but cannot be read ends in the same warning as a
    // missing one.
    if (!QFileInfo(path).isFile() || !TextFile::read(path, text, format)) {
        warnMissing(m_context.app, path);
        return;
    }
    OpenAddress(HelpTopicAddress(path, text, topic), m_context.settings.LanguageFile);
}

void HelpCommands::ShowShortcutList(const QString& caption)
{
    const QString path = ShortcutListPath(m_context.settings.LanguageFile);
    QString text;
    TextFormat format;
    // The list is shown in a window of the program, so it is read whole before the dialog is
    // built; on failure no empty window appears.
    if (!QFileInfo(path).isFile() || !TextFile::read(path, text, format)) {
        warnMissing(m_context.app, path);
        return;
    }
    TFormShortCuts form;
    form.Memo->setPlainText(text);
    form.setWindowTitle(caption);
    form.exec();
}

void HelpCommands::ShowFaqProgram()
{
    const QString& languageFile = m_context.settings.LanguageFile;
    openPage(m_context.app, HelpPagePath(HelpDocPath(QStringLiteral("faq_program.html")), languageFile), languageFile);
}

void HelpCommands::ShowFaqEditing()
{
    const QString& languageFile = m_context.settings.LanguageFile;
    openPage(m_context.app, HelpPagePath(HelpDocPath(QStringLiteral("faq_edycja.html")), languageFile), languageFile);
}

void HelpCommands::OpenWebPage()
{
    OpenAddress(QUrl(QLatin1String(ProductWebAddress)), m_context.settings.LanguageFile);
}

void HelpCommands::ShowSupport()
{
    // The temporary unique_ptr lives until the end of this statement, so the form lasts through
    // exec and is deleted right after it.
    supportWindow(m_context.settings.LanguageFile, false)->exec();
}

void HelpCommands::ShowAbout(const QString& donateCaption)
{
    // A command arriving while a modal window is open is dropped without a message.
    if (m_context.app.ModalCount > 0)
        return;
    const QString& languageFile = m_context.settings.LanguageFile;
    // Declared before the about box, so it is destroyed after it. The about box keeps only a bare
    // pointer to this form, and the reverse order would leave that pointer dangling while the box
    // is torn down.
    const std::unique_ptr<TFormDotation> support = supportWindow(languageFile, false);
    TFormInformacje about;
    about.Dotation = support.get();
    about.ButtonDonate->setText(donateCaption);
    about.ApplyFormLanguage(languageFile);
    // The logo is borrowed from the player window; without that window or its image the dialog
    // keeps what it has.
    if (FormMP && FormMP->ImageTavimorLogo)
        about.ImageLogo->setPixmap(FormMP->ImageTavimorLogo->pixmap());
    about.LabelVersion->setText(QStringLiteral("build ") + m_context.app.BuildVersion);
    about.LabelDate->setText(QStringLiteral("2000-07-14  -  ") + BuildDateText);
    about.exec();
}

void HelpCommands::ShowSupportAtStart()
{
    const std::unique_ptr<TFormDotation> support = supportWindow(m_context.settings.LanguageFile, true);
    // Starts unticked at each showing, so the setting below becomes true only if the box is ticked
    // this time.
    support->CheckBoxDontShow->setChecked(false);
    support->exec();
    // Read after exec but before the form goes out of scope. An unticked box writes false,
    // replacing an earlier true.
    m_context.settings.LastTavimorVersionDontShow = support->CheckBoxDontShow->isChecked();
}

// --- The window's handlers -----------------------------------------------------------------

void TFormTavimor::Statystyki1Click()
{
    Help->ShowStatistics();
}

void TFormTavimor::Pomoc2Click()
{
    Help->ShowHelp();
}

void TFormTavimor::Skrtyklawiszowe1Click()
{
    // The window's title is the menu item's present text, so it follows the language the menu is
    // shown in.
    Help->ShowShortcutList(Action(QStringLiteral("TBXSkrtyklawiszowe1"))->text());
}

void TFormTavimor::FAQproblemyzprogramem1Click()
{
    Help->ShowFaqProgram();
}

void TFormTavimor::FAQedycjanapisw1Click()
{
    Help->ShowFaqEditing();
}

void TFormTavimor::TavimorWWW1Click()
{
    Help->OpenWebPage();
}

void TFormTavimor::WsparcieprojektuTavimora1Click()
{
    Help->ShowSupport();
}

void TFormTavimor::Informacjeoprogramie1Click()
{
    // The donate button takes its text from the support command's item, so the two read alike in
    // whatever language the menu has.
    Help->ShowAbout(Action(QStringLiteral("TBXWsparcieprojektuTavimora1"))->text());
}
