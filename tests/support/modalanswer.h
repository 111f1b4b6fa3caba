#pragma once
// Answers the next modal dialog of a test: once a modal widget of type T is up, the
// inspector looks at it and answers it (clicks a button, closes it). A dialog that
// never comes leaves the inspector unrun; the poll gives up after a few seconds so a
// test cannot hang on it, and ForgetModalAnswers drops the polls still waiting, so that
// one test's unused answer never answers the next test's dialog.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

template <class T>
void AnswerNextModal(std::function<void(T*)> inspector)
{
    auto* poll = new QTimer(qApp); // freed with the application when the dialog never came
    poll->setObjectName(QStringLiteral("modalAnswerPoll"));
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, inspector] {
        if (T* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            inspector(dialog);
        } else if (++*tries > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// Drops every answer whose dialog has not come.
inline void ForgetModalAnswers()
{
    for (QTimer* poll : qApp->findChildren<QTimer*>(QStringLiteral("modalAnswerPoll"), Qt::FindDirectChildrenOnly))
        delete poll;
}

// While it lives, every modal dialog that comes is named in `shown` (a box by its text, any
// other dialog by its class) and closed as with Escape, or answered by `answer` where that
// says it answered.
class ModalRecorder {
public:
    explicit ModalRecorder(std::function<bool(QDialog*)> answer = {})
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* box = qobject_cast<QMessageBox*>(dialog);
            shown << (box ? box->text() : QString::fromLatin1(dialog->metaObject()->className()));
            if (!answer || !answer(dialog))
                dialog->reject();
        });
        m_poll.start(10);
    }

    QStringList shown;

private:
    QTimer m_poll;
};
