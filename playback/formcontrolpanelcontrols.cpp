// The slider panel.
#include "playback/formcontrolpanelcontrols.h"

#include "playback/darkwindow.h"
#include "playback/dockingengine.h"

#include "playback/kvtrackbar.h"
#include "playback/ownedwindows.h"
#include "platform/core/captiontext.h"
#include "platform/virtualkeys.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

// Builds and runs a small frameless window of ten slider rows, each with an icon and some with
// reset or worded buttons, and a popup menu whose checks choose which rows are shown. A slider
// change goes through a handler to the host, which does the actual work; without a host, or while
// the host's ignore flag is set, the handlers do nothing. Layout runs from the menu checks through
// SetVisibleTrackers, which stacks the visible rows and sizes the window. Code here that shows or
// rearranges widgets sets the ignore flag first and puts its earlier value back afterwards.
TFormControlPanelControls* FormControlPanelControls = nullptr;

// A free function under a name of its own: inside the class the plain name KeepOnMonitor finds the
// member without arguments, which calls this one. The result is the panel's new top left corner,
// with 40 as the margin handed on.
QPoint KeepPanelOnMonitor(const QRect& panel, const QRect& monitor)
{
    return KeepOnMonitor(panel, monitor, 40);
}

namespace {

// The width never follows the rows: 187 is Panel1's 185 pixels plus a one pixel edge on either
// side. Only the height is computed again when rows come and go.
constexpr int ClientWidth = 187;
// The step from one row to the next. The buttons under a slider lie inside this step, so changing
// it also changes the room they have.
constexpr int RowHeight = 21;
constexpr int SeparatorHeight = 6;
constexpr int FirstRowTop = 5;
constexpr int SliderTop = 1; // below the row's top
constexpr int SliderHeight = 12;
// The gap between a row's slider and the next row's.
constexpr int WordGapTop = SliderTop + SliderHeight;
// With the present numbers the slider covers 1 to 12 below the row's top, the gap starts at 13 and
// the next slider at 21 + 1 = 22, which leaves 22 - 13 = 9 pixels for a worded button.
constexpr int WordGapHeight = RowHeight + SliderTop - WordGapTop;

// The fixed description of one row, read once by the constructor. The object names are plain ASCII
// and go through QLatin1String, while the hint, caption and glyph hold UTF-8 text and have to go
// through fromUtf8 or their accents and signs would be garbled.
struct SliderSpec {
    const char* icon;
    const char* slider;
    int minimum, maximum, position;
    // The reset buttons that only call setPos depend on this being true for their row; where it is
    // false, the button has to apply the value by another way.
    bool alwaysRaise; // setting the position from code applies it at once
    const char* hint;
    const char* item; // the menu item that shows the row
    const char* itemCaption;
    const char* glyph; // the row's picture: a sign drawn in the panel's light text
};

// Indexed by the Row constants, so the order here must match theirs: the constructor takes the
// named icon and slider pointers, the buttons and the menu separators by those constants. A speed
// position of 1000 stands for 100%, so its range of 200 to 2000 runs from 20% to 200%.
const SliderSpec Sliders[TFormControlPanelControls::RowCount] = {
    {"ImageVolume", "KVTrackBarVolume", -101, 100, -1, false, "Głośność (PageDown/PageUp)", "TBXVolume2", "Głośność",
     "♪"},
    {"ImageBalance", "KVTrackBarBalance", -101, 100, 0, false, "Balans", "TBXBalance2", "Balans", "◐"},
    {"ImageSpeed", "KVTrackBarSpeed", 200, 2000, 1000, false, "Szybkość odtwarzania filmu", "TBXItemSpeed",
     "Szybkość odtwarzania filmu", "»"},
    {"ImageZoom", "KVTrackBarZoom", -150, 150, 0, true, "Zoom (+/-)", "TBXZoom2", "Zoom", "⊕"},
    {"ImageMovieHeightRatio", "KVTrackBarMovieHeightRatio", 10, 190, 134, true,
     "Rozciągnięcie pionowe filmu (Ctrl+Strzałka w górę/Ctrl+Strzałka w dół)", "TBXMovieHeightRatio2",
     "Rozciągnięcie pionowe filmu", "↕"},
    {"ImageMovieElevation", "KVTrackBarMovieElevation", -251, 250, 0, true,
     "Podwyższenie filmu (Alt+UpArrow/DownArrow)", "TBXVerticalMoviePosition2", "Podwyższenie filmu", "⇕"},
    {"ImageMovieHorizonPos", "KVTrackBarMovieHorizonPos", -251, 250, 0, true,
     "Przesunięcie poziome filmu (Ctrl+Alt+ LeftArrow/RightArrow)", "TBXHorizontalMoviePosition2",
     "Przesunięcie poziome filmu", "⇔"},
    {"ImageFont", "KVTrackBarFont", 10, 72, 10, true, "Wielkość czcionki (Ctrl+PageDown/Ctrl+PageUp)", "TBXFontSize2",
     "Wielkość czcionki", "A"},
    {"ImageFontElevation", "KVTrackBarFontElevation", -350, 350, 0, true,
     "Podwyższenie napisów (Alt+PageDown/Alt+PageUp)", "TBXFontElevation2", "Podwyższenie napisów", "⇑"},
    {"ImageSubtitlesWidth", "KVTrackBarSubtitlesWidth", 50, 100, 50, true,
     "Szerokość napisów (Ctrl+Alt+PageDown/Ctrl+Alt+PageUp)", "TBXSubtitlesWidth2", "Szerokość napisów", "↔"},
};

// A flat button of the panel; `made` is a button of a kind of its own, else a plain one.
QToolButton* Button(QWidget* parent, const char* name, const QString& text, const QString& hint, QSize size,
                    QToolButton* made = nullptr)
{
    // A button passed in must already have its parent, since `parent` is used only for a plain one
    // made here.
    auto* button = made ? made : new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so using a button does not draw the hot keys
    // away from the window.
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(size);
    QFont font = button->font();
    // The glyph is sized from the button's height, with a floor of 7: a 14 pixel button gets a 12
    // pixel font, a 10 pixel one gets 8, and a 9 pixel one gets 7.
    font.setPixelSize(std::max(7, size.height() - 2));
    button->setFont(font);
    return button;
}

// A flat button whose word is placed by its letters: a line of the font is taller than
// the gap under a slider, so the letters (accents and descenders included) are centred in
// the button by their own height, and a smaller size is taken where even they would not
// fit. Nothing of the word is cut, whatever the language.
class WordToolButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QString word = LabelDisplayText(option.text);
        // The style gets an empty text, so it draws only the button's background and its hover or
        // pressed look; otherwise the word would appear twice, once where the style puts it and
        // once where this method does.
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        QFont font = this->font();
        QRect letters = QFontMetrics(font).tightBoundingRect(word);
        // Only the height is tested here; the width is seen to by FitCaptionedButtons. The loop
        // stops at 6 pixels, so from the 9 that WordButton sets it takes at most three steps.
        while (letters.height() > height() && font.pixelSize() > 6) {
            font.setPixelSize(font.pixelSize() - 1);
            letters = QFontMetrics(font).tightBoundingRect(word);
        }
        painter.setFont(font);
        painter.setPen(option.palette.color(QPalette::ButtonText));
        // The rectangle's top is measured from the baseline and is negative for letters above it,
        // so subtracting it moves the baseline down. In a button 9 high, letters 7 high with a top
        // of -7 give (9 - 7) / 2 + 7 = 8, and the letters fill rows 1 to 7.
        const int baseline = (height() - letters.height()) / 2 - letters.top();
        painter.drawText(QPoint((width() - QFontMetrics(font).horizontalAdvance(word)) / 2, baseline), word);
    }
};

