// The player window.
#include "playback/formmp.h"

#include "platform/playerbackend.h"
#include "playback/mediaplayernew.h"

#include <QMenu>
#include <QVBoxLayout>

TFormMP* FormMP = nullptr;

namespace {
PlayerBackendFactory& backendFactory()
{
    static PlayerBackendFactory factory;
    return factory;
}
} // namespace

void SetPlayerBackendFactory(PlayerBackendFactory factory)
{
    backendFactory() = std::move(factory);
}

TFormMP::TFormMP(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormMP"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    PlayerBackend* backend = backendFactory() ? backendFactory()() : createSystemPlayerBackend();
    MediaPlayerNew1 = new TMediaPlayerNew(backend, this);
    MediaPlayerNew1->setObjectName(QStringLiteral("MediaPlayerNew1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MediaPlayerNew1);
}

void TFormMP::SetPopupMenu(QMenu* menu)
{
    m_popupMenu = menu;
}

void TFormMP::MediaPlayerNew1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // The picture's mouse actions come with the player window's handlers.
}

void TFormMP::MediaPlayerNew1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
    // The picture's mouse actions come with the player window's handlers.
}

void TFormMP::MediaPlayerNew1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // The picture's mouse actions come with the player window's handlers.
}

void TFormMP::MediaPlayerNew1DblClick(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // The picture's mouse actions come with the player window's handlers.
}

void TFormMP::BeginMouseTransform(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // The mouse transformations come with the player window's handlers.
}

void TFormMP::MouseTransform(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
    // The mouse transformations come with the player window's handlers.
}
