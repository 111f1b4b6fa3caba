// The main window's keyboard (see keycommands.h), the commands only keys reach (rows of
// the command registry) and the window's key preview and key handlers.
#include "mainwindow/keycommands.h"

#include "mainwindow/formtavimor.h"

#include "engine/editorlines.h"
#include "engine/rows.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/keydispatch.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/movieloaded.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/services.h"
#include "platform/virtualkeys.h"
#include "platform/windowcontrol.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTime>
#include <algorithm>

namespace {

constexpr int ClockColour = 0xFFFFFF;

// The runner of the key commands: the rows of the command registry.
class RegistryKeyCommands final : public KeyCommandRunner {
public:
    explicit RegistryKeyCommands(const std::function<void(std::string_view)>& run) : run_(run) {}
    void run(std::string_view command) override { run_(command); }

private:
    const std::function<void(std::string_view)>& run_;
};

// An item's enabled state; an item not built yet counts as `fallback`.
bool itemEnabled(const QObject& window, const char* name, bool fallback)
{
    const auto* item = window.findChild<QAction*>(QLatin1String(name));
    return item ? item->isEnabled() : fallback;
}

bool itemChecked(const QObject& window, const char* name)
{
    const auto* item = window.findChild<QAction*>(QLatin1String(name));
    return item && item->isChecked();
}

// A slider moved as by the user: clamped to its range, its change handler applies and
// announces the value.
void moveSlider(TKVTrackBar* slider, int step)
{
    if (!slider || !slider->isEnabled())
        return;
    slider->setPos(slider->aKVTB_Position() + step);
    slider->TrackSendEvent();
}

void moveSliderPanelSlider(TKVTrackBar* TFormControlPanelControls::*slider, int step)
{
    if (FormControlPanelControls)
        moveSlider(FormControlPanelControls->*slider, step);
}

void triggerItem(QAction* item)
{
    if (item)
        item->trigger();
}

void announce(int id, int colour, double seek)
{
    if (FormMessage)
        FormMessage->ShowInfo(LangStr[id], colour, seek);
}

} // namespace

KeyCommands::KeyCommands(CommandContext context, WindowServices window, const FullScreenController& screen,
                         const QPointer<TMediaPlayerNew>& player)
    : m_context(context)
    , m_window(std::move(window))
    , m_screen(screen)
    , m_player(player)
{
}

bool KeyCommands::movieLoaded() const
{
    return MovieLoaded(m_player);
}

KeyConditions KeyCommands::CurrentKeyConditions() const
{
    const QWidget& window = m_context.window;
    const TIni& ini = m_context.settings;
    KeyConditions s;
    s.dialogOpen = m_context.app.ModalCount > 0;
    s.editorShown = ini.EditorEnabled; // the show-editor item follows this setting
    s.editorEnabled = ini.EditorEnabled;
    s.fullScreen = m_screen.FullScreen;
    s.movieLoaded = movieLoaded();
    s.positionAboveZero = s.movieLoaded && m_player->CurrentPosition() > 0;
    s.compactMode = ini.CompactMode;
    s.tracking = itemChecked(window, "TBXSledzenieNapisow1");
    s.controlPanelVisible = FormControlPanel && FormControlPanel->isVisible();
    s.measureDelayEnabled = itemEnabled(window, "TBXZmierzopnienielinii1", s.movieLoaded);
    s.pausePlayEnabled = itemEnabled(window, "TBXPauzaOdtwarzaj1", s.movieLoaded);
    s.playerPlayEnabled = FormMP && FormMP->TBXItemPlay && FormMP->TBXItemPlay->isEnabled();
    s.playerPauseEnabled = FormMP && FormMP->TBXItemPause && FormMP->TBXItemPause->isEnabled();
    s.videoPropertiesEnabled = itemEnabled(window, "TBXWlasciwosciplikuwideo1", s.movieLoaded);
    s.jumpToEnabled = itemEnabled(window, "TBXSkokdowybranejklatkifilmu1", s.movieLoaded);
    s.chaptersEnabled = itemEnabled(window, "TBXRozdzialy1", s.movieLoaded);
    return s;
}

void KeyCommands::HandleHotKey(int& key, Qt::KeyboardModifiers shift)
{
    RegistryKeyCommands commands(m_window.runCommand);
    DispatchHotKey(key, shift, CurrentKeyConditions(), commands, KeySwallowed);
}

