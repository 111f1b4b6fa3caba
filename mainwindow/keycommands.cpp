// The main window's side of the keyboard: the state the key tables read, the commands
// they choose, the key preview of the window's controls, the editor's own keys and the
// mouse wheel.
#include "mainwindow/formtavimor.h"

#include "engine/editorlines.h"
#include "engine/rows.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/keydispatch.h"
#include "mainwindow/moviecommands.h"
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

#include <QApplication>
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

// The window's own runner of the key commands.
class WindowKeyCommands final : public KeyCommands {
public:
    explicit WindowKeyCommands(TFormTavimor& window) : window_(window) {}
    void run(KeyCommand command) override { window_.RunKeyCommand(command); }

private:
    TFormTavimor& window_;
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

} // namespace

KeyConditions TFormTavimor::CurrentKeyConditions() const
{
    KeyConditions s;
    s.dialogOpen = AppInfo && AppInfo->ModalCount > 0;
    s.editorShown = Ini.EditorEnabled; // the show-editor item follows this setting
    s.editorEnabled = Ini.EditorEnabled;
    s.fullScreen = FullScreen;
    s.movieLoaded = isMovieLoaded();
    s.positionAboveZero = s.movieLoaded && Player->CurrentPosition() > 0;
    s.compactMode = Ini.CompactMode;
    s.tracking = itemChecked(*this, "TBXSledzenieNapisow1");
    s.controlPanelVisible = FormControlPanel && FormControlPanel->isVisible();
    s.measureDelayEnabled = itemEnabled(*this, "TBXZmierzopnienielinii1", s.movieLoaded);
    s.pausePlayEnabled = itemEnabled(*this, "TBXPauzaOdtwarzaj1", s.movieLoaded);
    s.playerPlayEnabled = FormMP && FormMP->TBXItemPlay && FormMP->TBXItemPlay->isEnabled();
    s.playerPauseEnabled = FormMP && FormMP->TBXItemPause && FormMP->TBXItemPause->isEnabled();
    s.videoPropertiesEnabled = itemEnabled(*this, "TBXWlasciwosciplikuwideo1", s.movieLoaded);
    s.jumpToEnabled = itemEnabled(*this, "TBXSkokdowybranejklatkifilmu1", s.movieLoaded);
    s.chaptersEnabled = itemEnabled(*this, "TBXRozdzialy1", s.movieLoaded);
    return s;
}

void TFormTavimor::HandleHotKey(QObject*, int& key, Qt::KeyboardModifiers shift)
{
    WindowKeyCommands commands(*this);
    DispatchHotKey(key, shift, CurrentKeyConditions(), commands, KeySwallowed);
}

void TFormTavimor::HandleHotKey(QKeyEvent* event)
{
    int key = VirtualKeyOf(*event);
    HandleHotKey(sender(), key, event->modifiers());
    event->setAccepted(key == 0);
    KeySwallowed = false;
}

void TFormTavimor::HandleMouseWheel(int delta)
{
    int key = WheelKey(delta);
    if (key != 0)
        HandleHotKey(this, key, Qt::NoModifier);
}

