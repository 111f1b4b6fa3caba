/*
 * Shows one subtitle as four one-line windows over the picture and hands their input to the
 * player. A text enters through ShowSubtitle, which copies the rows' present captions, fonts and
 * colours into plain values, lets LayoutSubtitle rewrite them and writes them back; SetElevation,
 * PlaceVertically and CenterSubtitleWindows then derive the positions from the resulting label
 * sizes. Window 1 owns the row table, the host pointer and the transparency flag these steps
 * share, so it has to be constructed before the other three, which enter themselves in its table.
 * The loops over the table need all four entries filled. Without a host, layout, placement and
 * input do nothing.
 */
#include "playback/formnapis.h"

#include "playback/overlayhost.h"
#include "playback/subtitlelayout.h"
#include "playback/subtitleplacement.h"
#include "settings/tini.h"
#include "platform/virtualkeys.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

TFormNapis1* FormNapis1 = nullptr;
TFormNapis2* FormNapis2 = nullptr;
TFormNapis3* FormNapis3 = nullptr;
TFormNapis4* FormNapis4 = nullptr;

namespace {

// The row label's place in its window.
constexpr QPoint LabelPlace{2, -1};
// A shown window is this much wider than its label.
constexpr int WindowMargin = 4;

const SubtitleFont DesignFont{QStringLiteral("Arial"), 16, 0xFFFFFF, 0};

} // namespace

// Window 1 passes null for `first`, because its own TFormNapis1 part does not exist yet while this
// base constructor runs; it enters itself in the table from its own constructor body.
TFormNapisRow::TFormNapisRow(int number, TFormNapis1* first, QWidget* parent)
    : QWidget(parent)
    , first_(first)
{
    setObjectName(QStringLiteral("FormNapis%1").arg(number));
    setWindowTitle(number == 4 ? QStringLiteral("FormNapis4") : QStringLiteral("Napis %1").arg(number));
    setMouseTracking(true);
    // The outline labels are created before the row label, so in Qt's stacking order they lie
    // beneath it.
    for (SubtitleLabel*& outline : OutlineLabels) {
        outline = new SubtitleLabel(this);
        outline->setTransparent(true);
        outline->hide();
    }
    LabelNapis = new SubtitleLabel(this);
    LabelNapis->setObjectName(QStringLiteral("LabelNapis"));
    LabelNapis->setSubtitleFont(DesignFont);
    LabelNapis->setCaption(QString::number(number));
    LabelNapis->move(LabelPlace);
    LabelNapis->raise();
    if (first_)
        first_->AddRow(number, this);
    // The width must be 0 before show(), or the window would appear with its starting caption, the
    // row number.
    resize(0, LabelNapis->height());
    show();
}

void TFormNapisRow::SetColor(TColor color)
{
    color_ = color;
    update();
}

// The colour is read from the first outline label and given to all eight, which relies on them
// sharing one colour; PlaceOutlineLabel sets it that way.
void TFormNapisRow::CopyOutlineFonts()
{
    const TColor kept = OutlineLabels[0]->subtitleFont().color;
    SubtitleFont font = LabelNapis->subtitleFont();
    font.color = kept;
    for (SubtitleLabel* outline : OutlineLabels)
        outline->setSubtitleFont(font);
}

void TFormNapisRow::paintEvent(QPaintEvent*)
{
    if (color_ == ColorKey)
        return; // the picture shows through
    QPainter(this).fillRect(rect(), ColorFromTColor(color_));
}

void TFormNapisRow::keyPressEvent(QKeyEvent* event)
{
    first_->FormKeyDown(event);
}

void TFormNapisRow::wheelEvent(QWheelEvent* event)
{
    first_->WMMouseWheel(event);
}

// The window goes along with the event because the event's position is relative to it; window 1
// needs it to translate the point.
void TFormNapisRow::mousePressEvent(QMouseEvent* event)
{
    first_->FormMouseDown(this, event);
}

void TFormNapisRow::mouseMoveEvent(QMouseEvent* event)
{
    first_->FormMouseMove(this, event);
}

void TFormNapisRow::mouseReleaseEvent(QMouseEvent* event)
{
    first_->FormMouseUp(this, event);
}

void TFormNapisRow::mouseDoubleClickEvent(QMouseEvent*)
{
    first_->FormDblClick();
}

TFormNapis1::TFormNapis1(QWidget* parent)
    : TFormNapisRow(1, nullptr, parent)
{
    // The base constructor was given null, so both steps are made up for here: without them window
    // 1's own events would go through a null pointer and row 1 would be missing from the table.
    setFirst(this);
    AddRow(1, this);
}

TFormNapis2::TFormNapis2(QWidget* parent, TFormNapis1* first)
    : TFormNapisRow(2, first, parent)
{
}

TFormNapis3::TFormNapis3(QWidget* parent, TFormNapis1* first)
    : TFormNapisRow(3, first, parent)
{
}

TFormNapis4::TFormNapis4(QWidget* parent, TFormNapis1* first)
    : TFormNapisRow(4, first, parent)
{
}

