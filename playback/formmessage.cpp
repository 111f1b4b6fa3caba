// The on-screen message window.
#include "playback/formmessage.h"

#include <QTimer>

TFormMessage* FormMessage = nullptr;

TFormMessage::TFormMessage(QWidget* parent)
    : QWidget(parent)
    , Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("FormMessage"));
    resize(0, 0); // drawn over the picture: invisible while it has no size
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
}

void TFormMessage::SetFontScale(int)
{
    // The message window shows nothing yet.
}

void TFormMessage::UpdateLayout()
{
    // The message window shows nothing yet.
}