void KeyCommands::HandleHotKey(QKeyEvent* event)
{
    int key = VirtualKeyOf(*event);
    HandleHotKey(key, event->modifiers());
    event->setAccepted(key == 0);
    KeySwallowed = false;
}

void KeyCommands::HandleMouseWheel(int delta)
{
    int key = WheelKey(delta);
    if (key != 0)
        HandleHotKey(key, Qt::NoModifier);
}

std::span<const ActionRow> TFormTavimor::KeyCommandRows()
{
    using W = TFormTavimor;
    // The sliders of the slider panel the keys move, by the row's step.
    constexpr auto zoom = [](W&, int step) {
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarZoom, step);
    };
    constexpr auto font = [](W&, int step) {
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarFont, step);
    };
    constexpr auto subtitlesWidth = [](W&, int step) {
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarSubtitlesWidth, step);
    };
    constexpr auto subtitlesElevation = [](W&, int step) {
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarFontElevation, step);
    };
    constexpr auto movieElevation = [](W&, int step) {
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieElevation, step);
    };
    constexpr auto movieHorizontal = [](W&, int step) {
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHorizonPos, step);
    };
    constexpr auto heightRatio = [](W&, int step) {
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHeightRatio, step);
    };
    // The volume slider by the row's step (the player window's slider is the one that
    // does not follow); the playback rate by the row's step in hundredths.
    constexpr auto volume = [](W&, int step) {
        FormControlPanel->SetVolume(FormControlPanel->GetVolumePosition() + step, 1);
    };
    constexpr auto rate = [](W& w, int hundredths) {
        w.Playback->SetPlaybackRate(true, w.Ini.VideoPlayingSpeed + hundredths / 100.0);
    };

    // The seeks are kept within the movie: past its end the player would take the end of
    // the file.
    static const ActionRow rows[] = {
        // Keys of every mode.
        {.name = "KeyReopenLastMovie", .kind = RowKind::Key, .handler = [](W& w, QObject*) { w.Events().ReopenLastMovie(); }},
        {.name = "KeyToggleRepeat", .kind = RowKind::Key,
         .handler = [](W&, QObject*) { triggerItem(FormControlPanel->TBXItemRepeat); }},
        {.name = "KeyNormalView", .kind = RowKind::Key, .handler = [](W& w, QObject*) { w.Views->SetCompactMode(0); }},
        // Home in the editor: the selection collapses to its end; a second Home goes to
        // column 1.
        {.name = "KeyCaretToSubtitleText", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 SubtitleEditor& editor = *w.SynEdit;
                 const EditorPos caret = editor.caret();
                 const EditorPos anchor = editor.selectionAnchor();
                 const bool caretLast =
                     caret.line > anchor.line || (caret.line == anchor.line && caret.column >= anchor.column);
                 const EditorPos end = caretLast ? caret : anchor;
                 editor.setCaret(end);
                 MoveCaretToSubtitleText(w.Engine, editor);
                 if (editor.caret() == end)
                     editor.setCaret({.column = 1, .line = end.line});
             }},
        {.name = "KeyTrackingOff", .kind = RowKind::Key,
         .handler = [](W& w, QObject*) { w.Tracking->SetSubtitleTracking(false); }},
        {.name = "KeyUserForward", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 w.Speaker->SpeechStop();
                 announce(LangId::UserForwardCaption, SeekColour, w.Ini.CustomerForward);
                 w.Seek->SeekWithinMovie(w.Player->CurrentPosition() + w.Ini.CustomerForward);
             }},
        {.name = "KeyUserBackward", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 w.Speaker->SpeechStop();
                 announce(LangId::UserBackwardCaption, SeekColour, -w.Ini.CustomerBackward);
                 w.Seek->SeekWithinMovie(w.Player->CurrentPosition() - w.Ini.CustomerBackward);
             }},
        {.name = "KeyRateDown", .kind = RowKind::Key, .handler = rate, .param = -2},
        {.name = "KeyRateUp", .kind = RowKind::Key, .handler = rate, .param = 2},
        {.name = "KeyRateNormal", .kind = RowKind::Key,
         .handler = [](W& w, QObject*) { w.Playback->SetPlaybackRate(true, 1.0); }},
        {.name = "KeyClock", .kind = RowKind::Key,
         .handler =
             [](W&, QObject*) {
                 const QString time = QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
                 if (FormMessage)
                     FormMessage->ShowInfo(time.left(5), ClockColour, 0);
             }},
        // Keys with the editor disabled or in full screen.
        {.name = "KeyExit", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 if (!w.Files->QuerySaveSubtitles())
                     return;
                 w.Life.Terminating = true;
                 w.Exit1Click();
             }},
        {.name = "KeyVolumeUp", .kind = RowKind::Key, .handler = volume, .param = 5},
        {.name = "KeyVolumeDown", .kind = RowKind::Key, .handler = volume, .param = -5},
        {.name = "KeyToggleMute", .kind = RowKind::Key,
         .handler = [](W&, QObject*) { FormControlPanel->ApplyMute(true); }},
        {.name = "KeyNextTimeDisplayLayout", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 int& layout = w.Screen.FullScreen ? w.Ini.TimePosOnFullScreenMode : w.Ini.TimePosOnWindowedMode;
                 layout = layout >= 4 ? 0 : layout + 1;
                 if (FormFSProgress)
                     FormFSProgress->SetLayout(layout);
                 announce(layout == 4   ? LangId::MsgProgressOff
                          : layout == 0 ? LangId::MsgProgressOn
                                        : LangId::MsgPregressChange,
                          MovieMessageColour, 0);
             }},
        // Full-screen keys.
        {.name = "KeyCloseControlPanel", .kind = RowKind::Key,
         .handler = [](W& w, QObject*) { w.Movies->Windows().closeControlPanel(); }},
        {.name = "KeyLeaveFullScreen", .kind = RowKind::Key,
         .handler = [](W& w, QObject*) { w.FullScreen->SetFullScreen(false, false); }},
        {.name = "KeyToggleSliderPanel", .kind = RowKind::Key,
         .handler = [](W&, QObject*) { triggerItem(FormControlPanel->TBXItemSliders); }},
        {.name = "KeyShowControlPanel", .kind = RowKind::Key,
         .handler = [](W& w, QObject*) { w.Movies->Windows().showControlPanel(); }},
        // Movie keys.
        {.name = "KeyToggleFolderPlayback", .kind = RowKind::Key,
         .handler =
             [](W&, QObject*) {
                 const bool on = !(FormMP->TBXItemContFile && FormMP->TBXItemContFile->isChecked());
                 FormControlPanel->SetContinueFile(on);
                 announce(on ? LangId::MsgPlayDirectoryOn : LangId::MsgPlayDirectoryOff, MovieMessageColour, 0);
             }},
        {.name = "KeySecondForward", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 w.Speaker->SpeechStop();
                 announce(LangId::MsgSecFwd, SeekColour, 1);
                 w.Seek->SeekWithinMovie(w.Player->CurrentPosition() + 1);
             }},
        {.name = "KeyFrameForward", .kind = RowKind::Key, .handler = [](W& w, QObject*) { w.Keys->StepFrameForward(); }},
        {.name = "KeyFrameBack", .kind = RowKind::Key, .handler = [](W& w, QObject*) { w.Keys->StepFrameBack(); }},
        {.name = "KeyMinuteForward", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 w.Speaker->SpeechStop();
                 announce(LangId::MsgMinutFwd, SeekColour, 60);
                 w.Seek->SeekWithinMovie(w.Player->CurrentPosition() + 60);
             }},
        {.name = "KeyMinuteBack", .kind = RowKind::Key,
         .handler =
             [](W& w, QObject*) {
                 const double position = w.Player->CurrentPosition() - 60;
                 w.Speaker->SpeechStop();
                 if (position != 0)
                     announce(LangId::MsgMinutRew, SeekColour, -60);
                 w.Seek->SeekWithinMovie(position);
             }},
        {.name = "KeyZoomIn", .kind = RowKind::Key, .handler = zoom, .param = 3},
        {.name = "KeyZoomOut", .kind = RowKind::Key, .handler = zoom, .param = -3},
        {.name = "KeyFontBigger", .kind = RowKind::Key, .handler = font, .param = 1},
        {.name = "KeyFontSmaller", .kind = RowKind::Key, .handler = font, .param = -1},
        {.name = "KeySubtitlesWider", .kind = RowKind::Key, .handler = subtitlesWidth, .param = 1},
        {.name = "KeySubtitlesNarrower", .kind = RowKind::Key, .handler = subtitlesWidth, .param = -1},
        {.name = "KeySubtitlesUp", .kind = RowKind::Key, .handler = subtitlesElevation, .param = 5},
        {.name = "KeySubtitlesDown", .kind = RowKind::Key, .handler = subtitlesElevation, .param = -5},
        {.name = "KeyMovieUp", .kind = RowKind::Key, .handler = movieElevation, .param = 5},
        {.name = "KeyMovieDown", .kind = RowKind::Key, .handler = movieElevation, .param = -5},
        {.name = "KeyMovieLeft", .kind = RowKind::Key, .handler = movieHorizontal, .param = -5},
        {.name = "KeyMovieRight", .kind = RowKind::Key, .handler = movieHorizontal, .param = 5},
        {.name = "KeyTallerPicture", .kind = RowKind::Key, .handler = heightRatio, .param = 3},
        {.name = "KeyFlatterPicture", .kind = RowKind::Key, .handler = heightRatio, .param = -3},
        {.name = "KeyTogglePowerOffAfterMovie", .kind = RowKind::Key,
         .handler = [](W&, QObject*) { triggerItem(FormControlPanel->TBXTBShDown); }},
        {.name = "KeyShutdownTimer", .kind = RowKind::Key,
         .handler = [](W&, QObject*) { FormControlPanel->SpeedButtonTimeShDownClick(); }},
    };
    return rows;
}