void TFormNapis4::LabelNapisDblClick(QMouseEvent* event)
{
    // The qualified call is needed here and in the three handlers below: this class overrides the
    // event method to call this handler, so an unqualified call would recurse without end.
    TFormNapisRow::mouseDoubleClickEvent(event);
}

void TFormNapis4::LabelNapisMouseDown(QMouseEvent* event)
{
    TFormNapisRow::mousePressEvent(event);
}

void TFormNapis4::LabelNapisMouseMove(QMouseEvent* event)
{
    TFormNapisRow::mouseMoveEvent(event);
}

void TFormNapis4::LabelNapisMouseUp(QMouseEvent* event)
{
    TFormNapisRow::mouseReleaseEvent(event);
}

void TFormNapis1::SetLineText(int number, const QString& text)
{
    TFormNapisRow* row = Row(number);
    row->LabelNapis->setCaption(text);
    if (Transparent) {
        for (SubtitleLabel* outline : row->OutlineLabels)
            outline->setCaption(text);
    }
}

void TFormNapis1::MakeItalic(SubtitleLabel* label)
{
    SubtitleFont font = label->subtitleFont();
    font.style |= fsItalic;
    label->setSubtitleFont(font);
}

// Places one copy relative to the row label, which stands at (2, -1) in its window: a shift of
// (-1, 0) puts the copy at (1, -1). In opaque mode the copy is only hidden and keeps its old font
// and place.
void TFormNapis1::PlaceOutlineLabel(SubtitleLabel* rowLabel, SubtitleLabel* outline, int dx, int dy)
{
    rowLabel->setTransparent(Transparent);
    outline->setVisible(Transparent);
    if (!Transparent)
        return;
    SubtitleFont font = rowLabel->subtitleFont();
    font.color = host_ ? host_->ini().FontOutlineColor : 0;
    outline->setSubtitleFont(font);
    outline->setTransparent(true);
    outline->move(rowLabel->pos() + QPoint(dx, dy));
}

// The distance comes from the font row 1's label has now, not from `size`, so the label's font has
// to be set before this call.
void TFormNapis1::UpdateOutline(int size)
{
    FntFormat.Size = size;
    OutlineOffset = OutlineOffsetForSize(LabelNapis->subtitleFont().size);
    const auto shifts = OutlineShifts(OutlineOffset);
    for (TFormNapisRow* row : rows_) {
        for (int k = 0; k < 8; ++k)
            PlaceOutlineLabel(row->LabelNapis, row->OutlineLabels[k], shifts[k].dx, shifts[k].dy);
    }
}

void TFormNapis1::SetColors(TColor fontColor, TColor backgroundColor, bool transparent)
{
    // Set first, because SetLineText and PlaceOutlineLabel below read it.
    Transparent = transparent;
    LabelNapis->setTransparent(transparent);
    for (TFormNapisRow* row : rows_) {
        row->SetColor(transparent ? ColorKey : backgroundColor);
        row->LabelNapis->setBackground(backgroundColor);
        SubtitleFont font = row->LabelNapis->subtitleFont();
        font.color = fontColor;
        row->LabelNapis->setSubtitleFont(font);
    }
    // Setting a caption to itself hands it to the outline labels, which miss the texts set while
    // the mode was opaque.
    for (int number = 1; number <= 4; ++number)
        SetLineText(number, Row(number)->LabelNapis->caption());
    FntFormat.Color = fontColor;
    // Read from window 1 after the loop, so in transparent mode the base format holds ColorKey and
    // not backgroundColor.
    FntFormat.WindowColor = Color();
    UpdateOutline(LabelNapis->subtitleFont().size);
}

void TFormNapis1::SetElevation(int elevation, bool /*transparent*/)
{
    Elevation = elevation;
    // The heights are fitted before the windows are placed, because PlaceVertically reads them.
    for (int number = 4; number >= 1; --number) {
        TFormNapisRow* row = Row(number);
        row->resize(row->width(), row->LabelNapis->height());
    }
    OutlineOffset = OutlineOffsetForSize(LabelNapis->subtitleFont().size);
    PlaceVertically(elevation);
}

// Moves the windows in y only and leaves x to the CenterSubtitleWindows call at its end.
void TFormNapis1::PlaceVertically(int elevation)
{
    if (!host_)
        return;
    const TIni& ini = host_->ini();
    std::array<int, 4> heights{};
    for (int i = 0; i < 4; ++i)
        heights[i] = rows_[i]->height();
    const VerticalPlacement placement{ini.SubtitlesAnchorKind, ini.SubtitlesAlignedToBottom,
                                      host_->videoHeightScale(), elevation};
    const auto tops = PlaceRowsVertically(host_->playerFrame(), heights, placement);
    for (int i = 0; i < 4; ++i)
        rows_[i]->move(rows_[i]->x(), tops[i]);
    CenterSubtitleWindows();
}

