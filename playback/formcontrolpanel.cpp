// The full-screen control panel.
#include "playback/formcontrolpanel.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "playback/dockingengine.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "playback/ownedwindows.h"
#include "playback/subtitlefont.h"
#include "settings/tini.h"
#include "platform/virtualkeys.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

// Builds the frameless full-screen control panel and turns its mouse, toolbar and menu input into
// playback, program commands and window moves. The constructor creates the widgets,
// layoutComponents places them for the present size, and a resize runs that layout again and then
// refits the file name. Many buttons and menu items go through run to host_, while play, pause,
// stop and the track bar work on the player that host_ supplies. Drags enter through eventFilter,
// which calls the mouse methods, and these drive DockingEngine in the order BeginMove, MoveWindow,
// EndMove. Showing and hiding the panel take the slider panel along and keep host_'s count of
// visible panels.
TFormControlPanel* FormControlPanel = nullptr;

namespace {

// Client size of the panel as designed.
constexpr int DesignWidth = 450;
// Both sizes are the reference for layoutComponents, which writes each anchored position as a
// distance from the designed right or bottom edge. Changing one of them shifts these parts unless
// the numbers there change with it.
constexpr int DesignHeight = 139;

// Fills a widget's background with a colour of the colour type.
void PaintBackground(QWidget* widget, TColor color)
{
    // Null is accepted because SetTransparent passes the results of findChild directly, and a name
    // that is not found gives null.
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorFromTColor(color));
    widget->setPalette(palette);
    // Without this flag Qt leaves the background of a child widget unpainted, and the new palette
    // colour would not show.
    widget->setAutoFillBackground(true);
}

// The parent owns the label and deletes it. The font is sized in pixels, not points, to suit the
// pixel heights that layoutComponents gives the labels.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QColor& color, int pixelSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // file names are shown as they are
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

// The icon comes from the parent's style, so parent must not be null. The 12-pixel icon leaves a
// margin in the 14-pixel squares that layoutComponents gives the close and block buttons.
QToolButton* makeSpeedButton(QWidget* parent, const char* name, const QString& hint, QStyle::StandardPixmap glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(glyph));
    button->setIconSize(QSize(12, 12));
    return button;
}

} // namespace

// Tries ever stronger cuts and returns the first text that fits: everything, narrower gaps, a
// shorter name, shorter facts in the parentheses, and last a plain cut at the end. Each stage
// keeps the cuts of the one before. The measuring is left to textWidth, so the function needs no
// widget or font of its own.
QString ShortenedFileName(const QString& name, const QString& extension, const QString& details, int width,
                          const std::function<int(const QString&)>& textWidth)
{
    // The comparison is strict: a text exactly as wide as the label counts as too long, so in a
    // label of 300 pixels the text may take 299.
    const auto fits = [&](const QString& text) { return textWidth(text) < width; };
    if (fits(name + extension + details))
        return name + extension + details;

    // The wide gaps between the details narrow first.
    static const QRegularExpression wideGap(QStringLiteral(" {3,}"));
    // A run of three or more spaces becomes two, and a run of two stays as it is.
    QString facts = details;
    facts.replace(wideGap, QStringLiteral("  "));
    if (fits(name + extension + facts))
        return name + extension + facts;

    // The name loses the characters before a "... " mark, one at a time, down to its first.
    // A name the mark would stand for no more characters than it has itself (five or
    // fewer) stays whole.
    const QString mark = QStringLiteral("... ");
    QString shown = name;
    // The mark has four characters, so a name needs at least six to be cut. "Matrix" becomes
    // "Matrix... ", then "Matri... ", and ends at "M... " if nothing longer fits.
    if (name.size() > mark.size() + 1) {
        shown += mark;
        // The character removed is the one just before the mark, at index size - 5. The size check
        // ends the loop with one character of the name left, so the index never reaches into the
        // mark or below zero.
        while (shown.size() > mark.size() + 1 && !fits(shown + extension + facts))
            shown.remove(shown.size() - mark.size() - 1, 1);
    }
    if (fits(shown + extension + facts))
        return shown + extension + facts;

    // The facts in parentheses (codec, picture size, frame rate) lose their end, marked with
    // "…"; the file size after them keeps its number and unit.
    const QString head = shown + extension;
    const qsizetype open = facts.indexOf(u'(');
    const qsizetype close = facts.lastIndexOf(u')');
    // Facts without a proper pair of parentheses skip this stage and go to the cut at the end. The
    // first "(" and the last ")" are taken, so inner parentheses count as part of the text to
    // shorten.
    if (open >= 0 && close > open) {
        const QString before = facts.left(open + 1);
        const QString after = facts.mid(close);
        QString inside = facts.mid(open + 1, close - open - 1);
        // The text is known not to fit here, so one character goes before the first test. Spaces
        // left at the end are dropped as well, to keep the mark against a word: "(XVID 640x480)
        // 700 MB" becomes "(XVID 640x48…) 700 MB", and a few steps later "(XVID…) 700 MB". The
        // loop ends at the latest with "(…) 700 MB".
        do {
            inside.chop(1);
            while (inside.endsWith(u' '))
                inside.chop(1);
            facts = before + inside + u'…' + after;
        } while (!inside.isEmpty() && !fits(head + facts));
    }
    if (fits(head + facts))
        return head + facts;

    // In a label narrower still the text is cut at its end and marked.
    QString text = head + facts;
    // One character is kept even if it does not fit with the mark, so the result is never empty
    // and can be wider than a very narrow label.
    while (text.size() > 1 && !fits(text + u'…'))
        text.chop(1);
    return text + u'…';
}

