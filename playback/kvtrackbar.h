#pragma once
// TKVTrackBar: the horizontal slider of the whole program, drawn from pictures: a track
// and a tracker (thumb) with four looks (normal, disabled, pressed, mouse over). It holds
// an integer range and position, maps the position to the tracker's pixel place and back,
// lets the user click or drag, and reports changes through one signal, OnPositionChange.
//
// The slider's 1-pixel lowered edge is its frame; the track lies inside it at (1, 1) with
// the size Width - 3 x Height - 3, the tracker on top of it at the same top and height.
// Without pictures the slider draws a plain track and tracker of its own.

#include <QPixmap>
#include <QWidget>

class QTimer;
class KVTrackBarPicture;

class TKVTrackBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int aKVTB_MaxValue READ aKVTB_MaxValue WRITE setMaxValue)
    Q_PROPERTY(int aKVTB_MinValue READ aKVTB_MinValue WRITE setMinValue)
    Q_PROPERTY(int aKVTB_TrackerWidth READ getTrackerWidth WRITE setTrackerWidth)
    Q_PROPERTY(int aKVTB_Position READ aKVTB_Position WRITE setPos)
    Q_PROPERTY(QPixmap aKVTB_TrackPicture READ getTrackPic WRITE setTrackPic)
    Q_PROPERTY(QPixmap aKVTB_TrackerPic READ getTrackerPic WRITE setTrackerPic)
    Q_PROPERTY(QPixmap aKVTB_TrackerDis READ getTrackerDis WRITE setTrackerDis)
    Q_PROPERTY(QPixmap aKVTB_TrackerChk READ getTrackerChk WRITE setTrackerChk)
    Q_PROPERTY(QPixmap aKVTB_TrackerHot READ getTrackerHot WRITE setTrackerHot)
    Q_PROPERTY(bool aKVTB_AlwaysRaiseOnChangeEvent READ aKVTB_AlwaysRaiseOnChangeEvent WRITE
                   setAlwaysRaiseOnChangeEvent)

public:
    // Which tracker picture shows.
    enum class Look { Normal, Disabled, Pressed, Hot };

    // Range 0..100, position 0, tracker 20 pixels wide, 150 x 15, event switch off.
    explicit TKVTrackBar(QWidget* parent = nullptr);
    ~TKVTrackBar() override;

    int aKVTB_Position() const { return position_; }
    int aKVTB_MaxValue() const { return maximum_; }
    int aKVTB_MinValue() const { return minimum_; }
    // On: every setPos fires OnPositionChange, changed or not. Off: only the user does.
    bool aKVTB_AlwaysRaiseOnChangeEvent() const { return alwaysRaise_; }
    void setAlwaysRaiseOnChangeEvent(bool on) { alwaysRaise_ = on; }

    // Sets the position: the tracker moves to its pixel place, then the position becomes
    // the value itself clamped to the range (the value wins over the pixel).
    void setPos(int value);
    // The position computed back from the tracker's pixel place.
    int getPos() const;
    // Moves the tracker's left edge to a pixel place (1 .. Width - tracker - 2, the upper
    // bound last) and takes the position from it.
    void setScreenPos(int pixel);
    // The tracker's left edge in the slider's coordinates.
    int getScreenPos() const;
    // The range; a range that would collapse or invert is widened by one step.
    void setMaxValue(int value);
    void setMinValue(int value);
    // The tracker width, 5 to 40 pixels.
    void setTrackerWidth(int width);
    int getTrackerWidth() const;

    // The pictures are copied; setting one moves nothing.
    void setTrackPic(const QPixmap& picture);
    void setTrackerPic(const QPixmap& picture);
    void setTrackerDis(const QPixmap& picture);
    void setTrackerChk(const QPixmap& picture);
    void setTrackerHot(const QPixmap& picture);
    QPixmap getTrackPic() const;
    QPixmap getTrackerPic() const;
    QPixmap getTrackerDis() const;
    QPixmap getTrackerChk() const;
    QPixmap getTrackerHot() const;

    // Enables or disables the slider and shows the tracker picture of that state. Through
    // a QWidget pointer it does the same, the look following the enabled change.
    void setEnabled(bool enabled);
    // The tracker picture that shows now (one tracker shows the four pictures).
    Look look() const { return look_; }

    // Reports a user-driven change: fires OnPositionChange when the position differs from
    // the one reported last (0 at the start). setPos neither reads nor changes that.
    void TrackSendEvent();
    // The hover watch (every 100 ms while the pointer is over the tracker): once the
    // cursor has left the tracker, the watch ends and the hot look goes.
    void OnTimer();
    // The hover watch is running.
    bool hoverWatchActive() const { return hoverTimer_ != nullptr; }
    // The size of a slider placed without one.
    QSize sizeHint() const override { return {150, 15}; }

    // Mouse on the tracker and on the track; x in the coordinates of the picture under
    // the pointer. Only the left button presses; a move drags only while it is held.
    void ImageTrackerMouseDown(Qt::MouseButton button, int x);
    void ImageTrackerMouseMove(Qt::MouseButtons held, int x);
    void ImageTrackerMouseUp(Qt::MouseButton button, int x);
    void ImageTrackMouseDown(Qt::MouseButton button, int x);
    void ImageTrackMouseMove(Qt::MouseButtons held, int x);
    void ImageTrackMouseUp(Qt::MouseButton button, int x);

signals:
    // The position changed; handlers read aKVTB_Position.
    void OnPositionChange(TKVTrackBar* sender);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int trackWidth() const { return width() - 3; }
    // The picture sizes that follow the slider's size.
    void sizePictures();
    // Shows the one tracker picture that fits the state.
    void refreshLook();
    void startHoverWatch();

    KVTrackBarPicture* track_ = nullptr;
    KVTrackBarPicture* tracker_ = nullptr; // draws the picture of the current look
    QTimer* hoverTimer_ = nullptr; // exists only while a hover is watched
    int lastReported_ = 0;
    int position_ = 0;
    int maximum_ = 100;
    int minimum_ = 0;
    int grabX_ = 0;
    bool alwaysRaise_ = false;
    bool pressed_ = false;
    bool hot_ = false;
    Look look_ = Look::Normal;
};