void TFormTavimor::RunKeyCommand(KeyCommand command)
{
    // Kept within the movie: past its end the player would take the end of the file.
    const auto seek = [this](double position) { seekWithinMovie(position); };
    const auto announce = [](int id, int colour, double seek) {
        if (FormMessage)
            FormMessage->ShowInfo(LangStr[id], colour, seek);
    };
    switch (command) {
    case KeyCommand::MeasureDelay: Opnieniefilmuwzgl1Click(this); break;
    case KeyCommand::PausePlay: ZatrzymajOdtwarzaj1Click(this); break;
    case KeyCommand::ReopenLastMovie: ReopenLastMovie(); break;
    case KeyCommand::NextFolderFile: Wczytajnastpnyplikzkatalogu1Click(); break;
    case KeyCommand::PreviousFolderFile: Wczytajnastpnyplikzkatalogu2Click(); break;
    case KeyCommand::ToggleRepeat: triggerItem(FormControlPanel->TBXItemRepeat); break;
    case KeyCommand::NormalView: SetCompactMode(0); break;
    case KeyCommand::CaretToSubtitleText: {
        // The selection collapses to its end; a second Home goes to column 1.
        const EditorPos caret = SynEdit->caret();
        const EditorPos anchor = SynEdit->selectionAnchor();
        const bool caretLast = caret.line > anchor.line || (caret.line == anchor.line && caret.column >= anchor.column);
        const EditorPos end = caretLast ? caret : anchor;
        SynEdit->setCaret(end);
        MoveCaretToSubtitleText(Engine, *SynEdit);
        if (SynEdit->caret() == end)
            SynEdit->setCaret({.column = 1, .line = end.line});
        break;
    }
    case KeyCommand::TrackingOff: SetSubtitleTracking(false); break;
    case KeyCommand::PlayerContextMenu: MenuMediaPlayera1Click(); break;
    case KeyCommand::UserForward:
        SpeechStop();
        announce(LangId::UserForwardCaption, SeekColour, Ini.CustomerForward);
        seek(Player->CurrentPosition() + Ini.CustomerForward);
        break;
    case KeyCommand::UserBackward:
        SpeechStop();
        announce(LangId::UserBackwardCaption, SeekColour, -Ini.CustomerBackward);
        seek(Player->CurrentPosition() - Ini.CustomerBackward);
        break;
    case KeyCommand::RateDown: SetPlaybackRate(true, Ini.VideoPlayingSpeed - 0.02); break;
    case KeyCommand::RateUp: SetPlaybackRate(true, Ini.VideoPlayingSpeed + 0.02); break;
    case KeyCommand::RateNormal: SetPlaybackRate(true, 1.0); break;
    case KeyCommand::Clock:
        if (FormMessage)
            FormMessage->ShowInfo(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat).left(5),
                                  ClockColour, 0);
        break;
    case KeyCommand::Exit:
        if (!QuerySaveSubtitles())
            break;
        Terminating = true;
        Exit1Click();
        break;
    case KeyCommand::VolumeUp:
    case KeyCommand::VolumeDown:
        // The player window's slider is the one that does not follow.
        FormControlPanel->SetVolume(FormControlPanel->GetVolumePosition() + (command == KeyCommand::VolumeUp ? 5 : -5),
                                    1);
        break;
    case KeyCommand::ToggleMute: FormControlPanel->ApplyMute(true); break;
    case KeyCommand::NextTimeDisplayLayout: {
        int& layout = FullScreen ? Ini.TimePosOnFullScreenMode : Ini.TimePosOnWindowedMode;
        layout = layout >= 4 ? 0 : layout + 1;
        if (FormFSProgress)
            FormFSProgress->SetLayout(layout);
        announce(layout == 4 ? LangId::MsgProgressOff : layout == 0 ? LangId::MsgProgressOn : LangId::MsgPregressChange,
                 MovieMessageColour, 0);
        break;
    }
    case KeyCommand::CloseControlPanel: Movies().closeControlPanel(); break;
    case KeyCommand::LeaveFullScreen: SetFullScreen(false, false); break;
    case KeyCommand::ToggleSliderPanel: triggerItem(FormControlPanel->TBXItemSliders); break;
    case KeyCommand::ShowControlPanel: Movies().showControlPanel(); break;
    case KeyCommand::VideoFileProperties: Wlasciwosciplikuwideo1Click(); break;
    case KeyCommand::ToggleSubtitles: Wywietlajnapisy1Click(); break;
    case KeyCommand::ToggleTransparentSubtitles: Przezroczystenapisy1Click(); break;
    case KeyCommand::ToggleFolderPlayback: {
        const bool on = !(FormMP->TBXItemContFile && FormMP->TBXItemContFile->isChecked());
        FormControlPanel->SetContinueFile(on);
        announce(on ? LangId::MsgPlayDirectoryOn : LangId::MsgPlayDirectoryOff, MovieMessageColour, 0);
        break;
    }
    case KeyCommand::DeletePlayingFile: Usuaktualnieodtwarzanyfilm1Click(); break;
    case KeyCommand::JumpToDialog: Przewidowybranejklatki1Click(); break;
    case KeyCommand::Chapters: Rozdzialy1Click(this); break;
    case KeyCommand::AddChapter: AddChapterAtPosition(this); break;
    case KeyCommand::SecondForward:
        SpeechStop();
        announce(LangId::MsgSecFwd, SeekColour, 1);
        seek(Player->CurrentPosition() + 1);
        break;
    case KeyCommand::FiveSecondsForward: DoPrzodu1Click(); break;
    case KeyCommand::FiveSecondsBack: Wsteczo501Click(); break;
    case KeyCommand::FrameForward: StepFrameForward(); break;
    case KeyCommand::FrameBack: StepFrameBack(); break;
    case KeyCommand::MinuteForward:
        SpeechStop();
        announce(LangId::MsgMinutFwd, SeekColour, 60);
        seek(Player->CurrentPosition() + 60);
        break;
    case KeyCommand::MinuteBack: {
        const double position = Player->CurrentPosition() - 60;
        SpeechStop();
        if (position != 0)
            announce(LangId::MsgMinutRew, SeekColour, -60);
        seek(position);
        break;
    }
    case KeyCommand::MovieStart: Skokdopocztkufilmu1Click(); break;
    case KeyCommand::MovieEnd: Skoknakoniecfilmu1Click(); break;
    case KeyCommand::ZoomIn: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarZoom, 3); break;
    case KeyCommand::ZoomOut: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarZoom, -3); break;
    case KeyCommand::FontBigger: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarFont, 1); break;
    case KeyCommand::FontSmaller: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarFont, -1); break;
    case KeyCommand::SubtitlesWider:
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarSubtitlesWidth, 1);
        break;
    case KeyCommand::SubtitlesNarrower:
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarSubtitlesWidth, -1);
        break;
    case KeyCommand::SubtitlesUp: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarFontElevation, 5); break;
    case KeyCommand::SubtitlesDown:
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarFontElevation, -5);
        break;
    case KeyCommand::MovieUp: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieElevation, 5); break;
    case KeyCommand::MovieDown: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieElevation, -5); break;
    case KeyCommand::MovieLeft: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHorizonPos, -5); break;
    case KeyCommand::MovieRight: moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHorizonPos, 5); break;
    case KeyCommand::TallerPicture:
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHeightRatio, 3);
        break;
    case KeyCommand::FlatterPicture:
        moveSliderPanelSlider(&TFormControlPanelControls::KVTrackBarMovieHeightRatio, -3);
        break;
    case KeyCommand::TogglePowerOffAfterMovie: triggerItem(FormControlPanel->TBXTBShDown); break;
    case KeyCommand::ShutdownTimer: FormControlPanel->SpeedButtonTimeShDownClick(); break;
    case KeyCommand::InsertStartTime: Wstawklatkfilmudolinii1Click(); break;
    case KeyCommand::InsertEndTime: Wstawjakokocowklatkfilmudoliniijako1Click(); break;
    case KeyCommand::PlayFromCaretLine: Skokdoklatkizaktualnejlinii1Click(); break;
    case KeyCommand::CaretToMovieTime: Skokdoliniizaktualnklatkfilmu1Click(); break;
    case KeyCommand::ToggleTracking: SledzenieNapisow1Click(); break;
    }
}

