// The playlist window.
#include "playback/formplaylista.h"

TFormPlayLista* FormPlayLista = nullptr;

TFormPlayLista::TFormPlayLista(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormPlayLista"));
    setWindowTitle(QStringLiteral("Playlist"));
}

QString TFormPlayLista::GetCurrentFileName() const
{
    return QString(); // the list holds no entries yet
}

void TFormPlayLista::NewList(const QString&)
{
    // The playlist keeps no entries yet.
}

void TFormPlayLista::AddFile(const QString&)
{
    // The list holds no entries yet.
}

bool TFormPlayLista::HasSeveralItems() const
{
    return false; // the list holds no entries yet
}

bool TFormPlayLista::PlayNext()
{
    return false; // the list holds no entries yet
}

void TFormPlayLista::ShowIfEnabled()
{
    // The playlist window shows nothing yet.
}
