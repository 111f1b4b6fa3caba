// The label that shortens a long path in the middle.
#include "mainwindow/elidedlabel.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ElidedLabel, ShortensInTheMiddleOnlyWhatDoesNotFitAndKeepsItsText)
{
    // The path holds ł, so the text is not plain ASCII.
    const QString path = QStringLiteral("/home/user/Filmy/Bardzo długi katalog z filmami/Kolejny poziom/film.avi");
    const struct {
        const char* name;
        int width; // 0: wide enough for the whole text
        bool shortened;
    } cases[] = {{"wide", 0, false}, {"narrow", 160, true}, {"very narrow", 80, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ElidedLabel label;
        label.setText(path);
        // Measured in the label's own font, so the test holds whatever font is installed; the 10
        // extra pixels keep the whole path from being cut at the edge.
        const int whole = label.fontMetrics().horizontalAdvance(path) + 10;
        label.resize(c.width ? c.width : whole, 20);
        const QString shown = label.shownText();
        EXPECT_EQ(label.text(), path);
        EXPECT_EQ(shown.contains(QStringLiteral("…")), c.shortened) << shown.toStdString();
        if (c.shortened) {
            // The bound is on drawn pixels, not characters: the 80 case must fit in 80 pixels, its
            // ellipsis included.
            EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), c.width);
            // With an ellipsis present but at neither end, the cut must lie inside the path.
            EXPECT_FALSE(shown.startsWith(QStringLiteral("…"))) << shown.toStdString();
            EXPECT_FALSE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, path);
        }
    }
}

TEST(ElidedLabel, ALongTextNeverWidensItsWindow)
{
    ElidedLabel label;
    label.setText(QString(500, u'x'));
    // Layouts take this hint as a lower bound.
    EXPECT_LT(label.minimumSizeHint().width(), 40);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

} // namespace
