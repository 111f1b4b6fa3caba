#pragma once
// A plain-text label for long texts such as paths: it keeps and returns its whole text,
// and when the space it is given is too narrow it shows the text shortened in the
// middle with "…", so the start and the file name stay readable. It asks for no more
// width than the "…" needs, so a long text never widens its window.

#include <QLabel>

class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as it is drawn in the present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
