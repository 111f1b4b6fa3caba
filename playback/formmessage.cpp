/*
 * Shows a short text over the picture with five overlapping labels, four black copies shifted
 * around a coloured one, and hides it by setting the window's height to 0. A message passes from
 * ShowInfo, which asks whether messages are wanted, to ShowInfoNow, which sets the text, lays it
 * out and starts Timer1; when the timer ends, the seek total is cleared along with the height. The
 * layout runs twice per message, because the font size is applied between the two passes and can
 * change how the text wraps. Keys, wheel turns and mouse actions are handed on to the host.
 */
#include "playback/formmessage.h"

#include "language/langstr.h"
#include "playback/overlayhost.h"
#include "settings/tini.h"
#include "platform/virtualkeys.h"

#include <QLabel>
#include <QMouseEvent>
#include <cmath>

TFormMessage* FormMessage = nullptr;

QString SeekMessageText(double seekSum)
{
    if (seekSum == 0)
        return LangStr[LangId::MsgBack];
    // The cap of 1e15 keeps the value within qint64 before the conversion. The fraction is
    // dropped: -95.7 gives s = 95, so m = 1 and r = 35, while -0.5 gives 0 and leaves the text
    // without a number.
    const qint64 s = qint64(std::min(std::trunc(std::abs(seekSum)), 1e15));
    const qint64 m = s / 60;
    const qint64 r = s - 60 * m;
    QString text = LangStr[seekSum > 0 ? LangId::MsgFFwd : LangId::MsgRew];
    if (m != 0)
        text += u' ' + QString::number(m) + u' ' + LangStr[LangId::MsgTimerTimeUnit];
    if (r != 0)
        text += u' ' + QString::number(r) + u' ' + LangStr[LangId::SubDelayUnit];
    return text;
}

namespace {

void SetLabelColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QLabel* MessageLabel(QWidget* parent, const char* name, QPoint place, const QColor& color)
{
    auto* label = new QLabel(QStringLiteral("message"), parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(24);
    label->setFont(font);
    SetLabelColor(label, color);
    label->move(place);
    return label;
}

} // namespace

TFormMessage::TFormMessage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormMessage"));
    setWindowTitle(QStringLiteral("FormMessage"));
    setMouseTracking(true);
    // The colour-key window paints no background: only the labels show over the picture.
    Label1 = MessageLabel(this, "Label1", {1, 0}, Qt::black);
    Label2 = MessageLabel(this, "Label2", {3, -2}, Qt::black);
    Label3 = MessageLabel(this, "Label3", {5, 0}, Qt::black);
    Label4 = MessageLabel(this, "Label4", {3, 2}, Qt::black);
    LabelZoom = MessageLabel(this, "LabelZoom", {3, 0}, Qt::red);
    LabelZoom->raise();
    for (QLabel* label : {Label1, Label2, Label3, Label4, LabelZoom})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TFormMessage::Timer1Timer);

    EnableCount = 1;
    resize(0, 0);
    QFont font = LabelZoom->font();
    font.setPointSize(10);
    LabelZoom->setFont(font);
}

void TFormMessage::ShowInfo(const QString& text, TColor color, double seek)
{
    if (!host_ || !host_->playerAttached() || EnableCount != 1 || Position == 0)
        return;
    if (!host_->fullScreen() && !host_->ini().DisplayHelpfulMessages)
        return;
    ShowInfoNow(text, color, seek);
}

void TFormMessage::ShowInfoNow(const QString& text, TColor color, double seek)
{
    if (!host_ || !host_->playerAttached() || host_->ignoreSliderEvents())
        return;
    // A seek is cut to what the movie can still give, so the part beyond an end is not added to
    // the total: at position 10 a seek of -30 counts as -10. At position 0 a seek back becomes 0,
    // and the caller's text is shown instead of the total.
    if (seek != 0 && host_->movieLoaded()) {
        const double position = host_->position();
        const double duration = host_->duration();
        if (seek < 0 && position + seek <= 0)
            seek = -position;
        if (seek > 0 && position + seek >= duration)
            seek = duration - position;
        SeekSum += float(seek);
    } else {
        SeekSum = 0;
    }
    const QString shown = seek != 0 ? SeekMessageText(SeekSum) : text;

    SetLabelColor(LabelZoom, ColorFromTColor(color));
    for (QLabel* label : {LabelZoom, Label1, Label2, Label3, Label4})
        label->setText(shown);
    UpdateMessageLayout(true);
    UpdateLayout();
    update();
    // The restart gives each message the full interval, and a seek that follows in time finds
    // SeekSum still running.
    Timer1->stop();
    Timer1->start();
}

