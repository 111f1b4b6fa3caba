#pragma once
// The time display over the picture: the current time, the duration and a progress bar,
// in full screen and in the windowed player. The user drags it inside the player window
// (its place is kept in 1/1024 of the player window's width), picks its font size and
// one of five layouts, and whether the current time counts forward or shows what remains.
// It is hidden by a width of 0; the window itself stays shown. Like every window over the
// picture it paints no background: only the outlined digits and the bar are seen.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class OverlayHost;
struct TIni;

// Fill width of a progress bar whose frame is `frameWidth` wide: position of length,
// plus one pixel; an empty bar for a length of 0. Never negative.
int ProgressFillWidth(int frameWidth, double position, double length);
// Point size of the display's labels for the chosen font size and the player window's
// width: the size belongs to a 1024-pixel-wide full-screen player and an 800-pixel-wide
// windowed player; never below 6.
int ProgressPointSize(int fontSize, int playerWidth, bool fullScreen);
// Height of the bar for a point size.
int ProgressBarHeight(int pointSize);

class TFormFSProgress : public QWidget {
    Q_OBJECT
public:
    explicit TFormFSProgress(QWidget* parent = nullptr);

    // The player window's frame, keys and wheel turns; the settings it reads and writes
    // (FontSizeProgress, ProgressTimeMode).
    void SetHost(OverlayHost* host) { host_ = host; }
    void SetIni(TIni* ini) { ini_ = ini; }

    // The layouts.
    enum : int { TimeAboveBar = 0, BarAboveTime = 1, BarOnly = 2, TimeOnly = 3, Hidden = 4 };

    int Layout = BarAboveTime;
    int PosX = 10;          // place in 1/1024 of the player window's width
    int PosY = 10;

    QLabel* LabelCurrent = nullptr;  // the current time, with its four outline copies
    QLabel* LabelC1 = nullptr;       // down, up, right, left
    QLabel* LabelC2 = nullptr;
    QLabel* LabelC3 = nullptr;
    QLabel* LabelC4 = nullptr;
    QLabel* LabelSlash = nullptr;    // "/" with two outline copies (left, down)
    QLabel* LabelS1 = nullptr;
    QLabel* LabelS2 = nullptr;
    QLabel* LabelDuration = nullptr; // the duration, with its four outline copies
    QLabel* LabelD1 = nullptr;
    QLabel* LabelD2 = nullptr;
    QLabel* LabelD3 = nullptr;
    QLabel* LabelD4 = nullptr;
    QWidget* PanelProgress = nullptr;             // the bar's one-pixel silver frame
    QWidget* PanelProgressOwner = nullptr;        // the bar's black edge inside it
    QWidget* PanelProgressOwnerOverlay = nullptr; // the see-through inside of the bar
    QWidget* PanelProgressTrack = nullptr;        // the filled part
    QWidget* PanelProgressRighth = nullptr;       // the black line that ends the fill

    QMenu* TBXPopupMenuWielkoscCzcionki = nullptr;
    QAction* TBXProgressBar1 = nullptr; // next layout, as the T key
    QAction* TBXCzcionka[7] = {};       // font sizes 8, 10, ..., 20
    QAction* TBXCzaswprzd1 = nullptr;   // elapsed time
    QAction* TBXCzaswstecz1 = nullptr;  // remaining time

    // The texts of the current time and of the duration, with their outlines.
    void SetCurrentText(const QString& text);
    void SetDurationText(const QString& text);
    // The fill of a bar inside its frame for a position of a length.
    void SetProgress(QWidget* fill, const QWidget* frame, double position, double length);
    // The display's own bar.
    void SetProgress(double position, double length);
    void SetLayout(int layout);
    void SetFontSize(int size);
    // Place in 1/1024 of the player window's width, from the player window's top-left corner.
    void SetPosX(int position);
    void SetPosY(int position);
    int GetPosX() const { return PosX; }
    int GetPosY() const { return PosY; }
    // Place, font size and layout again, after the player window changed.
    void ApplySettings();
    // At the first showing: hidden or laid out as the layout says, the bar reset.
    void UpdateVisibility();
    // The two time-direction items follow ProgressTimeMode.
    void UpdateTimeDirectionItems();
    // Shown with its bar's width, or hidden by a width of 0.
    void SetDisplayVisible(bool shown);
    // Pulls the window back inside the player window's usable area; the stored place stays.
    void KeepInsidePlayer();
    // Switches between elapsed and remaining time.
    void FormDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetLabelFontSize(int px);
    void PlaceLabelsVertically(int top);
    void SetTimeMode(int mode);
    QRect PlayerRect() const;
    int UsableHeight() const;
    bool FullScreen() const;

    OverlayHost* host_ = nullptr;
    TIni* ini_ = nullptr;
    QPoint grab_;   // the cursor's offset from the window's top-left corner
    QPoint dragTo_; // the last place reached by dragging, from the player's top-left corner
};

extern TFormFSProgress* FormFSProgress;
