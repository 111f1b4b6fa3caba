// The time display.
#include "playback/formfsprogress.h"

#include "playback/formcontrolpanel.h"
#include "playback/overlayhost.h"
#include "settings/tini.h"
#include "platform/virtualkeys.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>

// Shows elapsed time, duration and a progress bar as one widget that floats over the player and
// can be dragged. Font size and place are kept as numbers independent of the player's size and
// turned into points and pixels from the player's width, so they must be applied again when that
// width changes. A font change sizes the labels first, derives the bar from them, then goes
// through the layout, which stacks text and bar, sets the widget's size and pulls it back inside
// the player. Hiding is done by giving the widget zero width. Keys and wheel turns are passed to
// the host, and without a host or settings object the methods fall back to the parent's rectangle
// and fixed defaults.
TFormFSProgress* FormFSProgress = nullptr;

// Scales the position to the frame and adds one pixel, so a position of zero still shows a sliver.
// With a frame of 148, position 50 of 100 gives 149 * 0.5 + 1 = 75.5, cut to 75. At the full
// length the result is two pixels wider than the frame, and the parent widget clips the excess.
int ProgressFillWidth(int frameWidth, double position, double length)
{
    // A length of zero would divide by zero, so it counts as no progress.
    if (length == 0)
        return 0;
    const double width = (frameWidth + 1) * position / length + 1;
    if (!(width > 0)) // negative positions or lengths, and NaN
        return 0;
    // The cap comes before the conversion because turning a double too large for int into one is
    // undefined, as with a huge position over a tiny length.
    return int(std::min(std::trunc(width), 1e6));
}

// Turns the nominal menu size into the point size drawn. The factors are 1/1024 in full screen and
// 1/800 in a window, so the nominal size holds at those player widths. Size 10 on a full-screen
// player 1920 wide gives 18.75, cut to 18. The floor of 6 also covers a player of zero width.
int ProgressPointSize(int fontSize, int playerWidth, bool fullScreen)
{
    const double scale = fullScreen ? 0.0009765625 : 0.00125;
    return std::max(6, int(std::trunc(fontSize * playerWidth * scale)));
}

// Keeps the bar a little lower than the text: 10 points give 7 pixels, 11 also give 7, and 12 give
// 8. With the floor of 6 points from ProgressPointSize the result is at least 3.
int ProgressBarHeight(int pointSize)
{
    return pointSize <= 10 ? pointSize - 3 : pointSize - 4;
}