// "Clr", "Save", "Fit (4)" and "16:9 (6)": a word in small Arial, in the panel's light
// colours like every other button (blue could hardly be seen on the dark panel).
QToolButton* WordButton(QWidget* parent, const char* name, const QString& text, const QString& hint, QSize size)
{
    QToolButton* button = Button(parent, name, text, hint, size, new WordToolButton(parent));
    QFont font(QStringLiteral("Arial"));
    // Replaces the size Button derived from the height. It must be a pixel size, because the
    // shrinking loop in paintEvent works on pixelSize, which is -1 for a font set in points.
    font.setPixelSize(9);
    button->setFont(font);
    return button;
}

// A reset button under a slider: a dot large enough to be seen on the dark panel.
QToolButton* ResetButton(QWidget* parent, const char* name, const QString& hint, QSize size)
{
    return Button(parent, name, QStringLiteral("•"), hint, size);
}

// Only the left edge, width and height given here last; PlaceSeparator sets the vertical place at
// each layout.
QFrame* Separator(QWidget* parent, const char* name)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(4, 0, 167, 2);
    bevel->lower(); // a word in the gap above it is drawn over it, never under it
    return bevel;
}

} // namespace

// Creates the widgets row by row, then the shared volume icons and the buttons, and connects the
// signals only after that. The order matters: ranges and starting positions are set while no
// handler is connected, so building the panel applies nothing to the movie. The widgets belong to
// their Qt parents, and the pointers kept here do not own them.
TFormControlPanelControls::TFormControlPanelControls(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormControlPanelControls"));
    setWindowTitle(QStringLiteral("Kontrolki"));
    // A provisional height; the layout at the end of the constructor replaces it with the one the
    // rows need.
    resize(ClientWidth, 283);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(1, 1, 185, 281);
    UseLightOnDark(this);
    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(4, 18, 175, 256); // 5,19 in the window

    SpeedButtonClose = Button(Panel1, "SpeedButtonClose", QStringLiteral("×"), QString(), {14, 14});
    SpeedButtonClose->move(4, 2);
    SpeedButtonPopupMenu = Button(Panel1, "SpeedButtonPopupMenu", QStringLiteral("▾"), QString(), {14, 14});
    SpeedButtonPopupMenu->move(27, 2);
    SpeedButtonClr = WordButton(Panel1, "SpeedButtonClr", QStringLiteral("Clr"), QStringLiteral("Clr"), {23, 12});
    SpeedButtonClr->move(125, 3);
    SpeedButtonSave = WordButton(Panel1, "SpeedButtonSave", QStringLiteral("Save"), QStringLiteral("Save"), {23, 12});
    SpeedButtonSave->move(155, 3);

    TBXPopupMenuVisibleTrackers = new QMenu(this);
    TBXPopupMenuVisibleTrackers->setObjectName(QStringLiteral("TBXPopupMenuVisibleTrackers"));
    for (int r = 0; r < RowCount; ++r) {
        const SliderSpec& sliderDef = Sliders[r];
        RowControls& row = rows_[r];
        row.icon = new QLabel(Panel2);
        row.icon->setObjectName(QLatin1String(sliderDef.icon));
        row.icon->setGeometry(4, 0, 14, 14);
        row.icon->setAlignment(Qt::AlignCenter);
        row.icon->setText(QString::fromUtf8(sliderDef.glyph));
        // Through the filter the panel can be dragged by a row's icon as well as by its
        // background; the volume icons are the exception, as they answer clicks.
        row.icon->installEventFilter(this);
        row.slider = new TKVTrackBar(Panel2);
        row.slider->setObjectName(QLatin1String(sliderDef.slider));
        row.slider->setMinValue(sliderDef.minimum);
        row.slider->setMaxValue(sliderDef.maximum);
        row.slider->setTrackerWidth(10);
        row.slider->setPos(sliderDef.position);
        row.slider->setAlwaysRaiseOnChangeEvent(sliderDef.alwaysRaise);
        row.slider->setToolTip(QString::fromUtf8(sliderDef.hint));
        row.slider->setGeometry(21, SliderTop, 150, SliderHeight);

        // Separators before the speed, picture and subtitle items.
        if (r == RowSpeed)
            TBXPopupMenuVisibleTrackers->addSeparator()->setObjectName(QStringLiteral("TBXN1"));
        else if (r == RowZoom)
            TBXPopupMenuVisibleTrackers->addSeparator();
        else if (r == RowFont)
            TBXPopupMenuVisibleTrackers->addSeparator()->setObjectName(QStringLiteral("TBXN2"));
        QAction* item = TBXPopupMenuVisibleTrackers->addAction(QString::fromUtf8(sliderDef.itemCaption));
        item->setObjectName(QLatin1String(sliderDef.item));
        item->setCheckable(true);
        item->setChecked(true);
        // The signal is triggered, which a user's choice sends and setChecked does not.
        // SetVisibleTrackers can therefore set the checks itself without calling back into this
        // handler.
        connect(item, &QAction::triggered, this, [this, item] { FontElevation2Click(item); });
        TBXVisible[r] = item;
    }
    // Second names for the widgets held in rows_: the layout goes through the array, while the
    // handlers and the host's side can use the names. Both must go on pointing to the same
    // objects.
    ImageVolume = rows_[RowVolume].icon;
    ImageBalance = rows_[RowBalance].icon;
    ImageSpeed = rows_[RowSpeed].icon;
    ImageZoom = rows_[RowZoom].icon;
    ImageMovieHeightRatio = rows_[RowMovieHeightRatio].icon;
    ImageMovieElevation = rows_[RowMovieElevation].icon;
    ImageMovieHorizonPos = rows_[RowMovieHorizonPos].icon;
    ImageFont = rows_[RowFont].icon;
    ImageFontElevation = rows_[RowFontElevation].icon;
    ImageSubtitlesWidth = rows_[RowSubtitlesWidth].icon;
    KVTrackBarVolume = rows_[RowVolume].slider;
    KVTrackBarBalance = rows_[RowBalance].slider;
    KVTrackBarSpeed = rows_[RowSpeed].slider;
    KVTrackBarZoom = rows_[RowZoom].slider;
    KVTrackBarMovieHeightRatio = rows_[RowMovieHeightRatio].slider;
    KVTrackBarMovieElevation = rows_[RowMovieElevation].slider;
    KVTrackBarMovieHorizonPos = rows_[RowMovieHorizonPos].slider;
    KVTrackBarFont = rows_[RowFont].slider;
    KVTrackBarFontElevation = rows_[RowFontElevation].slider;
    KVTrackBarSubtitlesWidth = rows_[RowSubtitlesWidth].slider;

    ImageVolumeMute = new QLabel(Panel2);
    ImageVolumeMute->setObjectName(QStringLiteral("ImageVolumeMute"));
    ImageVolumeMS = new QLabel(Panel2);
    ImageVolumeMS->setObjectName(QStringLiteral("ImageVolumeMS"));
    // The three volume icons lie on one place; a click on them toggles mute.
    for (QLabel* icon : {ImageVolume, ImageVolumeMute, ImageVolumeMS}) {
        // All three take the first icon's geometry, and UpdateVolumeIcons shows one of them at a
        // time. Installing the filter again on ImageVolume does no harm, since Qt moves a filter
        // already installed instead of calling it twice.
        icon->setGeometry(ImageVolume->geometry());
        icon->installEventFilter(this);
    }
    ImageVolume->setText(QStringLiteral("♪"));
    ImageVolumeMS->setText(QStringLiteral("♫"));
    ImageVolumeMute->setText(QStringLiteral("×"));
    // Overrides the table's upper limit of 100: the volume slider ends at 0, which is full volume,
    // and goes down from there.
    KVTrackBarVolume->setMaxValue(0);

    const QSize reset(12, 10);
    // The worded buttons fill the gap between their slider and the next row's.
    const QSize wide(20, WordGapHeight);
    SpeedButtonBalanceCenter = ResetButton(Panel2, "SpeedButtonBalanceCenter", QStringLiteral("0"), reset);
    SpeedButtonSpeedCenter =
        ResetButton(Panel2, "SpeedButtonSpeedCenter", QStringLiteral("100% (Shift+Down Arrow)"), reset);
    SpeedButtonZoom0 = ResetButton(Panel2, "SpeedButtonZoom0", QStringLiteral("100%"), {12, 9});
    SpeedButtonFit = WordButton(Panel2, "SpeedButtonFit", QStringLiteral("Fit"), QStringLiteral("Fit (4)"), wide);
    SpeedButtonMovieHeightRatio1 = ResetButton(Panel2, "SpeedButtonMovieHeightRatio1", QStringLiteral("100%"), reset);
    SpeedButton16_9 = WordButton(Panel2, "SpeedButton16_9", QStringLiteral("16:9"), QStringLiteral("16:9 (6)"), wide);
    SpeedButtonMovieElevationCenter =
        ResetButton(Panel2, "SpeedButtonMovieElevationCenter", QStringLiteral("0"), reset);
    SpeedButtonMovieHorizonPosCenter =
        ResetButton(Panel2, "SpeedButtonMovieHorizonPosCenter", QStringLiteral("0"), reset);
    SpeedButtonFontElevation0 = ResetButton(Panel2, "SpeedButtonFontElevation0", QStringLiteral("0"), reset);
    // The place in the array decides the layout: index 0 is the reset button and index 1 the
    // worded one that PlaceRow puts to its left. Rows without an entry, such as volume and font
    // size, get no button.
    rows_[RowBalance].buttons[0] = SpeedButtonBalanceCenter;
    rows_[RowSpeed].buttons[0] = SpeedButtonSpeedCenter;
    rows_[RowZoom].buttons[0] = SpeedButtonZoom0;
    rows_[RowZoom].buttons[1] = SpeedButtonFit;
    rows_[RowMovieHeightRatio].buttons[0] = SpeedButtonMovieHeightRatio1;
    rows_[RowMovieHeightRatio].buttons[1] = SpeedButton16_9;
    rows_[RowMovieElevation].buttons[0] = SpeedButtonMovieElevationCenter;
    rows_[RowMovieHorizonPos].buttons[0] = SpeedButtonMovieHorizonPosCenter;
    rows_[RowFontElevation].buttons[0] = SpeedButtonFontElevation0;

    Bevel1 = Separator(Panel2, "Bevel1");
    Bevel3 = Separator(Panel2, "Bevel3");
    Bevel2 = Separator(Panel2, "Bevel2");

    using Self = TFormControlPanelControls;
    // Connected only now, after the starting positions and the volume limit have been set, so none
    // of those calls reaches the host.
    const std::pair<TKVTrackBar*, void (Self::*)()> handlers[] = {
        {KVTrackBarVolume, &Self::KVTrackBarVolumePositionChange},
        {KVTrackBarBalance, &Self::KVTrackBarBalancePositionChange},
        {KVTrackBarSpeed, &Self::KVTrackBarSpeedPositionChange},
        {KVTrackBarZoom, &Self::KVTrackBarZoomPositionChange},
        {KVTrackBarMovieHeightRatio, &Self::KVTrackBarMovieHeightRatioPositionChange},
        {KVTrackBarMovieElevation, &Self::KVTrackBarMovieElevationPositionChange},
        {KVTrackBarMovieHorizonPos, &Self::KVTrackBarMovieHorizonPosPositionChange},
        {KVTrackBarFont, &Self::KVTrackBarFontPositionChange},
        {KVTrackBarFontElevation, &Self::KVTrackBarFontElevationPositionChange},
        {KVTrackBarSubtitlesWidth, &Self::KVTrackBarSubtitlesWidthPositionChange},
    };
    for (const auto& [slider, handler] : handlers)
        connect(slider, &TKVTrackBar::OnPositionChange, this, handler);
    const std::pair<QToolButton*, void (Self::*)()> clicks[] = {
        {SpeedButtonBalanceCenter, &Self::SpeedButtonBalanceCenterClick},
        {SpeedButtonSpeedCenter, &Self::SpeedButtonSpeedCenterClick},
        {SpeedButtonZoom0, &Self::SpeedButtonZoom0Click},
        {SpeedButtonFit, &Self::SpeedButtonFitClick},
        {SpeedButtonMovieHeightRatio1, &Self::SpeedButtonMovieHeightRatio1Click},
        {SpeedButton16_9, &Self::SpeedButton16_9Click},
        {SpeedButtonMovieElevationCenter, &Self::SpeedButtonMovieElevationCenterClick},
        {SpeedButtonMovieHorizonPosCenter, &Self::SpeedButtonMovieHorizonPosCenterClick},
        {SpeedButtonFontElevation0, &Self::SpeedButtonFontElevation0Click},
        {SpeedButtonClr, &Self::SpeedButtonClrClick},
        {SpeedButtonSave, &Self::SpeedButtonSaveClick},
        {SpeedButtonClose, &Self::SpeedButtonCloseClick},
        {SpeedButtonPopupMenu, &Self::SpeedButtonPopupMenuClick},
    };
    for (const auto& [button, click] : clicks)
        connect(button, &QToolButton::clicked, this, click);

    // Both panels need the filter and the menu because Panel2 covers most of Panel1. The requested
    // point is in the coordinates of the panel that was clicked, so that same panel has to map it
    // to the screen.
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2)}) {
        w->installEventFilter(this);
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](QPoint at) { TBXPopupMenuVisibleTrackers->popup(w->mapToGlobal(at)); });
    }

    // The first layout, with every row shown: ten rows and three separators take 5 + 10 * 21 + 3 *
    // 6 = 233 pixels, and the window becomes 233 + 33 = 266 high.
    std::array<bool, RowCount> all;
    all.fill(true);
    SetVisibleTrackers(all);
}

