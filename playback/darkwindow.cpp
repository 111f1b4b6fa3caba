// Light on dark for the windows around the picture.
#include "playback/darkwindow.h"

#include <QPalette>
#include <QWidget>

// Changes a copy of the widget's own palette and sets it back, so roles not named here keep their
// colours. Disabled text gets a darker grey than active and inactive text, while the button and
// its shades are the same in the three states. A null widget is ignored.
void UseLightOnDark(QWidget* widget)
{
    if (!widget)
        return;
    const QColor silver(192, 192, 192);
    const QColor dimmed(110, 110, 110);
    const QColor button(40, 40, 40);
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, silver);
        palette.setColor(QPalette::Inactive, role, silver);
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::Light, QColor(90, 90, 90));
    palette.setColor(QPalette::Midlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Dark, QColor(20, 20, 20));
    palette.setColor(QPalette::Mid, QColor(30, 30, 30));
    widget->setPalette(palette);
}