// Rounds instead of truncating, because a product can fall just below the whole number: 1.15 * 100
// gives 114.999... in a double, which int alone would turn into 114 and lround turns into 115.
int HeightRatioPosition(double ratio) { return int(std::lround(ratio * 100)); }

// The order of the steps matters. The toolbars need TBXDockFS, the event filter needs the finished
// parts, and the look, the layout and the height at the end work on widgets made before them.
TFormControlPanel::TFormControlPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormControlPanel"));
    setWindowTitle(QStringLiteral("Panel kontrolny"));
    resize(DesignWidth, DesignHeight);
    // Qt holds every resize to these limits, so a drag of the width handle stops at 300 and 1600
    // pixels without a check of its own.
    setMinimumWidth(300);
    setMaximumWidth(1600);
    move(x(), 0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ImageBackground = new QLabel(Panel1);
    ImageBackground->setObjectName(QStringLiteral("ImageBackground"));
    ImageBackground->setScaledContents(true);

    SpeedButtonClose =
        makeSpeedButton(this, "SpeedButtonClose", QStringLiteral("Zamknij panel"), QStyle::SP_TitleBarCloseButton);
    SpeedButtonBlock = makeSpeedButton(this, "SpeedButtonBlock", QStringLiteral("Blokuj samoczynne zamykanie panelu"),
                                       QStyle::SP_DialogNoButton);
    SpeedButtonDown = makeSpeedButton(this, "SpeedButtonDown", QString(), QStyle::SP_DialogYesButton);
    SpeedButtonUp = makeSpeedButton(this, "SpeedButtonUp", QString(), QStyle::SP_DialogNoButton);
    // These two buttons stay hidden and only store icons: SetBlockAutoClose copies one of them to
    // SpeedButtonBlock, depending on the state.
    SpeedButtonDown->hide();
    SpeedButtonUp->hide();
    connect(SpeedButtonClose, &QToolButton::clicked, this, &TFormControlPanel::SpeedButtonCloseClick);
    connect(SpeedButtonBlock, &QToolButton::clicked, this, &TFormControlPanel::SpeedButtonBlockClick);

    LabelCurrent = makeLabel(this, "LabelCurrent", QStringLiteral("0:00:00"), Qt::white, 12);
    LabelCurrent->setAlignment(Qt::AlignCenter);
    Label1 = makeLabel(this, "Label1", QStringLiteral("/"), Qt::white, 12);
    LabelDuration = makeLabel(this, "LabelDuration", QStringLiteral("0:00:00"), Qt::white, 12);
    LabelDuration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelVRes = makeLabel(this, "LabelVRes", QStringLiteral("VRes"), Qt::gray, 9);
    LabelVRes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    KVTrackBar1 = new TKVTrackBar(this);
    KVTrackBar1->setObjectName(QStringLiteral("KVTrackBar1"));
    KVTrackBar1->setTrackerWidth(22);
    KVTrackBar1->setMaxValue(100);
    connect(KVTrackBar1, &TKVTrackBar::OnPositionChange, this, &TFormControlPanel::KVTrackBar1PositionChange);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The dock lets the user move the two toolbars along their rows and between rows.
    auto* dockWindow = new QMainWindow(Panel2);
    dockWindow->setWindowFlags(Qt::Widget); // a main window is a window of its own otherwise
    dockWindow->setObjectName(QStringLiteral("TBXDockFS"));
    TBXDockFS = dockWindow;
    // Must follow the assignment of TBXDockFS, which becomes the parent of both toolbars and is
    // cast back to QMainWindow there.
    buildToolbars();

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    LabelFileName = makeLabel(this, "LabelFileName", QStringLiteral("nazwa filmu"), QColor(192, 192, 192), 12);
    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setScaledContents(true);
    ImageLogo->setAttribute(Qt::WA_TranslucentBackground);

    PanelWidth = new QWidget(this);
    PanelWidth->setObjectName(QStringLiteral("PanelWidth"));
    PanelWidth->setCursor(Qt::SizeHorCursor);
    PanelWidthB = new QWidget(PanelWidth);
    PanelWidthB->setObjectName(QStringLiteral("PanelWidthB"));
    PanelWidthB->setCursor(Qt::SizeHorCursor);

    TimerWlaczNapisy = new QTimer(this);
    TimerWlaczNapisy->setObjectName(QStringLiteral("TimerWlaczNapisy"));
    TimerWlaczNapisy->setInterval(500);
    connect(TimerWlaczNapisy, &QTimer::timeout, this, &TFormControlPanel::TimerWlaczNapisyTimer);

    buildPopupMenu();

    // Every part of the panel drags it; the width handle widens it.
    for (QWidget* part : std::initializer_list<QWidget*>{Panel1, ImageBackground, LabelCurrent, Label1, LabelDuration,
                                                        LabelVRes, Panel2, TBXDockFS, LabelFileName, ImageLogo,
                                                        PanelWidth, PanelWidthB, TBXToolbarFS})
        part->installEventFilter(this);
    // The request brings a position in the part's own coordinates, so it is mapped to the screen
    // before the shared menu opens. The event filter consumes mouse presses on these parts, but Qt
    // sends the menu request as an event of its own, so it still arrives.
    for (QWidget* part : std::initializer_list<QWidget*>{ImageBackground, ImageLogo, LabelCurrent, Label1,
                                                        LabelDuration, LabelVRes, LabelFileName}) {
        part->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(part, &QWidget::customContextMenuRequested, this,
                [this, part](const QPoint& pos) { TBXPopupMenu->popup(part->mapToGlobal(pos)); });
    }

    PaintBackground(this, 0);
    // SetTransparent paints Panel1 and PanelWidthB, and SetBlockAutoClose takes its icon from the
    // hidden buttons, so all of them must exist by now. layoutComponents has to run before
    // UpdateHeight, which works with the height of Panel2.
    SetTransparent(true);
    SetBlockAutoClose(false);
    layoutComponents();
    UpdateHeight();
}