// --- Layout ---------------------------------------------------------------------------

void TFormControlPanelControls::PlaceRow(const RowControls& row, bool shown, int& y)
{
    // Visibility is set before the early return, so a hidden row loses its icon, slider and
    // buttons but leaves `y` alone, and the next row takes its place.
    row.icon->setVisible(shown);
    row.slider->setVisible(shown);
    for (QToolButton* button : row.buttons)
        if (button)
            button->setVisible(shown);
    if (!shown)
        return;
    row.icon->move(row.icon->x(), y);
    row.slider->move(row.slider->x(), y + SliderTop);
    // One reset button at 90; a pair puts the worded one left of 102, in the gap under the
    // slider, and the reset at 112.
    if (row.buttons[1]) {
        // Measured from the button's current width, so its right edge stays at 102 after
        // FitCaptionedButtons has widened it: a width of 20 starts at 82, one of 26 at 76.
        row.buttons[1]->move(102 - row.buttons[1]->width(), y + WordGapTop);
        row.buttons[0]->move(112, y + 12);
    } else if (row.buttons[0]) {
        row.buttons[0]->move(90, y + 12);
    }
    y += RowHeight;
}

// Works like PlaceRow: a hidden separator takes no room, and a shown one moves `y` on by its 6
// pixels.
void TFormControlPanelControls::PlaceSeparator(QFrame* bevel, bool shown, int& y)
{
    bevel->setVisible(shown);
    if (!shown)
        return;
    bevel->move(bevel->x(), y);
    y += SeparatorHeight;
}