void TFormMessage::UpdateMessageLayout(bool fromShow)
{
    if (!host_)
        return;
    if (fromShow && height() != 0)
        resize(width(), 0);
    const QList<QLabel*> labels{LabelZoom, Label1, Label2, Label3, Label4};
    // With wrapping off, adjustSize gives the natural width, which is then limited to the player's
    // width less 4.
    for (QLabel* label : labels) {
        label->setWordWrap(false);
        label->adjustSize();
    }
    const QRect player = host_->playerFrame().player;
    const int left = LabelZoom->x();
    const int windowWidth = std::min(LabelZoom->width() + left, player.width() - 4);
    for (QLabel* label : labels) {
        // Wrapped to the window's width, as high as its lines.
        label->setWordWrap(true);
        const int width = std::max(windowWidth - left, 0);
        label->resize(width, label->heightForWidth(width));
    }
    int x = 0;
    int y = 0;
    if (Position == 1) {
        const int h = host_->logoOrVideoHeight();
        x = player.left() + player.width() / 2 - windowWidth / 2;
        y = player.top() + h / 2 - LabelZoom->height() / 2;
    } else {
        // In a player 1024 wide the margin is 20, so a message 300 wide begins 684 from the
        // player's left edge and 20 below its top.
        const int margin = player.width() * 20 / 1024;
        x = player.left() + player.width() - windowWidth - 2 * margin;
        y = player.top() + margin;
    }
    move(x, y);
    // A pass that does not come from showing leaves a hidden message at height 0, so UpdateLayout
    // does not bring it back.
    const int shownHeight = fromShow || height() != 0 ? LabelZoom->height() + 2 * LabelZoom->y() : 0;
    resize(LabelZoom->width() + 2 * left, shownHeight);
}

void TFormMessage::SetMessageFontSize(int factor)
{
    if (!host_)
        return;
    // The product is taken in qint64 so that it cannot overflow. With a factor of 18 a player 1920
    // wide gets 33 points and an outline of 2 pixels, one 800 wide gets 14 points and an outline
    // of 1; narrow windows stop at 10 points.
    const int size = std::max(int(qint64(host_->playerFrame().player.width()) * factor / 1024), 10);
    const int b = size > 14 ? 2 : 1;
    const QPoint zoom = LabelZoom->pos();
    if (b != zoom.x() - Label1->x()) {
        Label1->move(zoom.x() - b, Label1->y());
        Label2->move(Label2->x(), zoom.y() - b);
        Label3->move(zoom.x() + b, Label3->y());
        Label4->move(Label4->x(), zoom.y() + b);
    }
    for (QLabel* label : {LabelZoom, Label1, Label2, Label3, Label4}) {
        QFont font = label->font();
        font.setPointSize(size);
        label->setFont(font);
    }
}

void TFormMessage::SetFontScale(int factor)
{
    FontScale = factor;
    SetMessageFontSize(factor);
}

void TFormMessage::UpdateLayout()
{
    SetFontScale(FontScale);
    UpdateMessageLayout(false);
}

void TFormMessage::Timer1Timer()
{
    Timer1->stop();
    SeekSum = 0;
    resize(width(), 0);
}

void TFormMessage::keyPressEvent(QKeyEvent* event)
{
    if (host_)
        host_->hotKey(event);
}

void TFormMessage::wheelEvent(QWheelEvent* event)
{
    if (host_)
        host_->mouseWheel(WheelTurnOf(*event));
}

// The position is turned into the parent's coordinates, since the message window moves and changes
// size with its text.
void TFormMessage::PassMouse(QMouseEvent* event, OverlayHost::Mouse action)
{
    if (host_)
        host_->playerMouse(action, event->button(), event->buttons(), event->modifiers(),
                           mapToParent(event->position().toPoint()));
}

void TFormMessage::mousePressEvent(QMouseEvent* event)
{
    PassMouse(event, OverlayHost::Mouse::Down);
}

void TFormMessage::mouseMoveEvent(QMouseEvent* event)
{
    PassMouse(event, OverlayHost::Mouse::Move);
}

void TFormMessage::mouseReleaseEvent(QMouseEvent* event)
{
    PassMouse(event, OverlayHost::Mouse::Up);
}

void TFormMessage::mouseDoubleClickEvent(QMouseEvent* event)
{
    PassMouse(event, OverlayHost::Mouse::DoubleClick);
}