namespace {

const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
constexpr int FontSizes[7] = {8, 10, 12, 14, 16, 18, 20};

// A panel of the bar: filled with its colour, or with only a one-pixel edge of it when
// its inside is see-through.
class BarPanel final : public QWidget {
public:
    BarPanel(QWidget* parent, const char* name, QColor color, bool edgeOnly)
        : QWidget(parent)
        , color_(color)
        , edgeOnly_(edgeOnly)
    {
        setObjectName(QLatin1String(name));
        // Mouse events fall through to the form beneath, so a drag or double click that begins on
        // the bar works as it does on the background.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!edgeOnly_) {
            painter.fillRect(rect(), color_);
            return;
        }
        painter.setPen(color_);
        // With a one-pixel pen drawRect paints one pixel beyond the given width and height, so the
        // rectangle is shrunk to keep the right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor color_;
    bool edgeOnly_;
};

// Builds one text label, owned by its parent. The time is drawn by a silver label over black
// copies shifted by one pixel, and siblings created later lie on top, so the order of the calls in
// the constructor decides what covers what.
QLabel* TimeLabel(QWidget* parent, const char* name, const QString& text, QPoint place, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    font.setPointSize(10);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

TFormFSProgress::TFormFSProgress(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormFSProgress"));
    setWindowTitle(QStringLiteral("FormFSProgress"));
    setCursor(Qt::SizeAllCursor);

    // The outline copies lie beneath their text.
    const QString zero = QStringLiteral("0:00:00");
    const QString slash = QStringLiteral("/");
    LabelC1 = TimeLabel(this, "LabelC1", zero, {1, -1}, Qt::black);
    LabelC2 = TimeLabel(this, "LabelC2", zero, {1, -3}, Qt::black);
    LabelC3 = TimeLabel(this, "LabelC3", zero, {2, -2}, Qt::black);
    LabelC4 = TimeLabel(this, "LabelC4", zero, {0, -2}, Qt::black);
    LabelS1 = TimeLabel(this, "LabelS1", slash, {50, -2}, Qt::black);
    LabelS2 = TimeLabel(this, "LabelS2", slash, {51, -1}, Qt::black);
    LabelD1 = TimeLabel(this, "LabelD1", zero, {58, -1}, Qt::black);
    LabelD2 = TimeLabel(this, "LabelD2", zero, {58, -3}, Qt::black);
    LabelD3 = TimeLabel(this, "LabelD3", zero, {59, -2}, Qt::black);
    LabelD4 = TimeLabel(this, "LabelD4", zero, {57, -2}, Qt::black);
    LabelCurrent = TimeLabel(this, "LabelCurrent", zero, {1, -2}, Silver);
    LabelSlash = TimeLabel(this, "LabelSlash", slash, {51, -2}, Silver);
    LabelDuration = TimeLabel(this, "LabelDuration", zero, {58, -2}, Silver);

    PanelProgress = new BarPanel(this, "PanelProgress", Silver, true);
    PanelProgress->setGeometry(0, 38, 150, 47);
    PanelProgressOwner = new BarPanel(PanelProgress, "PanelProgressOwner", Qt::black, true);
    PanelProgressOwnerOverlay = new QWidget(PanelProgressOwner); // see-through
    PanelProgressOwnerOverlay->setObjectName(QStringLiteral("PanelProgressOwnerOverlay"));
    PanelProgressOwnerOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    PanelProgressTrack = new BarPanel(PanelProgressOwner, "PanelProgressTrack", Grey, false);
    PanelProgressRighth = new BarPanel(PanelProgressTrack, "PanelProgressRighth", Qt::black, false);

    TBXPopupMenuWielkoscCzcionki = new QMenu(this);
    TBXPopupMenuWielkoscCzcionki->setObjectName(QStringLiteral("TBXPopupMenuWielkoscCzcionki"));
    TBXProgressBar1 = TBXPopupMenuWielkoscCzcionki->addAction(QStringLiteral("Zmień pasek postępu"));
    TBXProgressBar1->setObjectName(QStringLiteral("TBXProgressBar1"));
    TBXProgressBar1->setShortcut(QKeySequence(Qt::Key_T));
    TBXProgressBar1->setShortcutContext(Qt::WidgetShortcut); // shown only: the key comes through the dispatcher
    connect(TBXProgressBar1, &QAction::triggered, this, [this] {
        // The menu item acts by sending the host the same T key press a user would type, so both
        // routes end in one handler.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
        if (host_)
            host_->hotKey(&key);
    });
    TBXPopupMenuWielkoscCzcionki->addSeparator();
    auto* sizes = new QActionGroup(this);
    for (int i = 0; i < 7; ++i) {
        QAction* item = TBXPopupMenuWielkoscCzcionki->addAction(
            QStringLiteral("Czcionka: %1").arg(FontSizes[i]));
        item->setObjectName(QStringLiteral("TBXCzcionka%1").arg(FontSizes[i]));
        item->setCheckable(true);
        sizes->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { SetFontSize(FontSizes[i]); });
        TBXCzcionka[i] = item;
    }
    TBXCzcionka[0]->setChecked(true);
    TBXPopupMenuWielkoscCzcionki->addSeparator();
    auto* direction = new QActionGroup(this);
    TBXCzaswprzd1 = TBXPopupMenuWielkoscCzcionki->addAction(QStringLiteral("Czas w przód"));
    TBXCzaswprzd1->setObjectName(QStringLiteral("TBXCzaswprzd1"));
    TBXCzaswstecz1 = TBXPopupMenuWielkoscCzcionki->addAction(QStringLiteral("Czas wstecz"));
    TBXCzaswstecz1->setObjectName(QStringLiteral("TBXCzaswstecz1"));
    for (QAction* item : {TBXCzaswprzd1, TBXCzaswstecz1}) {
        item->setCheckable(true);
        direction->addAction(item);
    }
    TBXCzaswprzd1->setChecked(true);
    connect(TBXCzaswprzd1, &QAction::triggered, this, [this] { SetTimeMode(1); });
    connect(TBXCzaswstecz1, &QAction::triggered, this, [this] { SetTimeMode(2); });

    // This call lays out the row and the bar but ends by showing the display, so the hiding has to
    // come after it.
    SetLabelFontSize(10);
    SetDisplayVisible(false);
    resize(0, height());
}

// The area the display may occupy, in the parent's coordinates. Every conversion between stored
// positions and pixels starts from it.
QRect TFormFSProgress::PlayerRect() const
{
    if (host_)
        return host_->playerFrame().player;
    return parentWidget() ? parentWidget()->rect() : QRect();
}

int TFormFSProgress::UsableHeight() const
{
    return host_ ? host_->logoOrVideoHeight() : PlayerRect().height();
}

bool TFormFSProgress::FullScreen() const
{
    return host_ && host_->fullScreen();
}

// The text and its outline copies must change together, or the old digits would show through as a
// black shadow.
void TFormFSProgress::SetCurrentText(const QString& text)
{
    for (QLabel* label : {LabelCurrent, LabelC1, LabelC2, LabelC3, LabelC4}) {
        label->setText(text);
        label->adjustSize();
    }
}

void TFormFSProgress::SetDurationText(const QString& text)
{
    for (QLabel* label : {LabelDuration, LabelD1, LabelD2, LabelD3, LabelD4}) {
        label->setText(text);
        label->adjustSize();
    }
}

// The fill is resized first because the one-pixel mark is placed at its new right end. An empty
// fill puts the mark at 0 instead of -1.
void TFormFSProgress::SetProgress(QWidget* fill, const QWidget* frame, double position, double length)
{
    fill->resize(ProgressFillWidth(frame->width(), position, length), fill->height());
    PanelProgressRighth->setGeometry(std::max(0, PanelProgressTrack->width() - 1), 0, 1,
                                     PanelProgressTrack->height());
}

void TFormFSProgress::SetProgress(double position, double length)
{
    SetProgress(PanelProgressTrack, PanelProgressOwner, position, length);
    update();
}

// Showing takes the width from the bar panel, even in a layout where the bar itself is hidden,
// since that panel is as wide as the text row. The height is left alone, and the control panel's
// menu item, if found, follows the state.
void TFormFSProgress::SetDisplayVisible(bool shown)
{
    resize(shown ? PanelProgress->width() : 0, height());
    if (FormControlPanel)
        if (auto* item = FormControlPanel->findChild<QAction*>(QStringLiteral("TBXItemProgress")))
            item->setChecked(shown);
}

// Moves the text row without touching x. The silver text sits at top - 2, and the copies above and
// below it at top - 3 and top - 1, while those shifted sideways share its height. The same
// one-pixel offsets must hold here and in SetLabelFontSize for the outline to stay even.
void TFormFSProgress::PlaceLabelsVertically(int top)
{
    for (QLabel* label : {LabelCurrent, LabelDuration, LabelSlash, LabelC3, LabelC4, LabelD3, LabelD4, LabelS1})
        label->move(label->x(), top - 2);
    for (QLabel* label : {LabelC1, LabelD1, LabelS2})
        label->move(label->x(), top - 1);
    for (QLabel* label : {LabelC2, LabelD2})
        label->move(label->x(), top - 3);
}

// Stacks text and bar for the chosen layout. It reads the current label and bar heights, so after
// a font change it must run again.
void TFormFSProgress::SetLayout(int n)
{
    Layout = n;
    // A negative number is remembered but leaves the widgets as they are.
    if (n < 0)
        return;
    const QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels)
        label->setVisible(n != BarOnly);
    PanelProgress->setVisible(n != TimeOnly);
    const int h = LabelCurrent->height();
    const int bar = PanelProgress->height();
    switch (n) {
    case TimeAboveBar:
        PlaceLabelsVertically(0);
        PanelProgress->move(PanelProgress->x(), h - 1);
        resize(width(), bar + h + 1);
        break;
    case BarAboveTime:
        PlaceLabelsVertically(bar + 2);
        PanelProgress->move(PanelProgress->x(), 0);
        resize(width(), bar + h + 1);
        break;
    case BarOnly:
        PanelProgress->move(PanelProgress->x(), 0);
        resize(width(), bar + 2);
        break;
    case TimeOnly:
        PlaceLabelsVertically(0);
        resize(width(), h - 1);
        break;
    default:
        break;
    }
    // The width is set only now, and the final size must be known before the display can be kept
    // inside the player.
    SetDisplayVisible(n != Hidden);
    KeepInsidePlayer();
}