// Makes the menu checks equal to `v`, then lays out all rows from the top, so it can be called
// again with any combination, even with no row at all. The checks have to be set first because
// UpdateVolumeIcons reads the volume row's check.
void TFormControlPanelControls::SetVisibleTrackers(const std::array<bool, RowCount>& v)
{
    for (int r = 0; r < RowCount; ++r)
        TBXVisible[r]->setChecked(v[r]);
    int y = FirstRowTop;
    // The earlier value is kept and put back at the end instead of simply clearing the flag: a
    // caller may have set it already and still need it after this returns.
    const bool ignoring = host_ && host_->ignoreSliderEvents();
    if (host_)
        host_->setIgnoreSliderEvents(true);
    // Brings back the stored mute state without toggling it. It comes before the icons are chosen
    // below, as they depend on what the host then reports as muted.
    if (v[RowVolume] && host_)
        host_->applyMute(false);

    // True when at least one row from `from` to `to`, both included, is shown. It relies on the
    // Row constants running in the order in which the rows are displayed.
    const auto any = [&v](int from, int to) {
        for (int r = from; r <= to; ++r)
            if (v[r])
                return true;
        return false;
    };
    PlaceRow(rows_[RowVolume], v[RowVolume], y);
    PlaceRow(rows_[RowBalance], v[RowBalance], y);
    // A separator appears only with a row shown in the group above it and one somewhere below, so
    // none ends up at the edge or next to another. With only volume and font size shown, volume
    // starts at 5, Bevel1 lies at 26, the font row starts at 32 and the window is 53 + 33 = 86
    // high.
    PlaceSeparator(Bevel1, any(RowVolume, RowBalance) && any(RowSpeed, RowSubtitlesWidth), y);
    PlaceRow(rows_[RowSpeed], v[RowSpeed], y);
    PlaceSeparator(Bevel3, v[RowSpeed] && any(RowZoom, RowSubtitlesWidth), y);
    for (int r : {RowZoom, RowMovieHeightRatio, RowMovieElevation, RowMovieHorizonPos})
        PlaceRow(rows_[r], v[r], y);
    PlaceSeparator(Bevel2, any(RowZoom, RowMovieHorizonPos) && any(RowFont, RowSubtitlesWidth), y);
    for (int r : {RowFont, RowFontElevation, RowSubtitlesWidth})
        PlaceRow(rows_[r], v[r], y);

    // These two are not part of the row, so PlaceRow moves only ImageVolume and they have to be
    // brought after it. PlaceRow also made ImageVolume visible, which UpdateVolumeIcons corrects
    // when another icon is due.
    ImageVolumeMute->move(ImageVolume->pos());
    ImageVolumeMS->move(ImageVolume->pos());
    if (v[RowVolume])
        UpdateVolumeIcons(host_ && host_->muted(), host_ && host_->movieHasStreams());
    else
        for (QLabel* icon : {ImageVolume, ImageVolumeMS, ImageVolumeMute})
            icon->setVisible(false);

    // The 33 pixels are the window's edge of 2, the 25 by which Panel2 is lower than Panel1, and 6
    // left free under the last row. With every row hidden, `y` stays 5 and the height is 38.
    resize(width(), y + 33);
    if (host_)
        host_->setIgnoreSliderEvents(ignoring);
}

