#pragma once
// The four subtitle windows, one row each from top (1) to bottom (4), drawn over the
// player window's picture. Each holds its row label over eight outline copies of it.
// A window is shown or hidden through its width alone: width 0 shows nothing.
// Window 1 holds the shared state and every operation on the four; windows 2 to 4 are
// twins that hold only their labels and pass every event to window 1.

#include "playback/subtitlefont.h"
#include "playback/subtitlelabel.h"

#include <QWidget>
#include <array>

class OverlayHost;
class TFormNapis1;
class TFormNapis2;
class TFormNapis3;
class TFormNapis4;

// The four windows of the program, made in this order at start.
extern TFormNapis1* FormNapis1;
extern TFormNapis2* FormNapis2;
extern TFormNapis3* FormNapis3;
extern TFormNapis4* FormNapis4;

class TFormNapisRow : public QWidget {
    Q_OBJECT
public:
    // The row label and its outline copies (shown only in transparent mode).
    SubtitleLabel* LabelNapis = nullptr;
    std::array<SubtitleLabel*, 8> OutlineLabels{};

    // The window's colour; ColorKey paints no background.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Copies the row label's font to the outline labels, which keep their font colour.
    void CopyOutlineFonts();

protected:
    // `first` is window 1; window 1 itself passes null and sets itself afterwards.
    TFormNapisRow(int number, TFormNapis1* first, QWidget* parent);
    void setFirst(TFormNapis1* first) { first_ = first; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TFormNapis1* first_;
    TColor color_ = 0;
};

class TFormNapis1 : public TFormNapisRow {
    Q_OBJECT
public:
    using TFntFormat = ::TFntFormat;

    explicit TFormNapis1(QWidget* parent = nullptr);

    // Where the windows read the player and the settings and pass their events.
    void SetHost(OverlayHost* host) { host_ = host; }
    OverlayHost* Host() const { return host_; }
    // Window `number` (1 to 4).
    TFormNapisRow* Row(int number) const { return rows_[number - 1]; }

    int Elevation = 0;         // last elevation set, in elevation steps
    int OutlineOffset = 1;     // outline distance in pixels: 1, 2 or 3
    bool WindowsShown = false; // made visible and not hidden since
    bool Transparent = false;  // transparent mode is on
    TFntFormat FntFormat;      // the base font of the rows

    // Row captions; in transparent mode the outline labels take the text too.
    void SetLine1Text(const QString& text) { SetLineText(1, text); }
    void SetLine2Text(const QString& text) { SetLineText(2, text); }
    void SetLine3Text(const QString& text) { SetLineText(3, text); }
    void SetLine4Text(const QString& text) { SetLineText(4, text); }
    void SetLineText(int number, const QString& text);

    // Lays a subtitle text out over the four rows (the windows' visibility stays).
    // `transparent` is not used: the transparency set by SetColors holds.
    void ShowSubtitle(const QString& text, bool adjust, bool transparent, bool codes, bool hash, bool aster,
                      bool slash);
    // Stores the size of the base font, derives the outline distance and places and
    // colours all 32 outline labels.
    void UpdateOutline(int size);
    // Colours and transparency of all windows and labels.
    void SetColors(TColor fontColor, TColor backgroundColor, bool transparent);
    // Stores the elevation, fits the window heights to their labels and places the windows.
    void SetElevation(int elevation, bool transparent);
    int GetElevation() const { return Elevation; }
    void PlaceVertically(int elevation);
    void CenterSubtitleWindows();
    // Shows the non-empty rows (a caption of two blanks is empty) or hides all four;
    // nothing while no movie is loaded.
    void SetSubtitlesVisible(bool show);
    // Adds italic to the label's font.
    static void MakeItalic(SubtitleLabel* label);

    // The events of the four windows.
    void FormKeyDown(QKeyEvent* event);
    void WMMouseWheel(QWheelEvent* event);
    void FormMouseDown(QWidget* window, QMouseEvent* event);
    void FormMouseMove(QWidget* window, QMouseEvent* event);
    void FormMouseUp(QWidget* window, QMouseEvent* event);
    void FormDblClick();

private:
    friend class TFormNapisRow;
    void PlaceOutlineLabel(SubtitleLabel* rowLabel, SubtitleLabel* outline, int dx, int dy);
    void AddRow(int number, TFormNapisRow* row) { rows_[number - 1] = row; }

    OverlayHost* host_ = nullptr;
    std::array<TFormNapisRow*, 4> rows_{};
};

class TFormNapis2 : public TFormNapisRow {
    Q_OBJECT
public:
    explicit TFormNapis2(QWidget* parent = nullptr, TFormNapis1* first = FormNapis1);
};

class TFormNapis3 : public TFormNapisRow {
    Q_OBJECT
public:
    explicit TFormNapis3(QWidget* parent = nullptr, TFormNapis1* first = FormNapis1);
};

class TFormNapis4 : public TFormNapisRow {
    Q_OBJECT
public:
    explicit TFormNapis4(QWidget* parent = nullptr, TFormNapis1* first = FormNapis1);

    // Window 4 takes the mouse through its label's handlers, which do what the window's
    // own handlers do.
    void LabelNapisDblClick(QMouseEvent* event);
    void LabelNapisMouseDown(QMouseEvent* event);
    void LabelNapisMouseMove(QMouseEvent* event);
    void LabelNapisMouseUp(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override { LabelNapisMouseDown(event); }
    void mouseMoveEvent(QMouseEvent* event) override { LabelNapisMouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { LabelNapisMouseUp(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { LabelNapisDblClick(event); }
};