// Sets the font and rebuilds the row from left to right: the slash starts where the current time
// ends, and the duration where the slash ends. The argument is used as a point size despite its
// name. Since it ends by showing the display, a caller that wants it hidden must apply the layout
// or hide it afterwards.
void TFormFSProgress::SetLabelFontSize(int px)
{
    const QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        QFont font = label->font();
        font.setPointSize(px);
        label->setFont(font);
        label->adjustSize();
    }
    LabelSlash->move(LabelCurrent->x() + LabelCurrent->width(), LabelSlash->y());
    LabelS1->move(LabelSlash->x() - 1, LabelS1->y());
    LabelS2->move(LabelSlash->x(), LabelS2->y());
    const int duration = LabelSlash->x() + LabelSlash->width();
    LabelDuration->move(duration, LabelDuration->y());
    LabelD1->move(duration, LabelD1->y());
    LabelD2->move(duration, LabelD2->y());
    LabelD3->move(duration + 1, LabelD3->y());
    LabelD4->move(duration - 1, LabelD4->y());
    // The bar spans the text row, with the left margin repeated on the right and two pixels more.
    // The panels inside take their width from this one, so it has to be resized first.
    PanelProgress->resize(LabelDuration->x() + LabelDuration->width() + LabelCurrent->x() + 2,
                          PanelProgress->height());
    PanelProgressOwner->setGeometry(1, 1, PanelProgress->width() - 2, PanelProgress->height() - 2);
    PanelProgressOwnerOverlay->resize(PanelProgressOwner->width() - 2, PanelProgressOwnerOverlay->height());
    PanelProgressTrack->resize(PanelProgressTrack->width(), PanelProgressOwner->height());
    SetDisplayVisible(true);
}