// For actions handled by a method of the panel. The connection is to triggered, which Qt emits
// when the user activates the action but not for setChecked, so code can mirror a state into these
// actions without running their handlers.
QAction* TFormControlPanel::addItem(QToolBar* bar, const char* name, const QString& hint,
                                    void (TFormControlPanel::*handler)())
{
    QAction* action = bar->addAction(hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// For actions that are handed on to host_ as a command. The command is captured by value, since
// the parameter is gone by the time the action is triggered.
QAction* TFormControlPanel::addCommand(QToolBar* bar, const char* name, const QString& hint, PanelCommand command)
{
    QAction* action = bar->addAction(hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return action;
}

// Fills the two toolbars and lays them in the dock. Qt changes the check of a checkable action
// before it emits triggered, so the handlers that read isChecked get the new state.
void TFormControlPanel::buildToolbars()
{
    const auto toolbar = [this](const char* name) {
        auto* bar = new QToolBar(TBXDockFS);
        bar->setObjectName(QLatin1String(name));
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return bar;
    };
    TBXToolbarFS = toolbar("TBXToolbarFS");
    TBXToolbarFS->addSeparator()->setVisible(false);
    TBXTBOpenVideo =
        addCommand(TBXToolbarFS, "TBXTBOpenVideo", QStringLiteral("Otwórz plik wideo"), PanelCommand::OpenVideo);
    TBXTBOpenSubs = addCommand(TBXToolbarFS, "TBXTBOpenSubs", QStringLiteral("Otwórz plik z napisami"),
                               PanelCommand::OpenSubtitles);
    TBXToolbarFS->addSeparator();
    TBXTBShDown = addItem(TBXToolbarFS, "TBXTBShDown", QStringLiteral("Wyłącz komputer po zakończeniu filmu"),
                          &TFormControlPanel::SpeedButtonShDownClick);
    TBXTBShDownTime = addItem(TBXToolbarFS, "TBXTBShDownTime", QStringLiteral("Wyłącznik czasowy komputera"),
                              &TFormControlPanel::SpeedButtonTimeShDownClick);
    TBXToolbarFS->addSeparator();
    TBXItemPlayLista =
        addCommand(TBXToolbarFS, "TBXItemPlayLista", QStringLiteral("Lista odtwarzania"), PanelCommand::Playlist);
    TBXToolbarFS->addSeparator()->setVisible(false);
    TBXTBChapters = addCommand(TBXToolbarFS, "TBXTBChapters", QStringLiteral("Rozdziały"), PanelCommand::Chapters);
    TBXItemSliders = addItem(TBXToolbarFS, "TBXItemSliders", QStringLiteral("Suwaki ustawień"),
                             &TFormControlPanel::SpeedButtonControlsClick);
    TBXItemProgress = addCommand(TBXToolbarFS, "TBXItemProgress", QStringLiteral("Wyświetlanie czasu"),
                                 PanelCommand::NextTimeDisplay);
    TBXItemTransparentSubs = addCommand(TBXToolbarFS, "TBXItemTransparentSubs", QStringLiteral("Przezroczyste napisy"),
                                        PanelCommand::TransparentSubtitles);
    TBXTBShowSubs =
        addCommand(TBXToolbarFS, "TBXTBShowSubs", QStringLiteral("Wyświetlaj napisy"), PanelCommand::SubtitleDisplay);
    TBXItemSpeak = addCommand(TBXToolbarFS, "TBXItemSpeak", QStringLiteral("Czytaj napisy"), PanelCommand::Speech);
    TBXToolbarFS->addSeparator();
    TBXTBFullScreen =
        addCommand(TBXToolbarFS, "TBXTBFullScreen", QStringLiteral("Pełny ekran"), PanelCommand::LeaveFullScreen);
    TBXToolbarFS->addSeparator();
    TBXTBClose = addCommand(TBXToolbarFS, "TBXTBClose", QStringLiteral("Zamknij program"), PanelCommand::CloseProgram);
    for (QAction* a : {TBXTBShDown, TBXTBShDownTime, TBXItemPlayLista, TBXItemSliders, TBXItemProgress,
                       TBXItemTransparentSubs, TBXTBShowSubs, TBXItemSpeak, TBXTBFullScreen})
        a->setCheckable(true);
    // FormShow shows or hides the slider panel by this check, so starting with it set lets the
    // slider panel appear with the control panel.
    TBXItemSliders->setChecked(true);

    TBXToolbarFSNavigators = toolbar("TBXToolbarFSNavigators");
    TBXItemPlay = addItem(TBXToolbarFSNavigators, "TBXItemPlay", QStringLiteral("Odtwarzaj"),
                          &TFormControlPanel::TBXItemPlayClick);
    TBXItemPause =
        addItem(TBXToolbarFSNavigators, "TBXItemPause", QStringLiteral("Pauza"), &TFormControlPanel::TBXItemPauseClick);
    TBXItemStop =
        addItem(TBXToolbarFSNavigators, "TBXItemStop", QStringLiteral("Stop"), &TFormControlPanel::TBXItemStopClick);
    // An action group is exclusive by default: checking play, pause or stop clears the other two.
    auto* playGroup = new QActionGroup(this);
    for (QAction* a : {TBXItemPlay, TBXItemPause, TBXItemStop}) {
        a->setCheckable(true);
        playGroup->addAction(a);
    }
    TBXItemBack = addCommand(TBXToolbarFSNavigators, "TBXItemBack", QStringLiteral("Wstecz"), PanelCommand::StepBack);
    TBXItemFFwd =
        addCommand(TBXToolbarFSNavigators, "TBXItemFFwd", QStringLiteral("Do przodu"), PanelCommand::StepForward);
    TBXItemRepeat = addItem(TBXToolbarFSNavigators, "TBXItemRepeat", QStringLiteral("Powtarzaj"),
                            &TFormControlPanel::SpeedButtonRepeatClick);
    TBXItemPrevFile = addCommand(TBXToolbarFSNavigators, "TBXItemPrevFile", QStringLiteral("Poprzedni plik"),
                                 PanelCommand::PreviousFile);
    TBXItemNextFile = addCommand(TBXToolbarFSNavigators, "TBXItemNextFile", QStringLiteral("Następny plik"),
                                 PanelCommand::NextFile);
    TBXItemContFile = addItem(TBXToolbarFSNavigators, "TBXItemContFile", QStringLiteral("Odtwarzaj pliki z katalogu"),
                              &TFormControlPanel::SpeedButtonContinueFileClick);
    TBXItemRepeat->setCheckable(true);
    TBXItemContFile->setCheckable(true);

    // The command toolbar lies in row 0, the navigators in row 1, until the stored places
    // come.
    auto* dock = static_cast<QMainWindow*>(TBXDockFS);
    // The order of the three calls makes the rows. The break starts a new row for the toolbar
    // added after it; without it both would share row 0.
    dock->addToolBar(Qt::TopToolBarArea, TBXToolbarFS);
    dock->addToolBarBreak(Qt::TopToolBarArea);
    dock->addToolBar(Qt::TopToolBarArea, TBXToolbarFSNavigators);
}

void TFormControlPanel::buildPopupMenu()
{
    TBXPopupMenu = new QMenu(this);
    TBXPopupMenu->setObjectName(QStringLiteral("TBXPopupMenu"));
    // Makes an entry that runs a command through host_, in the same way as addCommand does for the
    // toolbars.
    const auto item = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                             PanelCommand command) {
        QAction* action = TBXPopupMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setShortcutContext(Qt::WidgetShortcut); // shown only: the keys go to the main window
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        return action;
    };
    TBXSkoczdo1 =
        item("TBXSkoczdo1", QStringLiteral("&Skocz do..."), QKeySequence(Qt::Key_K), PanelCommand::GoToPosition);
    TBXRozdzialy1 = item("TBXRozdzialy1", QStringLiteral("Rozdziały"), QKeySequence(Qt::Key_Z), PanelCommand::Chapters);
    TBXDodajRozdzial1 = item("TBXDodajRozdzial1", QStringLiteral("Dodaj rozdział"),
                             QKeySequence(Qt::SHIFT | Qt::Key_Z), PanelCommand::AddChapter);
    TBXWaciwoci1 = item("TBXWaciwoci1", QStringLiteral("&Właściwości"), QKeySequence(Qt::Key_F9),
                        PanelCommand::PlayerProperties);
    TBXPopupMenu->addSeparator();
    TBXPrzezroczystenapisy1 = item("TBXPrzezroczystenapisy1", QStringLiteral("Przezroczyste napisy"),
                                   QKeySequence(Qt::Key_M), PanelCommand::TransparentSubtitles);
    TBXPrzezroczystenapisy1->setCheckable(true); // checked while the subtitles are transparent
    TBXPopupMenu->addSeparator();
    TBXZamknij1 = item("TBXZamknij1", QStringLiteral("&Zamknij program"), QKeySequence(Qt::ALT | Qt::Key_F4),
                       PanelCommand::CloseProgram);
    TBXPopupMenu->addSeparator();
    TBXOprogramie1 = item("TBXOprogramie1", QStringLiteral("&Duvid..."), QKeySequence(), PanelCommand::About);
}

// The components where the designed anchors put them for the present size.
void TFormControlPanel::layoutComponents()
{
    // In w - (DesignWidth - n), n is the designed coordinate, and the distance to the right edge
    // stays fixed; the heights work alike. PanelWidth was designed at 444, so a panel 500 wide
    // puts it at 500 - (450 - 444) = 494, again 6 pixels from the edge.
    const int w = width();
    const int h = height();
    Panel1->setGeometry(1, 1, w - 1, h - 2);
    ImageBackground->setGeometry(0, 0, Panel1->width(), Panel1->height());
    SpeedButtonClose->setGeometry(5, 3, 14, 14);
    SpeedButtonBlock->setGeometry(28, 3, 14, 14);
    SpeedButtonDown->setGeometry(55, 0, 16, 16);
    SpeedButtonUp->setGeometry(75, 0, 16, 16);
    // The two times as wide as the longer needs, around the "/" between them.
    const int time = std::max({46, LabelCurrent->sizeHint().width(), LabelDuration->sizeHint().width()});
    // The right end stays at 218 and the label grows to the left, while LabelDuration starts at
    // 232 and grows to the right. With the least width of 46 this label starts at 172.
    LabelCurrent->setGeometry(218 - time, 3, time, 15);
    Label1->setGeometry(221, 3, 10, 15);
    LabelDuration->setGeometry(232, 3, time, 15);
    LabelVRes->setGeometry(w - (DesignWidth - 345), 5, 96, std::max(12, LabelVRes->fontMetrics().height()));
    KVTrackBar1->setGeometry(5, 19, w - (DesignWidth - 438), 14);
    Panel2->setGeometry(5, 38, w - (DesignWidth - 438), h - (DesignHeight - 72));
    // Only the width follows here. The height of the dock is kept, since UpdateHeight sets it from
    // the toolbar rows.
    TBXDockFS->setGeometry(0, 0, Panel2->width(), TBXDockFS->height());
    Bevel1->setGeometry(5, h - (DesignHeight - 114), w - (DesignWidth - 438), 6);
    LabelFileName->setGeometry(5, h - (DesignHeight - 119), w - (DesignWidth - 314),
                               std::max(13, LabelFileName->fontMetrics().height()));
    ImageLogo->setGeometry(w - (DesignWidth - 322), h - (DesignHeight - 119), 118, 15);
    PanelWidth->setGeometry(w - (DesignWidth - 444), 0, 5, h - 1);
    PanelWidthB->setGeometry(0, 1, 3, h - 4);
    // Panel1 with its background image goes behind the other parts, or it could cover them, and
    // the width handle goes to the front, so that nothing takes its mouse events.
    Panel1->lower();
    PanelWidth->raise();
}

// The way of a panel command to host_; without a host the command is dropped.
void TFormControlPanel::run(PanelCommand command)
{
    if (host_)
        host_->runCommand(command);
}

// --- Showing, hiding, size ------------------------------------------------------------------

void TFormControlPanel::FormShow()
{
    // The old value is kept and put back at the end instead of plain false, so a caller that had
    // already set the flag finds it still set.
    const bool ignoring = IgnoreSliderEvents;
    IgnoreSliderEvents = true;
    if (LanguagePending && host_) {
        ApplyLanguage(this, FormCode::ControlPanels, host_->ini().LanguageFile);
        // New texts can need other widths, so the parts are laid out again and the file name is
        // fitted once more.
        FormResize();
        // The slider panel, translated with this one, is laid out for its new texts.
        if (FormControlPanelControls)
            FormControlPanelControls->PreShow();
    }
    if (host_)
        host_->showMouseCursor();
    // Called for its effect, not as a click: it shows or hides the slider panel by the check of
    // TBXItemSliders. LanguagePending is cleared only after it, so it is still set while the
    // slider panel appears.
    SpeedButtonControlsClick();
    LanguagePending = false;
    IgnoreSliderEvents = ignoring;
    // Paired with the -1 in FormHide. A change that skips one of the two would leave the count
    // wrong, and with it the decision to hide the mouse cursor.
    if (host_)
        host_->countVisiblePanel(1);
    KeepOnMonitor();
}

void TFormControlPanel::FormHide()
{
    if (host_) {
        // The panel takes itself off the count before the test below; otherwise it would count as
        // visible and the cursor would stay. An open modal window or another counted panel also
        // keeps the cursor.
        host_->countVisiblePanel(-1);
        if (host_->modalCount() == 0 && host_->visiblePanelCount() == 0)
            host_->hideMouseCursor();
    }
    // The slider panel goes with the control panel, but the check of TBXItemSliders is not changed
    // here; FormShow reads it to decide whether to show it again.
    if (FormControlPanelControls)
        FormControlPanelControls->hide();
}

void TFormControlPanel::FormResize()
{
    // The layout comes first because the caption is fitted to the width that LabelFileName has
    // after it.
    layoutComponents();
    SetFileNameCaption(captionName_, captionExtension_, captionDetails_);
}

void TFormControlPanel::KeepOnMonitor()
{
    if (BlockAutoClose || !host_ || !host_->fullScreen())
        return;
    // The leading :: picks the free function from the docking engine; without it the name would
    // mean this method. Its default margin keeps at least 40 pixels of the panel on the monitor in
    // each direction.
    move(::KeepOnMonitor(geometry(), host_->monitorRect()));
}

// Fits the panel to the rows of its toolbars. The part around Panel2 keeps its height: in the
// designed layout that is 139 - 72 = 67, so a dock 50 pixels high gives a panel of 117. Panel2
// must already be laid out for the present height, or the difference is wrong.
void TFormControlPanel::UpdateHeight()
{
    // Asked before the resize, while the followers still lie against the old bottom edge.
    // Afterwards the edge has moved, and they would no longer be found there.
    const int followers = DockingEngine ? DockingEngine->DockedSameHeight() : 0;
    TBXDockFS->resize(Panel2->width(), TBXDockFS->sizeHint().height());
    resize(width(), TBXDockFS->height() + height() - Panel2->height());
    if (!DockingEngine)
        return;
    // Bit 1 is the slider panel and bit 2 the playlist. The height passed is the one the panel
    // really got from the resize.
    for (const int bit : {1, 2})
        if (followers & bit)
            DockingEngine->SetFollowerBelow(bit, height());
}

// --- The file name --------------------------------------------------------------------------

void TFormControlPanel::SetFileNameCaption(const QString& name, const QString& extension, const QString& details)
{
    // Without a player, or with a closed one, the label and the stored texts stay as they were.
    const TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    if (!player || player->OpenState() == PlayerOpenState::Closed)
        return;
    // The three parts are kept uncut, so that FormResize can fit them again to another width. It
    // passes these same members as arguments, and assigning a QString to itself is harmless.
    captionName_ = name;
    captionExtension_ = extension;
    captionDetails_ = details;
    const QFontMetrics metrics(LabelFileName->font());
    LabelFileName->setText(
        ShortenedFileName(name, extension, details, LabelFileName->width(),
                          [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
}

// --- Looks and toggles ----------------------------------------------------------------------

void TFormControlPanel::SetTransparent(bool on)
{
    // Transparent means painted in ColorKey, otherwise in colour 0. No separate flag is kept:
    // GetTransparent reads the state back from the palette of Panel1, so Panel1 must always be
    // painted along with the rest.
    const TColor color = on ? ColorKey : 0;
    PaintBackground(Panel1, color);
    PaintBackground(PanelWidthB, color);
    // The other windows are painted only if they exist at this moment; one created later does not
    // get the colour from this call. Their parts are found by object name, so a renamed part is
    // silently passed over.
    if (FormControlPanelControls)
        PaintBackground(FormControlPanelControls->findChild<QWidget*>(QStringLiteral("Panel1")), color);
    if (FormPlayLista) {
        PaintBackground(FormPlayLista, color);
        for (const char* name : {"PanelToolBar", "PanelBack", "ListViewPL", "PanelR_B", "PanelRB_B", "PanelB_B",
                                 "PanelLB_B", "PanelL_B", "PanelLT_B", "PanelT_B", "PanelRT_B"})
            PaintBackground(FormPlayLista->findChild<QWidget*>(QLatin1String(name)), color);
    }
    if (host_)
        host_->ini().CtrlPanelTransparent = on;
}

bool TFormControlPanel::GetTransparent() const
{
    return Panel1->palette().color(QPalette::Window) != ColorFromTColor(0);
}

// Sets the state that makes KeepOnMonitor leave the panel where it is, shows it by the icon of the
// button, and writes it to the settings if there is a host.
void TFormControlPanel::SetBlockAutoClose(bool on)
{
    BlockAutoClose = on;
    SpeedButtonBlock->setIcon((on ? SpeedButtonDown : SpeedButtonUp)->icon());
    SpeedButtonBlock->setChecked(on);
    if (host_)
        host_->ini().BlockControlPanel = on;
}

void TFormControlPanel::SpeedButtonBlockClick() { SetBlockAutoClose(!BlockAutoClose); }

// Brings the three places that show this state into line: this toolbar, the one of FormMP and the
// entry in the parent window, found by its object name. Places that do not exist are skipped.
void TFormControlPanel::SetContinueFile(bool on)
{
    TBXItemContFile->setChecked(on);
    if (FormMP && FormMP->TBXItemContFile)
        FormMP->TBXItemContFile->setChecked(on);
    if (QWidget* main = parentWidget())
        if (auto* item = main->findChild<QAction*>(QStringLiteral("TBXOdtwarzajWszystkieFilmyWKatalogu")))
            item->setChecked(on);
}

void TFormControlPanel::SpeedButtonContinueFileClick() { SetContinueFile(TBXItemContFile->isChecked()); }

// The check has already changed when this runs, so it holds the new state, which is announced,
// copied to FormMP and stored in the settings.
void TFormControlPanel::SpeedButtonRepeatClick()
{
    const bool on = TBXItemRepeat->isChecked();
    announce(LangStr[on ? LangId::MsgRepeat : LangId::MsgNotRepeat]);
    if (FormMP && FormMP->TBXItemRepeat)
        FormMP->TBXItemRepeat->setChecked(on);
    if (host_)
        host_->ini().PlayListaRepeat = on;
}

// Makes the slider panel follow the check of TBXItemSliders. FormShow calls it too, so it must
// depend on the check alone and not on a click having happened.
void TFormControlPanel::SpeedButtonControlsClick()
{
    if (!FormControlPanelControls)
        return;
    FormControlPanelControls->setVisible(TBXItemSliders->isChecked());
}

void TFormControlPanel::SpeedButtonShDownClick() { run(PanelCommand::PowerOffAfterMovie); }

void TFormControlPanel::SpeedButtonTimeShDownClick() { run(PanelCommand::ShutdownTimer); }

// The playlist is hidden here because FormHide does not do it. The slider panel needs no line,
// since close hides the panel and FormHide then hides the sliders.
void TFormControlPanel::SpeedButtonCloseClick()
{
    if (FormPlayLista)
        FormPlayLista->hide();
    close();
}

// --- Playback -------------------------------------------------------------------------------

void TFormControlPanel::TBXItemPlayClick()
{
    TMediaPlayerNew* player = host_ ? host_->player() : nullptr;
    if (!player || !PlayButton(*player))
        run(PanelCommand::ReopenLastMovie);
}

void TFormControlPanel::TBXItemPauseClick()
{
    if (TMediaPlayerNew* player = host_ ? host_->player() : nullptr)
        PauseButton(*player);
}

void TFormControlPanel::TBXItemStopClick()
{
    if (TMediaPlayerNew* player = host_ ? host_->player() : nullptr)
        StopButton(*player);
}

void TFormControlPanel::KVTrackBar1PositionChange()
{
    if (host_)
        host_->speechStop();
    KVTrackBar1->update();
    // The track bar counts in tenths of the player's unit: position 1234 asks for 123.4.
    if (TMediaPlayerNew* player = host_ ? host_->player() : nullptr)
        player->SetCurrentPosition(KVTrackBar1->aKVTB_Position() * 0.1);
}

// --- Dragging -------------------------------------------------------------------------------

void TFormControlPanel::Panel1MouseDown(Qt::MouseButton button, int x, int y)
{
    // Cleared before the button is checked, so pressing another button during a drag ends it:
    // later moves are ignored, and the release does not call EndMove.
    dragging_ = false;
    widthFollow_ = 0;
    if (button != Qt::LeftButton)
        return;
    dragging_ = true;
    dragStart_ = {x, y};
    if (DockingEngine) {
        DockingEngine->BeginMove(x, y);
        // The followers at the right edge are noted before the first change of width. Once the
        // panel is resized they no longer touch that edge, so PanelWidthMouseMove relies on this
        // value for the whole drag.
        widthFollow_ = DockingEngine->DockedSameWidth();
    }
    if (FormNapis1)
        FormNapis1->SetSubtitlesVisible(false);
}

void TFormControlPanel::Panel1MouseMove(Qt::MouseButtons held, int x, int y)
{
    // The held button is checked as well as the flag, so a move without the left button never
    // drags the panel.
    if ((held & Qt::LeftButton) && dragging_ && DockingEngine)
        DockingEngine->MoveWindow(this, x, y, false);
}

void TFormControlPanel::Panel1MouseUp()
{
    if (dragging_ && DockingEngine) {
        // The drop of the panel is finished first, because the loop below compares the other
        // windows with its final place. The slider panel is listed twice: it can hang on the panel
        // through the playlist, which may be docked only in the second round.
        DockingEngine->EndMove(this);
        // Windows that do not hang on the panel learn where they stand against its new place.
        for (QWidget* window : {static_cast<QWidget*>(FormControlPanelControls), static_cast<QWidget*>(FormPlayLista),
                                static_cast<QWidget*>(FormControlPanelControls)}) {
            // A window that already hangs on the panel is left alone, so the second round for the
            // slider panel does nothing if the first has docked it.
            if (!window || DockingEngine->IsDocked(window))
                continue;
            // The grab point and the pointer are the same, so the placement has no displacement.
            // Passing true for resizing lets window edges count only on exact contact, so a window
            // that is merely near is not pulled to another one.
            DockingEngine->BeginMove(window->x(), window->y());
            DockingEngine->MoveWindow(window, window->x(), window->y(), true);
            DockingEngine->EndMove(window);
        }
    }
    dragging_ = false;
}

void TFormControlPanel::PanelWidthMouseMove(Qt::MouseButtons held, int x)
{
    if (!dragging_ || !(held & Qt::LeftButton))
        return;
    // x is measured in the handle, which starts 6 pixels before the right edge. In a panel 450
    // wide, x = 5 gives 5 + 444 + 1 = 450, no change, and x = 25 gives 470. The handle moves along
    // with the edge, so the next x is measured from its new place.
    resize(x + PanelWidth->x() + 1, height());
    if (!DockingEngine)
        return;
    // Followers get width() and not the computed value, because the resize may have been held to
    // the minimum or maximum width.
    for (const int bit : {1, 2})
        if (widthFollow_ & bit)
            DockingEngine->SetFollowerOffsetX(bit, width());
    // The pointer given is the grab point of BeginMove, so the panel is not displaced; the call
    // only finds its snap again for the new width.
    DockingEngine->MoveWindow(this, dragStart_.x(), dragStart_.y(), true);
}

// --- Events ---------------------------------------------------------------------------------

bool TFormControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* part = qobject_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    // A toolbar moved to another row changes the dock's height.
    if (part == TBXDockFS && type == QEvent::LayoutRequest && isVisible())
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, after the dock has dealt with its layout request. The
            // comparison also ends the cycle: UpdateHeight gives the dock the hinted height, which
            // can cause another request, but then both heights agree and nothing more happens.
            if (TBXDockFS->sizeHint().height() != TBXDockFS->height())
                UpdateHeight();
        });
    if (!part || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (part == TBXToolbarFS) {
        // The right button on the command toolbar opens the subtitles that fit the movie.
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton)
            run(PanelCommand::OpenMatchingSubtitles);
        // The event goes on to the toolbar itself, so pressing it does not start a drag of the
        // panel.
        return QWidget::eventFilter(watched, event);
    }
    // PanelWidthB lies at x = 0 in PanelWidth, so both give the same x for the handle. For the
    // other parts the place of Panel1 is taken off: a press at (10, 5) in a logo lying at (322,
    // 119) is (332, 124) in the window and (331, 123) in Panel1.
    const bool handle = part == PanelWidth || part == PanelWidthB;
    // The handle works in its own coordinates, every other part in Panel1's.
    const QPoint p = handle ? mouse->position().toPoint()
                            : part->mapTo(this, mouse->position().toPoint()) - Panel1->pos();
    switch (type) {
    case QEvent::MouseButtonPress: Panel1MouseDown(mouse->button(), p.x(), p.y()); break;
    case QEvent::MouseMove:
        if (handle)
            PanelWidthMouseMove(mouse->buttons(), p.x());
        else
            Panel1MouseMove(mouse->buttons(), p.x(), p.y());
        break;
    default: Panel1MouseUp(); break;
    }
    // The event ends here. Otherwise it could go on to the parent of the part, which may have this
    // filter too, and be handled twice.
    return true;
}

void TFormControlPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a window is minimized or
    // restored. hideEvent skips them as well, so the calls of FormShow and FormHide, and with them
    // the count of visible panels, stay in pairs.
    if (!event->spontaneous()) {
        FormShow();
        ShowAboveOwner(*this);
    }
}

void TFormControlPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TFormControlPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TFormControlPanel::closeEvent(QCloseEvent* event)
{
    event->accept(); // closing only hides the panel
}

void TFormControlPanel::keyPressEvent(QKeyEvent* event)
{
    // The panel handles no keys itself but hands them to FormNapis1, so they work while the panel
    // has the focus.
    if (FormNapis1)
        FormNapis1->FormKeyDown(event);
}

void TFormControlPanel::wheelEvent(QWheelEvent* event)
{
    if (host_)
        host_->mouseWheel(WheelTurnOf(*event));
    // Accepted even without a host, so the wheel event counts as handled in any case.
    event->accept();
}