void KeyCommands::StepFrameForward()
{
    const double fps = m_context.movie.Fps;
    if (!movieLoaded() || fps <= 0)
        return;
    if (FormMessage)
        FormMessage->ShowInfo(LangStr[LangId::MsgFrameFwd], SeekColour, 1 / fps);
    m_player->SetCurrentPosition(m_player->CurrentPosition() + 1 / fps);
}

void KeyCommands::StepFrameBack()
{
    const double fps = m_context.movie.Fps;
    if (!movieLoaded() || fps <= 0)
        return;
    const double position = m_player->CurrentPosition();
    if (position <= 0)
        return;
    if (FormMessage)
        FormMessage->ShowInfo(LangStr[LangId::MsgFrameRew], SeekColour, -1 / fps);
    const float back = float(position) - 1.0f / float(fps);
    m_player->SetCurrentPosition(std::max(double(back), 0.0));
}

// --- Key preview -------------------------------------------------------------------------

namespace {

// A window that closes takes the name completions of its controls with it. Qt leaves a
// completion list up when its window closes under it (a file dialog accepted with Enter
// while it lists the names that fit): the list stays drawn over the program, and while it
// is up the program's focus stays on the closed window's control.
void hideCompletionsOf(QObject* watched)
{
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow())
        return;
    for (const QCompleter* completer : window->findChildren<QCompleter*>())
        if (QAbstractItemView* list = completer->popup(); list && list->isVisible())
            list->hide();
}

} // namespace

