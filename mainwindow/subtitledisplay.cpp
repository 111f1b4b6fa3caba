// The subtitles over the picture as the main window drives them: the scheduler's timers,
// the display toggle, the subtitle font, and what the windows over the picture read of
// the main and player windows.
#include "mainwindow/movieloaded.h"
#include "mainwindow/subtitledisplay.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/formsubnotsorted.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace {

// A child panel of the player window by its name; null while the window has none.
QWidget* PlayerPanel(const char* name)
{
    // The window is searched again at every call, so a panel made later is still found; callers
    // must test for null.
    return FormMP ? FormMP->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

// Height of the player window's control strip while it is visible, else 0.
int ControlStripHeight()
{
    // A widget inside a hidden window does not count as visible, so the strip's height is 0 while
    // the player window itself is hidden.
    const QWidget* strip = PlayerPanel("PanelControl");
    return strip && strip->isVisible() ? strip->height() : 0;
}

// The player window's video area: its video panel, else the player control.
QRect VideoArea()
{
    // Without a video panel or a player control the result is a null rectangle, whose height is 0.
    if (const QWidget* video = PlayerPanel("PanelVideo"))
        return video->geometry();
    return FormMP && FormMP->MediaPlayerNew1 ? FormMP->MediaPlayerNew1->geometry() : QRect();
}

} // namespace

// --- The windows over the picture ------------------------------------------------------

bool MainWindowOverlayHost::playerAttached() const
{
    return !main_.Player.isNull();
}

bool MainWindowOverlayHost::movieLoaded() const
{
    return main_.isMovieLoaded();
}

double MainWindowOverlayHost::position() const
{
    // 0.0 stands both for the start of the movie and for no player; playerAttached() tells the two
    // apart.
    return main_.Player ? main_.Player->CurrentPosition() : 0.0;
}

double MainWindowOverlayHost::duration() const
{
    return main_.Player ? main_.Player->Duration() : 0.0;
}

PlayerFrame MainWindowOverlayHost::playerFrame() const
{
    // The windows over the picture are children of the player window.
    PlayerFrame frame;
    // Without a player window the frame goes out with its default values, hasPicture among them.
    if (!FormMP)
        return frame;
    const QRect video = VideoArea();
    frame.player = FormMP->rect();
    frame.videoTop = video.top();
    frame.videoHeight = video.height();
    frame.controlHeight = ControlStripHeight();
    // A loaded file without a picture, such as plain sound, reports a source height of 0 and so
    // counts as having none.
    frame.hasPicture = FormMP->MediaPlayerNew1 && FormMP->MediaPlayerNew1->SourceHeight() > 0;
    return frame;
}

int MainWindowOverlayHost::logoOrVideoHeight() const
{
    const QWidget* logo = PlayerPanel("PanelTavimorLogo");
    // The logo panel counts only while it is visible. The panel tried next counts even when
    // hidden, and the general video area is used only when neither applies.
    if (logo && logo->isVisible())
        return logo->height();
    if (const QWidget* video = PlayerPanel("PanelVideoMP"))
        return video->height();
    return VideoArea().height();
}

double MainWindowOverlayHost::videoHeightScale() const
{
    return main_.Display->VideoHeightScale();
}

int MainWindowOverlayHost::scaledFontSize(int size) const
{
    return main_.Display->ScaledFontSize(size);
}

void MainWindowOverlayHost::playerMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                                        Qt::KeyboardModifiers shift, QPoint pos)
{
    if (!FormMP)
        return;
    // A move passes the set of buttons held down, because Qt names no single button for a move
    // event; the other actions pass the one button that caused them.
    switch (action) {
    case Mouse::Down: FormMP->MediaPlayerNew1MouseDown(button, shift, pos.x(), pos.y()); break;
    case Mouse::Move: FormMP->MediaPlayerNew1MouseMove(buttons, shift, pos.x(), pos.y()); break;
    case Mouse::Up: FormMP->MediaPlayerNew1MouseUp(button, shift, pos.x(), pos.y()); break;
    case Mouse::DoubleClick: FormMP->MediaPlayerNew1DblClick(button, shift, pos.x(), pos.y()); break;
    }
}