// Takes the nominal size, not the scaled one, and stores it unscaled so that it survives a change
// of player width. A size missing from the menu is still stored and used, but no item is checked.
void TFormFSProgress::SetFontSize(int size)
{
    const int* item = std::find(std::begin(FontSizes), std::end(FontSizes), size);
    for (QAction* action : TBXCzcionka)
        action->setChecked(false);
    if (item != std::end(FontSizes))
        TBXCzcionka[item - std::begin(FontSizes)]->setChecked(true);
    if (ini_)
        ini_->FontSizeProgress = size;
    const int px = ProgressPointSize(size, PlayerRect().width(), FullScreen());
    SetLabelFontSize(px);
    // The bar's height follows the scaled size: nominal 10 in full screen at 1920 gives 18 points,
    // a bar of 14 pixels and an inner frame of 12.
    PanelProgress->resize(PanelProgress->width(), ProgressBarHeight(px));
    PanelProgressOwner->setGeometry(1, 1, PanelProgress->width() - 2, std::max(0, PanelProgress->height() - 2));
    PanelProgressOwnerOverlay->setGeometry(1, 1, std::max(0, PanelProgressOwner->width() - 2),
                                           std::max(0, PanelProgressOwner->height() - 2));
    PanelProgressTrack->resize(PanelProgressTrack->width(), PanelProgressOwner->height());
    SetLabelFontSize(px);
    // The layout is applied again because label and bar heights have changed, and because
    // SetLabelFontSize has just made the display visible even if the layout is Hidden.
    SetLayout(Layout);
    KeepInsidePlayer();
}

// Positions are in 1024ths of the player's width, so 512 on a player 1920 wide lies 960 pixels
// from its left edge. Nothing is clamped here; KeepInsidePlayer does that separately.
void TFormFSProgress::SetPosX(int position)
{
    PosX = position;
    const QRect player = PlayerRect();
    move(player.left() + int(std::trunc(player.width() * 0.0009765625 * position)), y());
}

void TFormFSProgress::SetPosY(int position)
{
    PosY = position;
    const QRect player = PlayerRect();
    // The vertical position is scaled by the width too, not the height, and mouseMoveEvent
    // converts back the same way. Changing one without the other would make the display jump while
    // dragged.
    move(x(), player.top() + int(std::trunc(player.width() * 0.0009765625 * position)));
}

void TFormFSProgress::ApplySettings()
{
    SetPosX(PosX);
    SetPosY(PosY);
    SetFontSize(ini_ ? ini_->FontSizeProgress : 10);
    SetLayout(Layout);
}