// The menu checks are the record of which rows are shown; the widgets' own visibility would not
// do, since Qt reports a child as not visible while its window is hidden.
std::array<bool, TFormControlPanelControls::RowCount> TFormControlPanelControls::VisibleTrackers() const
{
    std::array<bool, RowCount> v{};
    for (int r = 0; r < RowCount; ++r)
        v[r] = TBXVisible[r]->isChecked();
    return v;
}

// Shows exactly one of the three icons: the muted one goes before the other two, and `streams`
// decides between those. While the volume row is hidden it returns at once, so a change of mute or
// movie cannot bring an icon back into the closed-up layout.
void TFormControlPanelControls::UpdateVolumeIcons(bool muted, bool streams)
{
    if (!TBXVisible[RowVolume]->isChecked())
        return;
    ImageVolume->setVisible(!muted && !streams);
    ImageVolumeMS->setVisible(!muted && streams);
    ImageVolumeMute->setVisible(muted);
}

void TFormControlPanelControls::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The panels follow the window on all four sides.
    Panel1->setGeometry(1, 1, width() - 2, height() - 2);
    // A window of 187 by 266 gives Panel1 185 by 264 and Panel2 175 by 239. The 10 and the 25
    // belong with the layout's height sum, so a change here needs one there.
    Panel2->setGeometry(4, 18, Panel1->width() - 10, Panel1->height() - 25);
}

