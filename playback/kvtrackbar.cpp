// The image slider.
#include "playback/kvtrackbar.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>

// The track or the tracker of the slider. The track is drawn at its own size from the
// top-left corner; the tracker holds a picture for each look, draws the one of its
// current look stretched to its box and transparent (a picture without an alpha channel
// loses the colour of its bottom-left pixel). One widget shows every look, so a drag keeps
// its mouse grab while the look changes. Mouse actions go to the slider's handlers in this
// picture's coordinates.
class KVTrackBarPicture final : public QWidget {
public:
    using Look = TKVTrackBar::Look;

    // The role is fixed here: it decides how pictures are drawn and which of the slider's handlers
    // get the mouse.
    KVTrackBarPicture(TKVTrackBar* bar, bool isTrack)
        : QWidget(bar)
        , bar_(bar)
        , isTrack_(isTrack)
    {
        // Without tracking, Qt delivers moves only while a button is held, and hovering over the
        // tracker would go unnoticed.
        setMouseTracking(true);
    }

    void setPicture(Look look, const QPixmap& picture)
    {
        // Both copies are kept so that the getters return the picture as it was set, without the
        // mask added for drawing.
        Slot& slot = slots_[size_t(look)];
        slot.given = picture;
        slot.drawn = picture;
        if (!isTrack_ && !picture.isNull() && !picture.hasAlphaChannel()) {
            const QImage image = picture.toImage();
            const QColor key = image.pixelColor(0, image.height() - 1);
            slot.drawn.setMask(picture.createMaskFromColor(key, Qt::MaskInColor));
        }
        update();
    }
    QPixmap picture(Look look) const { return slots_[size_t(look)].given; }
    void setLook(Look look)
    {
        // Mouse moves lead here again and again with the same look, so an unchanged one costs no
        // repaint.
        if (look == look_)
            return;
        look_ = look;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPixmap& drawn = slots_[size_t(look_)].drawn;
        // The check is made for each look: a tracker given just a normal picture still paints the
        // plain face when disabled, pressed or hot.
        if (drawn.isNull())
            paintDefault(painter);
        else if (isTrack_)
            painter.drawPixmap(0, 0, drawn);
        else
            painter.drawPixmap(rect(), drawn);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (isTrack_)
            bar_->ImageTrackMouseDown(event->button(), pointerX(event));
        else
            bar_->ImageTrackerMouseDown(event->button(), pointerX(event));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (isTrack_)
            bar_->ImageTrackMouseMove(event->buttons(), pointerX(event));
        else
            bar_->ImageTrackerMouseMove(event->buttons(), pointerX(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (isTrack_)
            bar_->ImageTrackMouseUp(event->button(), pointerX(event));
        else
            bar_->ImageTrackerMouseUp(event->button(), pointerX(event));
    }

private:
    struct Slot {
        QPixmap given; // as set
        QPixmap drawn; // with its transparent colour masked
    };

    // Rounds down rather than toward zero, because a drag can carry the pointer left of the
    // picture: -0.5 becomes -1, not 0.
    static int pointerX(const QMouseEvent* event) { return int(std::floor(event->position().x())); }

    // The look of a slider without pictures.
    void paintDefault(QPainter& painter) const
    {
        if (isTrack_) {
            painter.fillRect(rect(), QColor(36, 36, 40));
            painter.fillRect(QRect(2, height() / 2 - 1, std::max(width() - 4, 0), 2), QColor(96, 96, 104));
            return;
        }
        QColor face;
        switch (look_) {
        case Look::Normal: face = QColor(170, 172, 180); break;
        case Look::Disabled: face = QColor(88, 88, 92); break;
        case Look::Pressed: face = QColor(96, 140, 210); break;
        case Look::Hot: face = QColor(210, 216, 232); break;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(face.darker(160));
        painter.setBrush(face);
        // The half-pixel inset puts the middle of the 1-pixel outline on pixel centres, so
        // antialiasing does not smear it over two.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }

    TKVTrackBar* bar_;
    bool isTrack_;
    Look look_ = Look::Normal;
    std::array<Slot, 4> slots_;
};

TKVTrackBar::TKVTrackBar(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(30, 6);
    setMaximumHeight(27);
    // The track first, so the tracker lies above it.
    track_ = new KVTrackBarPicture(this, true);
    tracker_ = new KVTrackBarPicture(this, false);
    track_->move(1, 1);
    // The height of 1 is provisional; sizePictures gives the real one. The width of 20 stays until
    // setTrackerWidth changes it.
    tracker_->setGeometry(1, 1, 20, 1);
    resize(150, 15);
    sizePictures();
    refreshLook();
    setPos(position_);
}

TKVTrackBar::~TKVTrackBar() = default;

// Maps the value linearly onto the free travel, with 1 for the frame and 0.5 for rounding. At 150
// wide with a 20-pixel tracker the travel is 147 - 20 = 127, so 50 in 0..100 gives 63.5 + 1.5 =
// pixel 65, and 100 gives 128, the rightmost place.
void TKVTrackBar::setPos(int value)
{
    const int trkW = getTrackerWidth();
    int pixel = 0;
    if (maximum_ != minimum_)
        pixel = int((double(value) - minimum_) * (trackWidth() - trkW) / (double(maximum_) - minimum_) + 1.5);
    setScreenPos(pixel);
    // Has to follow setScreenPos, which overwrites the position with what the pixel stands for. In
    // 0..1000 with a travel of 127, 501 lands on pixel 65, which reads back as 504; this line
    // restores 501.
    position_ = std::clamp(value, minimum_, maximum_);
    if (alwaysRaise_)
        emit OnPositionChange(this);
}

int TKVTrackBar::getPos() const
{
    const int d = trackWidth() - getTrackerWidth();
    // A tracker as wide as the track has no travel, and the division below would be by zero.
    if (d == 0)
        return 0;
    // Truncated toward zero: rounds to the nearest for values of 0 and above.
    return int((double(getScreenPos()) - 1) * (double(maximum_) - minimum_) / d + minimum_ + 0.5);
}

void TKVTrackBar::setScreenPos(int pixel)
{
    if (pixel < 1)
        pixel = 1;
    const int right = width() - getTrackerWidth() - 2;
    if (pixel > right)
        pixel = right;
    tracker_->move(pixel, 1);
    // Here the pixel decides, which is what a drag needs: the position becomes the value of the
    // place the tracker really reached after clamping.
    position_ = getPos();
}

int TKVTrackBar::getScreenPos() const
{
    // The tracker widget's own x is the one record of the pixel place, so nothing else may move
    // it.
    return tracker_->x();
}

void TKVTrackBar::setMaxValue(int value)
{
    maximum_ = value;
    if (minimum_ >= value)
        maximum_ = minimum_ + 1;
    // Places the tracker for the new range and pulls the position into it: 80 becomes 50 when the
    // maximum drops to 50.
    setPos(position_);
}

// The bound being set gives way, never the other one. To go from 0..100 to 200..300, set the
// maximum first; a minimum of 200 set first would be cut to 99.
void TKVTrackBar::setMinValue(int value)
{
    minimum_ = value;
    if (value >= maximum_)
        minimum_ = maximum_ - 1;
    setPos(position_);
}

void TKVTrackBar::setTrackerWidth(int width)
{
    width = std::clamp(width, 5, 40);
    tracker_->resize(width, tracker_->height());
    // A wider tracker leaves less travel, so the same position now belongs to another pixel.
    setPos(position_);
}

int TKVTrackBar::getTrackerWidth() const
{
    return tracker_->width();
}

void TKVTrackBar::setTrackPic(const QPixmap& picture)
{
    // The track uses the normal slot alone, since refreshLook changes the look of the tracker
    // only.
    track_->setPicture(Look::Normal, picture);
}

void TKVTrackBar::setTrackerPic(const QPixmap& picture)
{
    tracker_->setPicture(Look::Normal, picture);
}

void TKVTrackBar::setTrackerDis(const QPixmap& picture)
{
    tracker_->setPicture(Look::Disabled, picture);
}

void TKVTrackBar::setTrackerChk(const QPixmap& picture)
{
    tracker_->setPicture(Look::Pressed, picture);
}

void TKVTrackBar::setTrackerHot(const QPixmap& picture)
{
    tracker_->setPicture(Look::Hot, picture);
}

QPixmap TKVTrackBar::getTrackPic() const
{
    return track_->picture(Look::Normal);
}

QPixmap TKVTrackBar::getTrackerPic() const
{
    return tracker_->picture(Look::Normal);
}

QPixmap TKVTrackBar::getTrackerDis() const
{
    return tracker_->picture(Look::Disabled);
}

QPixmap TKVTrackBar::getTrackerChk() const
{
    return tracker_->picture(Look::Pressed);
}

QPixmap TKVTrackBar::getTrackerHot() const
{
    return tracker_->picture(Look::Hot);
}

void TKVTrackBar::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    refreshLook();
}

// The order of the tests is the priority: disabled hides a press, and a press hides hovering. Call
// this after any change to pressed_, hot_ or the enabled state.
void TKVTrackBar::refreshLook()
{
    if (!isEnabled())
        look_ = Look::Disabled;
    else if (pressed_)
        look_ = Look::Pressed;
    else if (hot_)
        look_ = Look::Hot;
    else
        look_ = Look::Normal;
    tracker_->setLook(look_);
}

void TKVTrackBar::TrackSendEvent()
{
    // Several pixels can stand for one integer, and a drag within them reports nothing.
    if (position_ == lastReported_)
        return;
    lastReported_ = position_;
    emit OnPositionChange(this);
}

void TKVTrackBar::startHoverWatch()
{
    // Restarting moves the next check a full 100 ms past the latest move.
    if (hoverTimer_) {
        hoverTimer_->stop();
        hoverTimer_->start();
        return;
    }
    hoverTimer_ = new QTimer(this);
    hoverTimer_->setInterval(100);
    connect(hoverTimer_, &QTimer::timeout, this, &TKVTrackBar::OnTimer);
    hoverTimer_->start();
}

void TKVTrackBar::OnTimer()
{
    // Asks for the cursor in screen coordinates instead of waiting for a mouse event, so leaving
    // the window altogether is noticed too.
    const QPoint cursor = QCursor::pos();
    const QPoint origin = mapToGlobal(tracker_->pos());
    const bool inside = cursor.x() >= origin.x() && cursor.x() <= origin.x() + tracker_->width()
                        && cursor.y() >= origin.y() && cursor.y() <= origin.y() + tracker_->height();
    if (inside)
        return;
    if (hoverTimer_) {
        hoverTimer_->stop();
        // This runs inside the timer's own signal, so deletion waits for the event loop; the null
        // pointer lets the next hover create a new timer.
        hoverTimer_->deleteLater();
        hoverTimer_ = nullptr;
    }
    hot_ = false;
    refreshLook();
}

void TKVTrackBar::ImageTrackerMouseDown(Qt::MouseButton button, int x)
{
    if (button != Qt::LeftButton)
        return;
    pressed_ = true;
    refreshLook();
    grabX_ = x;
}

// The coordinate is relative to the tracker, which itself moves. Grabbed at 5 with the pointer now
// at 9, it shifts 4 pixels to the right, after which the pointer reads 5 again.
void TKVTrackBar::ImageTrackerMouseMove(Qt::MouseButtons held, int x)
{
    if ((held & Qt::LeftButton) && pressed_) {
        // The tracker keeps the grab point under the pointer.
        setScreenPos(getScreenPos() + x - grabX_);
        TrackSendEvent();
    }
    hot_ = true;
    startHoverWatch();
    refreshLook();
}

void TKVTrackBar::ImageTrackerMouseUp(Qt::MouseButton, int)
{
    pressed_ = false;
    refreshLook();
}

// Jumps to the pointer instead of stepping toward it. The added 1 turns track coordinates into
// slider ones: a click at 70 with a 20-pixel tracker puts its left edge at 70 - 10 + 1 = 61.
void TKVTrackBar::ImageTrackMouseDown(Qt::MouseButton button, int x)
{
    if (button != Qt::LeftButton)
        return;
    pressed_ = true;
    refreshLook();
    // Centres the tracker on the pointer.
    setScreenPos(x - getTrackerWidth() / 2 + 1);
    TrackSendEvent();
}

void TKVTrackBar::ImageTrackMouseMove(Qt::MouseButtons held, int x)
{
    // After a press on the track, Qt keeps sending the moves to the track even over the tracker,
    // so the drag goes on by repeating the press at each new place.
    if ((held & Qt::LeftButton) && pressed_)
        ImageTrackMouseDown(Qt::LeftButton, x);
    const int left = getScreenPos();
    hot_ = left <= x && x <= left + getTrackerWidth();
    if (hot_)
        startHoverWatch();
    refreshLook();
}

void TKVTrackBar::ImageTrackMouseUp(Qt::MouseButton, int)
{
    pressed_ = false;
    refreshLook();
}

void TKVTrackBar::sizePictures()
{
    // The floor of 0 keeps a very small slider from asking for negative sizes.
    track_->resize(std::max(width() - 3, 0), std::max(height() - 3, 0));
    tracker_->resize(tracker_->width(), std::max(height() - 3, 0));
}

void TKVTrackBar::resizeEvent(QResizeEvent*)
{
    sizePictures();
    // The position is kept and the pixel recomputed. With the always-raise switch on, a resize
    // therefore fires OnPositionChange too.
    setPos(position_);
}

void TKVTrackBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Also catches a parent being disabled or enabled, which never passes through setEnabled of
    // this class.
    if (event->type() == QEvent::EnabledChange)
        refreshLook();
}

void TKVTrackBar::paintEvent(QPaintEvent*)
{
    // The 1-pixel lowered edge.
    QPainter painter(this);
    const QColor shadow(128, 128, 128);
    const QColor light(255, 255, 255);
    painter.setPen(shadow);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(light);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
}