void TFormNapis1::CenterSubtitleWindows()
{
    if (!host_)
        return;
    // In full screen the player window covers the full-screen monitor.
    const QRect player = host_->playerFrame().player;
    const int width = host_->fullScreen() ? host_->monitorRect().width() : player.width();
    // An odd width rounds down: a player at 100 that is 1365 wide has its centre at 100 + 682 =
    // 782.
    const int centre = player.left() + int(std::floor(width / 2.0));
    std::array<int, 4> widths{};
    // Label widths are used, as a hidden window has width 0 and would be centred as if it were
    // empty.
    for (int i = 0; i < 4; ++i)
        widths[i] = rows_[i]->LabelNapis->width();
    const auto lefts = CenterRows(centre, widths, host_->ini().SubtitlesAlignedToLeft);
    for (int i = 0; i < 4; ++i)
        rows_[i]->move(lefts[i], rows_[i]->y());
}

void TFormNapis1::SetSubtitlesVisible(bool show)
{
    if (!host_ || !host_->movieLoaded())
        return;
    WindowsShown = show;
    for (TFormNapisRow* row : rows_) {
        const bool empty = row->LabelNapis->caption() == QStringLiteral("  ");
        // A label 120 pixels wide gives a window of 124.
        row->resize(show && !empty ? row->LabelNapis->width() + WindowMargin : 0, row->height());
    }
}

void TFormNapis1::ShowSubtitle(const QString& text, bool adjust, bool /*transparent*/, bool codes, bool hash,
                               bool aster, bool slash)
{
    if (!host_)
        return;
    const TIni& ini = host_->ini();
    // The rows carry the present state in, so whatever the layout leaves alone is written back
    // unchanged.
    SubtitleRows rows;
    for (int i = 0; i < 4; ++i)
        rows[i] = {rows_[i]->LabelNapis->caption(), rows_[i]->LabelNapis->subtitleFont(), rows_[i]->Color()};

    const int displayWidth = host_->fullScreen() ? host_->monitorRect().width() : host_->playerFrame().player.width();
    SubtitleLayoutContext context;
    context.alignedToBottom = ini.SubtitlesAlignedToBottom;
    context.ssaText = host_->subtitleFormat() == 5;
    // SubtitlesWidth is a percentage of the display width: 80 on 1280 pixels allows 1024.
    context.allowedWidth = int(displayWidth * ini.SubtitlesWidth * 0.01);
    context.labelWidth = [](const QString& caption, const SubtitleFont& font) {
        return SubtitleLabelSize(caption, font).width();
    };
    context.scaledFontSize = [this](int size) { return host_->scaledFontSize(size); };
    const bool styled = LayoutSubtitle(text, {adjust, codes, hash, aster, slash}, FntFormat, context, rows);

    for (int i = 0; i < 4; ++i) {
        rows_[i]->SetColor(rows[i].windowColor);
        rows_[i]->LabelNapis->setSubtitleFont(rows[i].font);
        SetLineText(i + 1, rows[i].caption);
    }
    // The fonts may differ now, so the outline copies take them and the windows are fitted again
    // before the centring reads the label widths.
    if (styled) {
        if (Transparent) {
            for (TFormNapisRow* row : rows_)
                row->CopyOutlineFonts();
        }
        SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
    }
    CenterSubtitleWindows();
}

void TFormNapis1::FormKeyDown(QKeyEvent* event)
{
    if (host_)
        host_->hotKey(event);
}

void TFormNapis1::WMMouseWheel(QWheelEvent* event)
{
    if (host_)
        host_->mouseWheel(WheelTurnOf(*event));
}

namespace {

// A click at (10, 5) in a row window that stands at (300, 400) becomes (310, 405).
QPoint InParent(QWidget* window, QMouseEvent* event)
{
    return window->mapToParent(event->position().toPoint());
}

} // namespace

void TFormNapis1::FormMouseDown(QWidget* window, QMouseEvent* event)
{
    if (host_)
        host_->subtitleMouse(OverlayHost::Mouse::Down, event->button(), event->buttons(), event->modifiers(),
                             InParent(window, event));
}

void TFormNapis1::FormMouseMove(QWidget* window, QMouseEvent* event)
{
    if (!host_)
        return;
    // Alt makes a drag over the subtitles act on the subtitles instead of the picture.
    Qt::KeyboardModifiers shift = event->modifiers();
    // Alt is added to moves alone; press and release pass the modifiers as they are.
    if (host_->movieLoaded() && host_->transformOptions().appliesTo(host_->fullScreen(), host_->compactView()))
        shift |= Qt::AltModifier;
    host_->subtitleMouse(OverlayHost::Mouse::Move, event->button(), event->buttons(), shift, InParent(window, event));
}

void TFormNapis1::FormMouseUp(QWidget* window, QMouseEvent* event)
{
    if (host_)
        host_->subtitleMouse(OverlayHost::Mouse::Up, event->button(), event->buttons(), event->modifiers(),
                             InParent(window, event));
}

void TFormNapis1::FormDblClick()
{
    if (!host_)
        return;
    host_->focusMainWindow();
    // Without a movie the full-screen state stays as it is.
    if (host_->movieLoaded())
        host_->setFullScreen(!host_->fullScreen());
}