bool TFormTavimor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide)
        hideCompletionsOf(watched);
    if (type == QEvent::Shortcut)
        return Keys->FilterWindowShortcut(watched, *static_cast<QShortcutEvent*>(event));
    if (type == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // A keypad key is the keypad layer's unless an item has that very keypad key: it
        // never falls back to the item of the main keyboard's key of the same name.
        if (widget && widget->window() == this && (key->modifiers() & Qt::KeypadModifier) &&
            !Keys->WindowItemOfKeys(QKeySequence(key->keyCombination()), false)) {
            key->accept();
            return true;
        }
        // The editor's own undo, redo and clipboard keys give way to the window's items.
        if (watched == SynEdit)
            return Keys->EditorKeyIsWindowShortcut(*key);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    // A key goes first to the window's focused control (or the window itself); a key it
    // ignores travels on to its parents, which must not see it twice. The control is the
    // one the window hands its keys to, whatever the program's focus is said to be: a
    // popup of another window left behind (a file dialog's name completion) keeps that
    // focus on a control of its own window.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    QWidget* focus = focusWidget();
    if (widget != (focus ? focus : this))
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        FormKeyUp(key);
        if (widget == SynEdit && !key->isAutoRepeat())
            SynEditKeyUp(VirtualKeyOf(*key), key->modifiers());
        return false;
    }

    const int pressed = VirtualKeyOf(*key);
    int vk = pressed;
    Keys->HandleHotKey(vk, key->modifiers());
    // The keypad layer's swallowed key takes its character with it.
    Keys->KeySwallowed = false;
    if (vk == 0)
        return true;
    if (vk != pressed) {
        // The keypad layer put another key in its place: the control gets that one.
        QKeyEvent replaced(QEvent::KeyPress, QtKeyOfVirtualKey(vk), key->modifiers() & ~Qt::KeypadModifier);
        QApplication::sendEvent(widget, &replaced);
        return true;
    }
    if (widget == SynEdit) {
        SynEditKeyDown(vk, key->modifiers());
        // The key of a window item never reaches the editor's own bindings, whether the
        // item is enabled or not, and nor do the text control's keys the editor's key
        // table leaves out.
        if (vk == 0 || Keys->WindowItemOfKeys(QKeySequence(key->keyCombination()), false) ||
            KeyCommands::IsForeignEditorKey(*key))
            return true;
    }
    return false;
}