void MainWindowOverlayHost::subtitleMouse(Mouse action, Qt::MouseButton button, Qt::MouseButtons buttons,
                                          Qt::KeyboardModifiers shift, QPoint pos)
{
    if (!FormMP)
        return;
    // Press and move go to the transform handlers, while the release shares the handler
    // playerMouse uses. A double click on a subtitle is dropped here, so it never reaches the
    // player's double-click handler.
    switch (action) {
    case Mouse::Down: FormMP->BeginMouseTransform(button, shift, pos.x(), pos.y()); break;
    case Mouse::Move: FormMP->MouseTransform(buttons, shift, pos.x(), pos.y()); break;
    case Mouse::Up: FormMP->MediaPlayerNew1MouseUp(button, shift, pos.x(), pos.y()); break;
    case Mouse::DoubleClick: break;
    }
}

// --- The scheduler -------------------------------------------------------------------------

double MainWindowSchedulerHost::fps() const
{
    return main_.Movie.Fps;
}

const EngineContext& MainWindowSchedulerHost::engine() const
{
    return main_.Engine;
}

bool MainWindowSchedulerHost::resyncRequested() const
{
    return main_.Display->ResyncRequested();
}

void MainWindowSchedulerHost::clearResyncRequest()
{
    main_.Display->ClearResyncRequest();
}

bool MainWindowSchedulerHost::holdActive() const
{
    // The hold lasts as long as this timer runs; TimerNowyTekstTimer ends it and asks for a resync
    // at the same time.
    return main_.TimerNowyTekst->isActive();
}

bool MainWindowSchedulerHost::trackingOn() const
{
    // The window must have an item of this name, since the result is used without a test.
    return main_.Action(QStringLiteral("TBXSledzenieNapisow1"))->isChecked();
}

bool MainWindowSchedulerHost::editorReadOnly() const
{
    return main_.SynEdit->isReadOnly();
}

void MainWindowSchedulerHost::setSubtitleTimerEnabled(bool enabled)
{
    // Enabling a timer that already runs starts its interval anew, so repeated calls put off the
    // next tick.
    if (enabled)
        main_.TimerNapisy->start();
    else
        main_.TimerNapisy->stop();
}

void MainWindowSchedulerHost::showNotSortedNotice()
{
    // exec() runs its own event loop until the notice is closed, so the window's timers can still
    // fire before this call returns.
    TFormSubNotSorted notice(*AppInfo);
    notice.setWindowTitle(LangStr[LangId::CaptionWarning]);
    notice.LabelMessage->setText(LangStr[LangId::SubtitlesNotSorted]);
    notice.exec();
}

// --- The subtitle display ---------------------------------------------------------------------

SubtitleDisplay::SubtitleDisplay(CommandContext context, std::unique_ptr<OverlayHost> overlays,
                                 std::unique_ptr<SubtitleSchedulerHost> scheduler,
                                 const QPointer<TMediaPlayerNew>& player, const QLabel& fontSample,
                                 std::function<QAction*(const QString&)> item)
    : m_context(context)
    , m_overlays(std::move(overlays))
    , m_schedulerHost(std::move(scheduler))
    , m_player(player)
    , m_fontSample(fontSample)
    , m_item(std::move(item))
{
}

bool SubtitleDisplay::DisplayOn() const
{
    const QAction* item = m_item(QStringLiteral("TBXWywietlajnapisy1"));
    return item && item->isChecked();
}

bool SubtitleDisplay::ShowOnLoad(bool speechConnected) const
{
    const TIni& ini = m_context.settings;
    // All three conditions must hold to keep the display off. With both settings on but the speech
    // link closed, the subtitles are shown, since nothing would read them aloud.
    const bool readAloudOnly = ini.DontShowSubsWhenSubsReader && ini.isSpeakActive && speechConnected;
    return ini.AutoShowSubtitles && !readAloudOnly;
}

