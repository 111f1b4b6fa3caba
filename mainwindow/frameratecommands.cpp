// The frame-rate, default-format and go-to commands of the subtitles menu.
#include "mainwindow/frameratecommands.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitledocument.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include "engine/finders.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie08przejdzdonapisu.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/dialogs/formpytanie14setformat.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/subtitleeditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLocale>

// Asks for a frame rate, a default format or a time in modal dialogs and hands the answer on. A
// rate given to the guard goes out through the m_applyRate callback, while AskFrameRate only
// returns it and the window's handler passes it to Movies. GoToTime runs the guard first, because
// both its dialog and its search work with the movie's Fps. Choosing a default format takes two
// calls in order: ChooseDefaultFormat stores the choice in the document, then SetDefaultFormat
// writes its name on the menu item and the button's hint.
QString DefaultFormatCaption(const QString& stem, int format)
{
    const LineFormat* line = LineFormatOf(format);
    const QString name = line ? LangStr[line->nameEntry] : QStringLiteral("NA");
    return stem + QStringLiteral(": ") + name;
}

QString DefaultFormatHint(const QString& caption)
{
    QString hint = caption + QStringLiteral(" (Ctrl+~)");
    // With no "&" in the caption indexOf gives -1 and the hint stays whole; "&Format: X" becomes
    // "Format: X (Ctrl+~)".
    const qsizetype amp = hint.indexOf(u'&');
    if (amp >= 0)
        hint.remove(amp, 1);
    return hint;
}

FrameRateCommands::FrameRateCommands(CommandContext context, std::function<void(double)> applyRate,
                                     std::function<QAction*(const QString&)> item)
    : m_context(context)
    , m_applyRate(std::move(applyRate))
    , m_item(std::move(item))
{
}

void FrameRateCommands::SetDefaultFormat(int format)
{
    m_context.document.DefaultFormat = format;
    const QString caption = DefaultFormatCaption(LangStr[LangId::TBXActiveSubtitlesFormat], format);
    if (QAction* item = m_item(QStringLiteral("TBXActiveSubtitlesFormat")))
        item->setText(caption);
    if (QAction* button = m_item(QStringLiteral("TBXTBDefaultFormat")))
        button->setToolTip(DefaultFormatHint(caption));
}

bool FrameRateCommands::EnsureFrameRate()
{
    // An Fps of 0 stands for no known rate. With any other value the || stops here and no dialog
    // opens.
    return m_context.movie.Fps != 0 || askMissingRate(m_context.app.FpsText, true);
}

bool FrameRateCommands::AskOwnFrameRate()
{
    return askMissingRate(QLatin1String(NotAvailableText), false);
}

bool FrameRateCommands::askMissingRate(const QString& movieRate, bool explain)
{
    TFormPytanie09OkreslFPS dialog(&m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.ShowExplanation(explain);
    dialog.LabelFPS->setText(movieRate);
    if (dialog.ShowModal() != ModalResult::Ok)
        return false;
    // Reached only after OK, so Cancel leaves the rate in use untouched.
    m_applyRate(dialog.Rate());
    return true;
}

std::optional<double> FrameRateCommands::AskFrameRate()
{
    const MovieSession& movie = m_context.movie;
    TFormPytanie09OkreslFPS dialog(&m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    // FloatingPointShortest writes the fewest digits that read back as the same number, so 23.976
    // appears as 23.976 and 25 as 25.
    dialog.LabelFPS->setText(QString::number(movie.DetectedFps, 'g', QLocale::FloatingPointShortest));
    dialog.ComboBoxFps->setEditText(QString::number(movie.Fps, 'g', QLocale::FloatingPointShortest));
    dialog.ShowExplanation(false);
    if (dialog.ShowModal() != ModalResult::Ok)
        return std::nullopt;
    return dialog.Rate();
}

void FrameRateCommands::ChooseDefaultFormat()
{
    SubtitleDocument& document = m_context.document;
    TFormPytanie14SetFormat dialog(document.DefaultFormat, &m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    // Cancel keeps the old format. The item and the button are not renamed here; the caller does
    // that with SetDefaultFormat.
    if (dialog.ShowModal() == ModalResult::Ok)
        document.DefaultFormat = dialog.Format();
}

bool FrameRateCommands::GoToTime()
{
    if (!EnsureFrameRate())
        return false;
    SubtitleEditor& editor = m_context.editor;
    // Read after the guard, which may just have changed the rate; read earlier, it could still be
    // 0.
    const double fps = m_context.movie.Fps;
    TFormPytanie08PrzejdzDoNapisu dialog(&m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    if (dialog.ShowModalWithFps(fps) != ModalResult::Ok)
        return false;
    const double time = dialog.Seconds();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GoToSubtitleAtTime(m_context.engine, editor, fps, time, 0, editor.lineCount());
    QApplication::restoreOverrideCursor();
    // A selection left by the search stays as it is; the caret is moved only when there is none.
    if (!editor.hasSelection())
        MoveCaretToSubtitleText(m_context.engine, editor);
    return true;
}

// --- The window's handlers -------------------------------------------------------------

void TFormTavimor::OkreleniewspczynnikaFPSfilmu1Click()
{
    if (const std::optional<double> rate = Rates->AskFrameRate())
        Movies->SetFrameRate(*rate);
}

void TFormTavimor::FRM_MPL1Click()
{
    if (!Screen.FullScreen)
        SpeedButtonFRM_MPLClick();
}

void TFormTavimor::SpeedButtonFRM_MPLClick()
{
    Rates->ChooseDefaultFormat();
    // Runs after Cancel too: DefaultFormat then still holds the old code and the same caption is
    // written again.
    Rates->SetDefaultFormat(Document.DefaultFormat);
}

void TFormTavimor::Znajdramk1Click()
{
    // The order of the && matters: in full screen the dialog does not open at all, and the editor
    // takes the focus only when GoToTime returned true.
    if (!Screen.FullScreen && Rates->GoToTime())
        Views->FocusSubtitleEditor();
}