void TFormTavimor::StepFrameForward()
{
    if (!isMovieLoaded() || Movie.Fps <= 0)
        return;
    if (FormMessage)
        FormMessage->ShowInfo(LangStr[LangId::MsgFrameFwd], SeekColour, 1 / Movie.Fps);
    Player->SetCurrentPosition(Player->CurrentPosition() + 1 / Movie.Fps);
}

void TFormTavimor::StepFrameBack()
{
    if (!isMovieLoaded() || Movie.Fps <= 0)
        return;
    const double position = Player->CurrentPosition();
    if (position <= 0)
        return;
    if (FormMessage)
        FormMessage->ShowInfo(LangStr[LangId::MsgFrameRew], SeekColour, -1 / Movie.Fps);
    const float back = float(position) - 1.0f / float(Movie.Fps);
    Player->SetCurrentPosition(std::max(double(back), 0.0));
}

// --- Key preview -------------------------------------------------------------------------

void TFormTavimor::createKeyPreview()
{
    qApp->installEventFilter(this);
}

bool TFormTavimor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Shortcut)
        return filterWindowShortcut(watched, *static_cast<QShortcutEvent*>(event));
    if (type == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // A keypad key is the keypad layer's unless an item has that very keypad key: it
        // never falls back to the item of the main keyboard's key of the same name.
        if (widget && widget->window() == this && (key->modifiers() & Qt::KeypadModifier) &&
            !windowItemOfKeys(QKeySequence(key->keyCombination()), false)) {
            key->accept();
            return true;
        }
        // The editor's own undo, redo and clipboard keys give way to the window's items.
        if (watched == SynEdit)
            return editorKeyIsWindowShortcut(*key);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    // A key goes first to the focused control (or the window itself); a key it ignores
    // travels on to its parents, which must not see it twice.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (widget != (focus && focus->window() == this ? focus : this))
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
    HandleHotKey(this, vk, key->modifiers());
    // The keypad layer's swallowed key takes its character with it.
    KeySwallowed = false;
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
        if (vk == 0 || windowItemOfKeys(QKeySequence(key->keyCombination()), false) || isForeignEditorKey(*key))
            return true;
    }
    return false;
}