void TFormControlPanelControls::FontElevation2Click(QAction* item)
{
    if (!item)
        return;
    // The item has already inverted its own check.
    SetVisibleTrackers(VisibleTrackers());
}

// --- Stored values ----------------------------------------------------------------------

void TFormControlPanelControls::SetSliderPositions(int movieElevation, int fontSize, int movieHeightRatio,
                                                   int fontElevation, int movieHorizontalPosition,
                                                   int subtitlesWidth)
{
    // All six sliders raise their change event when set from code, so with the ignore flag clear
    // each value is applied in turn. A caller that only wants to show the values must set the flag
    // first.
    KVTrackBarMovieElevation->setPos(movieElevation);
    KVTrackBarFont->setPos(fontSize);
    KVTrackBarMovieHeightRatio->setPos(movieHeightRatio);
    KVTrackBarFontElevation->setPos(fontElevation);
    KVTrackBarMovieHorizonPos->setPos(movieHorizontalPosition);
    KVTrackBarSubtitlesWidth->setPos(subtitlesWidth);
}

void TFormControlPanelControls::SetZoomPosition(int zoom)
{
    KVTrackBarZoom->setPos(zoom); // raises the change event, which applies it
}

// --- Change handlers --------------------------------------------------------------------

#define SLIDER_HANDLER(handler, call)                                                                                 \
    void TFormControlPanelControls::handler()                                                                         \
    {                                                                                                                 \
        if (host_ && !host_->ignoreSliderEvents())                                                                    \
            host_->call;                                                                                              \
    }
