#pragma once
// A label that sizes itself to its caption (one line, no wrapping) and draws it in its
// font and colour, over its background colour or, when transparent, over nothing.
// The subtitle rows and their outline copies are such labels. Of a caption longer than a
// control lays out, it shows and measures the start (ShownLineStart).

#include "playback/subtitlefont.h"

#include <QWidget>

// What a label shows of its caption.
QString SubtitleLabelText(const QString& caption);
// Size of a label showing the caption in the font.
QSize SubtitleLabelSize(const QString& caption, const SubtitleFont& font);

class SubtitleLabel : public QWidget {
    Q_OBJECT
public:
    explicit SubtitleLabel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    const SubtitleFont& subtitleFont() const { return font_; }
    void setSubtitleFont(const SubtitleFont& font);
    TColor background() const { return background_; }
    void setBackground(TColor color);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();

    QString caption_;
    SubtitleFont font_;
    TColor background_ = 0;
    bool transparent_ = false;
};