QAction* TFormTavimor::windowItemOfKeys(const QKeySequence& keys, bool usableOnly) const
{
    if (keys.isEmpty())
        return nullptr;
    const QList<QAction*> items = actions();
    const auto found = std::find_if(items.begin(), items.end(), [&](const QAction* item) {
        return item->shortcut() == keys && (!usableOnly || (item->isEnabled() && item->isVisible()));
    });
    return found == items.end() ? nullptr : *found;
}

bool TFormTavimor::isForeignEditorKey(const QKeyEvent& key)
{
    // The text control's deleting keys beyond the editor's key table.
    static constexpr QKeySequence::StandardKey foreign[] = {
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::DeleteEndOfWord,
        QKeySequence::Undo, QKeySequence::Redo,
    };
    return std::any_of(std::begin(foreign), std::end(foreign), [&](QKeySequence::StandardKey k) { return key.matches(k); });
}

bool TFormTavimor::filterWindowShortcut(QObject* receiver, const QShortcutEvent& shortcut)
{
    const bool ownItem = qobject_cast<QAction*>(receiver) && actions().contains(static_cast<QAction*>(receiver));
    const bool menuBarKey = receiver == menuBar();
    if (!ownItem && !menuBarKey)
        return false;
    // While a modal window (or the Find or Replace window) is open, the window's keys are
    // refused.
    if (AppInfo && AppInfo->ModalCount > 0)
        return true;
    // An item's key wins over a menu title's mnemonic of the same keys (Alt+E, Alt+S).
    if (shortcut.isAmbiguous()) {
        if (QAction* item = windowItemOfKeys(shortcut.key(), true)) {
            item->trigger();
            return true;
        }
    }
    return false;
}

void TFormTavimor::FormKeyDown(QKeyEvent* event)
{
    HandleHotKey(event);
}