// Each handler passes on no position; the host reads it from the slider. The font row hands over
// the slider itself because the same host method also serves the subtitle elevation.
SLIDER_HANDLER(KVTrackBarVolumePositionChange, applyVolumeSlider())
SLIDER_HANDLER(KVTrackBarBalancePositionChange, applyBalanceSlider())
SLIDER_HANDLER(KVTrackBarSpeedPositionChange, applySpeed())
SLIDER_HANDLER(KVTrackBarZoomPositionChange, applyZoom())
SLIDER_HANDLER(KVTrackBarMovieHeightRatioPositionChange, applyHeightRatio())
SLIDER_HANDLER(KVTrackBarMovieElevationPositionChange, applyMovieElevation())
SLIDER_HANDLER(KVTrackBarMovieHorizonPosPositionChange, applyMovieShift())
SLIDER_HANDLER(KVTrackBarFontPositionChange, applyFontSlider(KVTrackBarFont))
SLIDER_HANDLER(KVTrackBarSubtitlesWidthPositionChange, applySubtitleWidth())
#undef SLIDER_HANDLER

void TFormControlPanelControls::KVTrackBarFontElevationPositionChange()
{
    if (!host_ || host_->ignoreSliderEvents())
        return;
    // Shares the host method with the font size, and the slider passed tells the two apart. The
    // handler is written out because it also repaints the slider afterwards.
    host_->applyFontSlider(KVTrackBarFontElevation);
    KVTrackBarFontElevation->update();
}

// --- Buttons ----------------------------------------------------------------------------

void TFormControlPanelControls::SpeedButtonBalanceCenterClick()
{
    // The balance slider does not raise its event when set from code, so the value goes to the
    // host directly instead of through setPos.
    if (host_)
        host_->setBalance(0);
}

void TFormControlPanelControls::SpeedButtonSpeedCenterClick()
{
    // The speed slider is not one that applies a position set from code, so the handler is called
    // by hand; without that call the slider would move and the speed stay as it was.
    KVTrackBarSpeed->setPos(1000);
    KVTrackBarSpeedPositionChange();
}

// For these five resets setPos is enough, as their rows have alwaysRaise set and the change
// handler does the rest. Neutral is 0 for zoom and the positions but 100 for the height ratio,
// which counts in percent.
void TFormControlPanelControls::SpeedButtonZoom0Click() { KVTrackBarZoom->setPos(0); }
void TFormControlPanelControls::SpeedButtonMovieHeightRatio1Click() { KVTrackBarMovieHeightRatio->setPos(100); }
void TFormControlPanelControls::SpeedButtonMovieElevationCenterClick() { KVTrackBarMovieElevation->setPos(0); }
void TFormControlPanelControls::SpeedButtonMovieHorizonPosCenterClick() { KVTrackBarMovieHorizonPos->setPos(0); }
void TFormControlPanelControls::SpeedButtonFontElevation0Click() { KVTrackBarFontElevation->setPos(0); }

void TFormControlPanelControls::SpeedButtonFitClick()
{
    if (host_)
        host_->fitToPicture();
}

void TFormControlPanelControls::SpeedButton16_9Click()
{
    if (host_)
        host_->set16To9();
}

void TFormControlPanelControls::SpeedButtonClrClick()
{
    if (host_)
        host_->removeTransformations();
}

void TFormControlPanelControls::SpeedButtonSaveClick()
{
    if (host_)
        host_->saveVideoSettingsAsDefault();
}

void TFormControlPanelControls::SpeedButtonCloseClick()
{
    // The item on the main panel decides whether this window is shown along with it, so hiding
    // alone would let it return at the next showing.
    if (host_)
        host_->uncheckSlidersItem();
    hide();
}

void TFormControlPanelControls::SpeedButtonPopupMenuClick()
{
    // The menu opens at the button's lower left corner, in screen coordinates as popup expects.
    const QPoint origin = SpeedButtonPopupMenu->mapToGlobal(QPoint(0, SpeedButtonPopupMenu->height()));
    TBXPopupMenuVisibleTrackers->popup(origin);
}

void TFormControlPanelControls::ImageVolumeMouseUp(Qt::MouseButton button)
{
    // True asks for a toggle, unlike the silent restoring in SetVisibleTrackers. Other buttons do
    // nothing here, which leaves the right one free for the stream menu.
    if (button == Qt::LeftButton && host_)
        host_->applyMute(true);
}

// --- Showing, hiding, dragging ------------------------------------------------------------

void TFormControlPanelControls::KeepOnMonitor()
{
    // The window is held back only while it is visible, in full screen and not blocked; a blocked
    // panel may be put anywhere.
    if (!host_ || host_->controlPanelBlocked() || !isVisible() || !host_->fullScreen())
        return;
    // frameGeometry goes with move, since both count the window's frame; geometry would leave it
    // out.
    move(KeepPanelOnMonitor(frameGeometry(), host_->monitorRect()));
}

