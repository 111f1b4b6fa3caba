// The subtitle windows.
#include "playback/formnapis.h"

TFormNapis1* FormNapis1 = nullptr;
TFormNapis2* FormNapis2 = nullptr;
TFormNapis3* FormNapis3 = nullptr;
TFormNapis4* FormNapis4 = nullptr;

TFormNapis1::TFormNapis1(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormNapis1"));
    resize(0, 0); // drawn over the picture: invisible while it has no size
}

void TFormNapis1::SetColors(int, int, bool)
{
    // The subtitle windows draw nothing yet.
}

TFormNapis2::TFormNapis2(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormNapis2"));
    resize(0, 0); // drawn over the picture: invisible while it has no size
}

TFormNapis3::TFormNapis3(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormNapis3"));
    resize(0, 0); // drawn over the picture: invisible while it has no size
}

TFormNapis4::TFormNapis4(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormNapis4"));
    resize(0, 0); // drawn over the picture: invisible while it has no size
}