// Members go in reverse order of declaration, so the scheduler is destroyed before the host it was
// built on.
SubtitleDisplay::~SubtitleDisplay() = default;

SubtitleScheduler& SubtitleDisplay::Scheduler()
{
    // FormMP, its player control and FormNapis1 must all exist at the first call. The scheduler is
    // bound to the control of that moment, and later calls return the same object.
    if (!m_scheduler)
        m_scheduler = std::make_unique<SubtitleScheduler>(*m_schedulerHost, *FormMP->MediaPlayerNew1, m_context.editor,
                                                          *FormNapis1, m_context.settings);
    return *m_scheduler;
}

void SubtitleDisplay::ApplySubtitleFont()
{
    const QFont sample = m_fontSample.font();
    TFontStyles style = 0;
    style |= sample.bold() ? fsBold : 0;
    style |= sample.italic() ? fsItalic : 0;
    style |= sample.underline() ? fsUnderline : 0;
    style |= sample.strikeOut() ? fsStrikeOut : 0;
    // The size is worked out once, from the picture height of this moment, so the font has to be
    // applied again after that height changes.
    const int size = ScaledFontSize(sample.pointSize());
    for (int number = 1; number <= 4; ++number) {
        SubtitleLabel* label = FormNapis1->Row(number)->LabelNapis;
        SubtitleFont font = label->subtitleFont();
        font.name = sample.family();
        font.size = size;
        // Italic comes from the row and the other styles from the sample: a bold italic sample
        // gives an upright row bold only, and a plain sample leaves an italic row italic.
        font.style = (style & ~fsItalic) | (font.style & fsItalic); // keeps its italic state
        label->setSubtitleFont(font);
    }
    // The shared format takes the sample's whole style, italic included, unlike the rows above.
    FormNapis1->FntFormat.FontName = sample.family();
    FormNapis1->FntFormat.Style = style;
    FormNapis1->UpdateOutline(size);
    FormNapis1->SetElevation(m_context.settings.SubtitlesElevation, m_context.settings.TransparentFonts);
}

double SubtitleDisplay::VideoHeightScale() const
{
    const bool movieLoaded = MovieLoaded(m_player);
    if (!movieLoaded || !FormMP)
        return 1.0;
    const int strip = ControlStripHeight();
    // With a window 600 high and a strip of 40 this gives 560, a scale of 560 / 256 = 2.1875. In
    // mode 2 with a video area 500 high, 500 - 40 = 460 is used instead, a scale of about 1.8.
    int height = FormMP->height() - strip;
    if (m_context.settings.ScalledFonts == 2)
        height = std::min(VideoArea().height() - strip, FormMP->height());
    return height / 256.0;
}

int SubtitleDisplay::ScaledFontSize(int size) const
{
    const TIni& ini = m_context.settings;
    // At a scale of 2.1875, size 24 becomes 2.1875 * 24 / 3 = 17.5, rounded to 18. Without a movie
    // the scale is 1, so the same size gives 8 before the minimum is applied.
    double scaled = ini.ScalledFonts != 0 ? VideoHeightScale() * size / 3.0 : size;
    // The minimum holds with scaling switched off too, so a small chosen size can still be raised.
    scaled = std::max(scaled, double(ini.ScalledFonts_MinSize));
    return int(std::floor(scaled + 0.5));
}

void SubtitleDisplay::ShowSubtitleText(const QString& text)
{
    Scheduler().ShowSubtitleText(text);
}

void SubtitleDisplay::HideSubtitle()
{
    // Hiding also makes the scheduler when there is none yet, so the player and subtitle windows
    // must exist even for this call.
    Scheduler().HideSubtitle();
}

// --- The window's handlers -------------------------------------------------------------------

void TFormTavimor::TimerNapisyTimer()
{
    Display->Scheduler().Tick();
}

void TFormTavimor::TimerNowyTekstTimer()
{
    // Stopping the timer makes it fire once per start. It also ends the hold before the resync is
    // requested, so the next tick finds the request with no hold in its way.
    TimerNowyTekst->stop();
    Display->RequestResync();
}