// Brings the display in line with the settings and empties the bar. It does nothing until the
// control panel exists.
void TFormFSProgress::UpdateVisibility()
{
    if (!FormControlPanel)
        return;
    if (Layout == Hidden)
        SetDisplayVisible(false);
    else
        ApplySettings();
    SetLayout(Layout);
    // Zero of 100 leaves a fill one pixel wide until the next real position arrives.
    SetProgress(0, 100);
    KeepInsidePlayer();
}

void TFormFSProgress::UpdateTimeDirectionItems()
{
    // Only mode 2 selects the backward item; any other value, or no settings object, selects the
    // forward one.
    const bool remaining = ini_ && ini_->ProgressTimeMode == 2;
    TBXCzaswstecz1->setChecked(remaining);
    TBXCzaswprzd1->setChecked(!remaining);
}

void TFormFSProgress::SetTimeMode(int mode)
{
    if (ini_)
        ini_->ProgressTimeMode = mode;
    UpdateTimeDirectionItems();
}

void TFormFSProgress::FormDblClick()
{
    // Mode 1 becomes 2 and anything else becomes 1, so an unexpected stored value returns to the
    // forward mode.
    SetTimeMode(ini_ && ini_->ProgressTimeMode == 1 ? 2 : 1);
}

// Moves the widget but leaves PosX and PosY untouched, so a display pushed in by a small player
// returns to its chosen place when the positions are applied to a larger one.
void TFormFSProgress::KeepInsidePlayer()
{
    if (Layout == Hidden)
        return;
    const QRect player = PlayerRect();
    const int usable = UsableHeight();
    int left = x();
    int top = y();
    if (player.left() >= left)
        left = player.left();
    if (player.top() >= top)
        top = player.top();
    // The right and bottom limits are tested last and therefore win: a display larger than the
    // player sticks out at the left or top.
    if (left + width() >= player.left() + player.width())
        left = player.left() + player.width() - width();
    if (top + height() >= player.top() + usable)
        top = player.top() + usable - height();
    move(left, top);
}

void TFormFSProgress::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SetPosX(PosX);
    SetPosY(PosY);
}

void TFormFSProgress::keyPressEvent(QKeyEvent* event)
{
    if (host_)
        host_->hotKey(event);
}

void TFormFSProgress::wheelEvent(QWheelEvent* event)
{
    if (host_)
        host_->mouseWheel(WheelTurnOf(*event));
}

void TFormFSProgress::mousePressEvent(QMouseEvent* event)
{
    // Remembers where inside the widget it was gripped, in the parent's coordinates, so that the
    // drag keeps that point under the cursor.
    if (event->button() == Qt::LeftButton && parentWidget())
        grab_ = parentWidget()->mapFromGlobal(event->globalPosition().toPoint()) - pos();
}

// Follows the cursor by computing an offset from the player's corner, limiting it to the usable
// area, and storing it through SetPosX and SetPosY, so a drag changes the remembered place.
void TFormFSProgress::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !parentWidget())
        return;
    const QRect player = PlayerRect();
    const QPoint cursor = parentWidget()->mapFromGlobal(event->globalPosition().toPoint());
    int dx = cursor.x() - grab_.x() - player.left();
    int dy = cursor.y() - grab_.y() - player.top();
    const int usable = UsableHeight();
    if (dx <= 0)
        dx = 0;
    if (dy <= 0)
        dy = 0;
    if (dx >= player.width() - width())
        dx = player.width() - width();
    if (dy >= usable - height())
        dy = usable - height();
    dragTo_ = {dx, dy};
    // A player without width would make the division below meaningless.
    if (player.width() <= 0)
        return;
    // Both this conversion and the one in SetPosX cut fractions off: an offset of 301 on a player
    // 1920 wide becomes 160, which places the display at 300.
    SetPosX(int(std::trunc(1024.0 / player.width() * dx)));
    SetPosY(int(std::trunc(1024.0 / player.width() * dy)));
}

void TFormFSProgress::mouseDoubleClickEvent(QMouseEvent*)
{
    FormDblClick();
}

void TFormFSProgress::contextMenuEvent(QContextMenuEvent* event)
{
    TBXPopupMenuWielkoscCzcionki->popup(event->globalPos());
}