// Runs one full show and hide so that sizes and captions are settled before the window is first
// seen. PreShowing keeps showEvent and hideEvent from counting the panel, so it has to be set
// before show and cleared only after hide. The vertical place and the attribute get their earlier
// values back.
void TFormControlPanelControls::PreShow()
{
    PreShowing = true;
    const int top = y();
    move(x(), -5000);
    // Laid out as a showing lays it out, without the window reaching the display, where a
    // window manager could put it on the screen for a moment.
    const bool offDisplay = testAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, offDisplay);
    move(x(), top);
    PreShowing = false;
}

void TFormControlPanelControls::setVisible(bool visible)
{
    // A slider sized for the first time sets its position again, which would apply every
    // picture and subtitle value anew.
    const bool ignoring = host_ && host_->ignoreSliderEvents();
    // show and hide both come through here, those in PreShow included, so the flag covers each of
    // them. Qt delivers the resize and show events inside the call below, which is why the flag is
    // restored only after it.
    if (host_)
        host_->setIgnoreSliderEvents(true);
    QWidget::setVisible(visible);
    if (host_)
        host_->setIgnoreSliderEvents(ignoring);
}

void TFormControlPanelControls::FitCaptionedButtons()
{
    for (QToolButton* button : {SpeedButtonFit, SpeedButton16_9, SpeedButtonClr, SpeedButtonSave}) {
        const QRect place = button->geometry();
        // The first width is stored once and later showings compare with that, not with the
        // current width. A button widened for a long caption can thus become narrow again when the
        // caption gets shorter.
        if (!button->property("designWidth").isValid())
            button->setProperty("designWidth", place.width());
        // The ampersand that marks a shortcut letter is left out of the measured text, and 4
        // pixels are added as a margin. The button's own text is not touched, because text()
        // returns a copy.
        const int width = std::max(button->property("designWidth").toInt(),
                                   button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) + 4);
        // Grows to the left and keeps the right edge: a button at 82 with a width of 20 ends at
        // 102, and with a width of 26 it moves to 76.
        button->setGeometry(place.right() + 1 - width, place.y(), width, place.height());
    }
    // The two top buttons side by side, with their gap, ending where the save button ends.
    SpeedButtonClr->move(SpeedButtonSave->x() - 7 - SpeedButtonClr->width(), SpeedButtonClr->y());
}

void TFormControlPanelControls::showEvent(QShowEvent* event)
{
    // Done at every showing, PreShow's included, because captions and fonts may have changed since
    // the last one.
    FitCaptionedButtons();
    QWidget::showEvent(event);
    if (PreShowing || !host_)
        return;
    // The host keeps the number of visible panels, and hideEvent takes this one off again. It
    // comes after the check above so that a pre-showing is left out of the count.
    host_->countVisiblePanel(+1);
    KeepOnMonitor();
    ShowAboveOwner(*this);
}

void TFormControlPanelControls::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!PreShowing && host_ && !event->spontaneous())
        host_->countVisiblePanel(-1);
}

void TFormControlPanelControls::keyPressEvent(QKeyEvent* event)
{
    if (host_)
        host_->hotKey(event);
}

void TFormControlPanelControls::wheelEvent(QWheelEvent* event)
{
    if (host_)
        host_->mouseWheel(WheelTurnOf(*event));
}

bool TFormControlPanelControls::eventFilter(QObject* watched, QEvent* event)
{
    const bool volumeIcon = watched == ImageVolume || watched == ImageVolumeMute || watched == ImageVolumeMS;
    // Null for anything that is not a mouse event, so the code below can let paint, resize and
    // other events through.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (volumeIcon) {
        if (event->type() == QEvent::MouseButtonRelease && mouse) {
            // The event ends here whichever button was released; the called method reacts to the
            // left one alone.
            ImageVolumeMouseUp(mouse->button());
            return true;
        }
        // Only the icon for a movie with several streams offers this menu, and only if the host
        // has one; in other cases the event goes on its usual way.
        if (event->type() == QEvent::ContextMenu && watched == ImageVolumeMS && host_ && host_->audioStreamMenu()) {
            host_->audioStreamMenu()->popup(QCursor::pos());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (!mouse || !host_)
        return QWidget::eventFilter(watched, event);
    const QPoint point = mouse->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Cleared at every press, so pressing another button ends a drag instead of carrying it
        // on. Moves count only after a left press has given the host its starting point.
        dragging_ = false;
        if (mouse->button() == Qt::LeftButton) {
            host_->beginMove(point);
            dragging_ = true;
        }
        return true;
    case QEvent::MouseMove:
        // The held button is tested along with the flag, so the window does not follow the pointer
        // once the left button is up, even if the flag is still set.
        if (dragging_ && (mouse->buttons() & Qt::LeftButton))
            host_->moveWindow(this, point);
        return true;
    case QEvent::MouseButtonRelease:
        // endMove is called only for a drag that beginMove opened; the release of another button
        // alone does not reach the host.
        if (dragging_)
            host_->endMove(this);
        dragging_ = false;
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