QAction* KeyCommands::WindowItemOfKeys(const QKeySequence& keys, bool usableOnly) const
{
    if (keys.isEmpty())
        return nullptr;
    const QList<QAction*> items = m_context.window.actions();
    const auto found = std::find_if(items.begin(), items.end(), [&](const QAction* item) {
        return item->shortcut() == keys && (!usableOnly || (item->isEnabled() && item->isVisible()));
    });
    return found == items.end() ? nullptr : *found;
}

bool KeyCommands::EditorKeyIsWindowShortcut(const QKeyEvent& key) const
{
    return WindowItemOfKeys(QKeySequence(key.keyCombination()), true) != nullptr;
}

bool KeyCommands::IsForeignEditorKey(const QKeyEvent& key)
{
    // The text control's deleting keys beyond the editor's key table.
    static constexpr QKeySequence::StandardKey foreign[] = {
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::DeleteEndOfWord,
        QKeySequence::Undo, QKeySequence::Redo,
    };
    return std::any_of(std::begin(foreign), std::end(foreign), [&](QKeySequence::StandardKey k) { return key.matches(k); });
}

bool KeyCommands::FilterWindowShortcut(QObject* receiver, const QShortcutEvent& shortcut)
{
    const bool ownItem =
        qobject_cast<QAction*>(receiver) && m_context.window.actions().contains(static_cast<QAction*>(receiver));
    const bool menuBarKey = receiver == m_window.menuBar();
    if (!ownItem && !menuBarKey)
        return false;
    // While a modal window (or the Find or Replace window) is open, the window's keys are
    // refused.
    if (m_context.app.ModalCount > 0)
        return true;
    // An item's key wins over a menu title's mnemonic of the same keys (Alt+E, Alt+S).
    if (shortcut.isAmbiguous()) {
        if (QAction* item = WindowItemOfKeys(shortcut.key(), true)) {
            item->trigger();
            return true;
        }
    }
    return false;
}

void TFormTavimor::FormKeyDown(QKeyEvent* event)
{
    Keys->HandleHotKey(event);
}

void TFormTavimor::FormKeyUp(QKeyEvent* event)
{
    Power->RestartKeepAwakeTimer();
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (event->key() == Qt::Key_Tab && plain && !Screen.FullScreen && FormPlayLista && FormPlayLista->isVisible() &&
        FormPlayLista->isEnabled())
        Platform().windows->activate(FormPlayLista);
}

// --- The editor's own keys -----------------------------------------------------------------

namespace {

// The timing part and the text part of an editor line whose rows the row-break keys may
// edit: lines of the time-line, MicroDVD and MPL2 formats. Other lines (SubStation Alpha
// lines, whose text field is not the text shown) take the keys as plain keys.
bool splitRowBreakLine(const EngineContext& engine, const QString& line, QString& timing, QString& text)
{
    int code = 0;
    double start = 0;
    double end = 0;
    if (!ParseFilledSubtitleLine(engine, line, 25, code, start, end, text))
        return false;
    if (code < FormatTimeHH || code > FormatMpl2 || text.size() > line.size() || !line.endsWith(text))
        return false;
    timing = line.left(line.size() - text.size());
    return true;
}

} // namespace

