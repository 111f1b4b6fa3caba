/*
 * Builds a window with a read-only, unwrapped text field in a fixed-width font and an OK button
 * that closes it. The constructor sets up everything except the final title, which FormShow tidies
 * when the window is shown.
 */
#include "mainwindow/dialogs/formshortcuts.h"

#include "language/applylanguage.h"
#include "mainwindow/helppages.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormShortCuts::TFormShortCuts(QWidget* parent)
    : TavimorDialog("FormShortCuts", FormCode::None, parent)
{
    setWindowTitle(QStringLiteral("FormShortCuts"));
    resize(600, 460);
    // rect starts at 0,0, so its centre is half the window size, here (299, 229); the resize has
    // to come first. Without a screen the position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, Qt::darkBlue);
    setPalette(navy);

    auto* layout = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setFrameShape(QFrame::NoFrame);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    Memo->setFont(courier);
    QPalette memoColours = Memo->palette();
    memoColours.setColor(QPalette::Text, Qt::darkBlue);
    // The text background takes the button colour instead of the usual colour of an input field.
    memoColours.setColor(QPalette::Base, memoColours.color(QPalette::Button));
    Memo->setPalette(memoColours);
    // The stretch of 1 gives the text all the spare height, while the button keeps its own.
    layout->addWidget(Memo, 1);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
}

void TFormShortCuts::FormShow()
{
    // A window title would show the ampersand literally instead of treating it as a shortcut mark.
    setWindowTitle(WithoutFirstAmpersand(windowTitle()));
}
