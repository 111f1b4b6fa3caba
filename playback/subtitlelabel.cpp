/*
 * Draws one subtitle row as a widget sized to its caption. A new caption or font is stored first,
 * then fitToCaption measures and resizes, then a repaint is asked for; background and transparency
 * only repaint. Measuring and painting both take their text from SubtitleLabelText and their font
 * from ToQFont, and must keep doing so or the text would no longer fit.
 */
#include "playback/subtitlelabel.h"

#include <QFontMetrics>
#include <QPainter>

QString SubtitleLabelText(const QString& caption)
{
    return LabelDisplayText(ShownLineStart(caption));
}

QSize SubtitleLabelSize(const QString& caption, const SubtitleFont& font)
{
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(SubtitleLabelText(caption)), metrics.height()};
}

SubtitleLabel::SubtitleLabel(QWidget* parent)
    : QWidget(parent)
{
    fitToCaption();
}

void SubtitleLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    fitToCaption();
    update();
}

void SubtitleLabel::setSubtitleFont(const SubtitleFont& font)
{
    font_ = font;
    fitToCaption();
    update();
}

void SubtitleLabel::setBackground(TColor color)
{
    background_ = color;
    update();
}

void SubtitleLabel::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void SubtitleLabel::fitToCaption()
{
    resize(SubtitleLabelSize(caption_, font_));
}

void SubtitleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // When transparent, background_ is kept but not painted.
    if (!transparent_)
        painter.fillRect(rect(), ColorFromTColor(background_));
    painter.setFont(ToQFont(font_));
    painter.setPen(ColorFromTColor(font_.color));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, SubtitleLabelText(caption_));
}
