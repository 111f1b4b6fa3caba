/*
 * Runs a countdown that ends in a Yes or No answer. FormShow writes the starting number into
 * Label2 and starts the timer, and each tick reads the number back from the label, so the label's
 * text is the counter itself. Both buttons and the last tick close through done, which reduces
 * whatever result it gets to Yes or No. FormClose stops the timer.
 */
#include "mainwindow/dialogs/formshutdown.h"

#include "language/applylanguage.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

TFormShutDown::TFormShutDown(TAppInfo* appInfo, QWidget* parent)
    : TavimorDialog("FormShutDown", FormCode::ShutDown, parent, appInfo)
{
    setWindowTitle(QStringLiteral("FormShutDown"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(325, 115);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 16, 32, 32);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    Label1 = new QLabel(QStringLiteral("System has been shutted down after:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(52, 12, 261, 17);

    Label2 = new QLabel(QStringLiteral("10"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setGeometry(132, 38, 40, 20);

    Label3 = new QLabel(QStringLiteral("sec"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(178, 38, 60, 20);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(80, 76, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TFormShutDown::Button1Click);

    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(170, 76, 75, 25);
    connect(Button2, &QPushButton::clicked, this, &TFormShutDown::Button2Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormShutDown::Timer1Timer);
}

void TFormShutDown::FormShow()
{
    Label2->setText(QString::number(CountStart));
    Timer1->start();
}

void TFormShutDown::Timer1Timer()
{
    // The test comes before the subtraction, so 0 stays on show for one interval: the 30th tick
    // writes 0 and the 31st answers Yes.
    if (Label2->text() == QStringLiteral("0")) {
        Button1Click();
        return;
    }
    bool ok = false;
    int left = Label2->text().toInt(&ok);
    // A text that is no number restarts the count, and the label then shows 29.
    if (!ok)
        left = CountStart;
    Label2->setText(QString::number(left - 1));
}

void TFormShutDown::Button1Click()
{
    done(Yes);
}

void TFormShutDown::Button2Click()
{
    done(No);
}

void TFormShutDown::FormClose()
{
    Timer1->stop();
}

void TFormShutDown::done(int result)
{
    // The codes QDialog uses itself, 0 for reject and 1 for accept, are not 6 and so become No.
    TavimorDialog::done(result == Yes ? Yes : No);
}
