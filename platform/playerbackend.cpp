// Parts shared by the player engines.
#include "platform/playerbackend.h"

#include <QPalette>
#include <QWidget>

// A child widget paints its palette's Window colour only with autofill on, so both settings make
// it black.
QWidget* createBlankVideoSurface(QWidget* parent)
{
    auto* surface = new QWidget(parent);
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, Qt::black);
    surface->setPalette(palette);
    surface->setAutoFillBackground(true);
    return surface;
}