void TFormTavimor::FormKeyUp(QKeyEvent* event)
{
    RestartKeepAwakeTimer();
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (event->key() == Qt::Key_Tab && plain && !FullScreen && FormPlayLista && FormPlayLista->isVisible() &&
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
    const bool plain = !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // Keys the editor's key table gives another meaning than the plain text editor.
    if (plain && key == Vk::Home) {
        key = 0; // the dispatcher placed the caret
        return;
    }
    if (plain && key == Vk::Insert) {
        SynEdit->setOverwriteMode(!SynEdit->overwriteMode());
        key = 0;
        return;
    }
    if (shift == Qt::ControlModifier && (key == Vk::Up || key == Vk::Down)) {
        QScrollBar* bar = SynEdit->verticalScrollBar();
        bar->setValue(bar->value() + (key == Vk::Up ? -1 : 1));
        key = 0;
        return;
    }
    if ((shift & ~Qt::ShiftModifier) == Qt::ControlModifier && (key == Vk::Prior || key == Vk::Next)) {
        // The caret to the top or bottom line of the page.
        const int top = SynEdit->topLine();
        const int rows = std::max(1, SynEdit->viewport()->height() / std::max(1, SynEdit->fontMetrics().height()));
        const int line = std::clamp(key == Vk::Prior ? top : top + rows - 1, 1, SynEdit->lineCount());
        const EditorPos caret{.column = SynEdit->caret().column, .line = line};
        if (shift & Qt::ShiftModifier)
            SynEdit->setSelection(SynEdit->selectionAnchor(), caret);
        else
            SynEdit->setCaret(caret);
        key = 0;
        return;
    }
    if (key == Vk::Return && shift == Qt::ShiftModifier) {
        SynEdit->insertLineBreak(); // a plain line break, as Enter
        key = 0;
        return;
    }

    if (!plain || (key != Vk::Delete && key != Vk::Back))
        return;
    const EditorPos caret = SynEdit->caret();
    const int n = caret.line - 1;
    QString line = SynEdit->line(n);
    if (line.size() < 4 || SynEdit->selectionAnchor() != caret)
        return;
    // The break the key removes: after the caret for Delete, before it for Backspace.
    const int breakIndex = key == Vk::Delete ? caret.column - 1 : caret.column - 2;
    if (breakIndex < 0 || breakIndex >= line.size() || line[breakIndex] != u'|')
        return;
    QString timing;
    QString text;
    if (!splitRowBreakLine(Engine, line, timing, text))
        return;
    const int inText = breakIndex - timing.size();
    if (inText < 0)
        return;
    int column = inText;
    QString joined = RemoveRowBreak(text, inText - 1, column);
    if (column < 0 || column >= joined.size() || joined[column] != u'|')
        return;
    joined[column] = u' ';
    SynEdit->beginUndoBlock();
    ReplaceEditorLine(*SynEdit, timing + joined, n);
    SynEdit->endUndoBlock();
    SynEdit->setCaret({.column = int(timing.size()) + column + 1 + (key == Vk::Delete ? 0 : 1), .line = caret.line});
    key = 0;
}

void TFormTavimor::SynEditKeyUp(int key, Qt::KeyboardModifiers)
{
    if (key != Vk::Oem5)
        return;
    const EditorPos caret = SynEdit->caret();
    const int n = caret.line - 1;
    const QString line = SynEdit->line(n);
    const int at = caret.column - 1; // characters before the caret
    if (line.size() < 4 || at < 2 || at > line.size() || line.mid(at - 2, 2) != QLatin1String("||"))
        return;
    // Typing "|" twice makes one row break that carries the row's style to the new row.
    QString once = line;
    once.remove(at - 1, 1);
    QString timing;
    QString text;
    if (!splitRowBreakLine(Engine, once, timing, text))
        return;
    const int inText = at - 2 - timing.size();
    if (inText < 0)
        return;
    int column = inText;
    const QString split = InsertRowBreak(text, inText, column);
    SynEdit->beginUndoBlock();
    ReplaceEditorLine(*SynEdit, timing + split, n);
    SynEdit->endUndoBlock();
    SynEdit->setCaret({.column = int(timing.size()) + column + 2, .line = caret.line});
}
