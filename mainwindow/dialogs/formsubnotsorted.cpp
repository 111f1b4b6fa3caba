/*
 * Shows a warning that counts down and then closes itself. FormShow fits the window to the
 * message, centres the button and the number under it and starts the timer. The caption and
 * message must be set before that, because the width is measured there. Each tick takes the number
 * from LabelCount and writes it back one lower.
 */
#include "mainwindow/dialogs/formsubnotsorted.h"

#include "language/applylanguage.h"
#include "settings/tappinfo.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int CountStart = 5;

// Left edge that centres a control of the given width in the client width, each half
// rounded toward zero.
int CentredLeft(int clientWidth, int width)
{
    // For a window 217 wide and a button 75 wide this gives 108 - 37 = 71.
    return clientWidth / 2 - width / 2;
}

} // namespace

TFormSubNotSorted::TFormSubNotSorted(TAppInfo& appInfo, QWidget* parent)
    : TavimorDialog("FormSubNotSorted", FormCode::None, parent, &appInfo)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Made topmost when the program stays on top, without taking the focus.
    if (appInfo.StayOnTop)
        setAttribute(Qt::WA_ShowWithoutActivating);
    resize(216, 106);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 32, 32);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    LabelMessage = new QLabel(this);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setTextFormat(Qt::PlainText); // a text of the language file
    LabelMessage->move(65, 16);

    LabelCount = new QLabel(this);
    LabelCount->setObjectName(QStringLiteral("LabelCount"));
    LabelCount->move(100, 44);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(68, 68, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TFormSubNotSorted::Button1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormSubNotSorted::Timer1Timer);
}

void TFormSubNotSorted::FormShow()
{
    LabelMessage->adjustSize();
    // The right edge of a QRect is its last pixel, hence the 1; 18 is the margin. A message 200
    // wide at 65 ends at 264 and gives a window of 283.
    const int clientWidth = LabelMessage->geometry().right() + 1 + 18;
    setFixedWidth(clientWidth);
    Button1->move(CentredLeft(clientWidth, Button1->width()), Button1->y());
    LabelCount->setText(QString::number(CountStart));
    LabelCount->adjustSize();
    LabelCount->move(CentredLeft(clientWidth, LabelCount->width()), LabelCount->y());
    Timer1->start();
}

void TFormSubNotSorted::Timer1Timer()
{
    bool ok = false;
    int left = LabelCount->text().toInt(&ok);
    if (!ok)
        left = CountStart;
    LabelCount->setText(QString::number(left - 1)); // keeps its place
    // Tested after the subtraction, so the fifth tick closes the window as soon as 0 is written.
    if (LabelCount->text() == QStringLiteral("0"))
        Button1Click();
}

void TFormSubNotSorted::Button1Click()
{
    // Stopped before closing, so no further tick can call this again.
    Timer1->stop();
    accept();
}

void TFormSubNotSorted::FormClose()
{
    Timer1->stop();
}

void TFormSubNotSorted::done(int)
{
    TavimorDialog::done(QDialog::Accepted);
}