void TFormTavimor::SynEditKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Keys->EditorKeyDown(key, shift);
}

void TFormTavimor::SynEditKeyUp(int key, Qt::KeyboardModifiers)
{
    Keys->EditorKeyUp(key);
}

void KeyCommands::EditorKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    SubtitleEditor& editor = m_context.editor;
    const bool plain = !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // Keys the editor's key table gives another meaning than the plain text editor.
    if (plain && key == Vk::Home) {
        key = 0; // the dispatcher placed the caret
        return;
    }
    if (plain && key == Vk::Insert) {
        editor.setOverwriteMode(!editor.overwriteMode());
        key = 0;
        return;
    }
    if (shift == Qt::ControlModifier && (key == Vk::Up || key == Vk::Down)) {
        QScrollBar* bar = editor.verticalScrollBar();
        bar->setValue(bar->value() + (key == Vk::Up ? -1 : 1));
        key = 0;
        return;
    }
    if ((shift & ~Qt::ShiftModifier) == Qt::ControlModifier && (key == Vk::Prior || key == Vk::Next)) {
        // The caret to the top or bottom line of the page.
        const int top = editor.topLine();
        const int rows = std::max(1, editor.viewport()->height() / std::max(1, editor.fontMetrics().height()));
        const int line = std::clamp(key == Vk::Prior ? top : top + rows - 1, 1, editor.lineCount());
        const EditorPos caret{.column = editor.caret().column, .line = line};
        if (shift & Qt::ShiftModifier)
            editor.setSelection(editor.selectionAnchor(), caret);
        else
            editor.setCaret(caret);
        key = 0;
        return;
    }
    if (key == Vk::Return && shift == Qt::ShiftModifier) {
        editor.insertLineBreak(); // a plain line break, as Enter
        key = 0;
        return;
    }

    if (!plain || (key != Vk::Delete && key != Vk::Back))
        return;
    const EditorPos caret = editor.caret();
    const int n = caret.line - 1;
    QString line = editor.line(n);
    if (line.size() < 4 || editor.selectionAnchor() != caret)
        return;
    // The break the key removes: after the caret for Delete, before it for Backspace.
    const int breakIndex = key == Vk::Delete ? caret.column - 1 : caret.column - 2;
    if (breakIndex < 0 || breakIndex >= line.size() || line[breakIndex] != u'|')
        return;
    QString timing;
    QString text;
    if (!splitRowBreakLine(m_context.engine, line, timing, text))
        return;
    const int inText = breakIndex - timing.size();
    if (inText < 0)
        return;
    int column = inText;
    QString joined = RemoveRowBreak(text, inText - 1, column);
    if (column < 0 || column >= joined.size() || joined[column] != u'|')
        return;
    joined[column] = u' ';
    editor.beginUndoBlock();
    ReplaceEditorLine(editor, timing + joined, n);
    editor.endUndoBlock();
    editor.setCaret({.column = int(timing.size()) + column + 1 + (key == Vk::Delete ? 0 : 1), .line = caret.line});
    key = 0;
}

void KeyCommands::EditorKeyUp(int key)
{
    if (key != Vk::Oem5)
        return;
    SubtitleEditor& editor = m_context.editor;
    const EditorPos caret = editor.caret();
    const int n = caret.line - 1;
    const QString line = editor.line(n);
    const int at = caret.column - 1; // characters before the caret
    if (line.size() < 4 || at < 2 || at > line.size() || line.mid(at - 2, 2) != QLatin1String("||"))
        return;
    // Typing "|" twice makes one row break that carries the row's style to the new row.
    QString once = line;
    once.remove(at - 1, 1);
    QString timing;
    QString text;
    if (!splitRowBreakLine(m_context.engine, once, timing, text))
        return;
    const int inText = at - 2 - timing.size();
    if (inText < 0)
        return;
    int column = inText;
    const QString split = InsertRowBreak(text, inText, column);
    editor.beginUndoBlock();
    ReplaceEditorLine(editor, timing + split, n);
    editor.endUndoBlock();
    editor.setCaret({.column = int(timing.size()) + column + 2, .line = caret.line});
}
