// The window shown while long work goes on, with its Stop button.
#include "mainwindow/dialogs/formworkprogress.h"

#include "language/applylanguage.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

TFormWorkProgress::TFormWorkProgress(const QString& caption, const QString& stopCaption, std::function<void()> stop,
                                     QWidget* parent)
    : TavimorDialog("FormWorkProgress", FormCode::None, parent)
    , m_stop(std::move(stop))
{
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    auto* column = new QVBoxLayout(this);
    LabelProgress = new QLabel(this);
    LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
    LabelProgress->setTextFormat(Qt::PlainText); // a text of the language file with numbers
    LabelProgress->setMinimumWidth(320);
    column->addWidget(LabelProgress);
    ButtonStop = new QPushButton(stopCaption, this);
    ButtonStop->setObjectName(QStringLiteral("ButtonStop"));
    // As the default button it also answers Enter.
    ButtonStop->setDefault(true);
    connect(ButtonStop, &QPushButton::clicked, this, &TFormWorkProgress::ButtonStopClick);
    column->addWidget(ButtonStop, 0, Qt::AlignHCenter);
}

void TFormWorkProgress::SetProgress(const QString& text)
{
    // The same text may be reported again; the label is then left alone.
    if (LabelProgress->text() != text)
        LabelProgress->setText(text);
}

void TFormWorkProgress::ButtonStopClick()
{
    // Esc and the close box also come here, past the disabled button, so this flag is what keeps
    // m_stop to one call.
    if (m_stopAsked)
        return;
    // Set before m_stop runs, so that a callback reading StopAsked() sees true and a second
    // request made during it returns at once.
    m_stopAsked = true;
    ButtonStop->setEnabled(false);
    if (m_stop)
        m_stop();
}

void TFormWorkProgress::WorkEnded()
{
    // Must come before accept(): from here on reject() and closeEvent() go to the base class
    // instead of asking for a stop.
    m_ended = true;
    accept();
}

void TFormWorkProgress::reject()
{
    if (m_ended)
        TavimorDialog::reject();
    else
        ButtonStopClick();
}

void TFormWorkProgress::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        TavimorDialog::closeEvent(event);
        return;
    }
    // An ignored close event leaves the window open; WorkEnded() closes it.
    event->ignore();
    ButtonStopClick();
}
