// F1 in a window asks for the help at the topic of the control with the focus, of its
// nearest parent with one, or of the window; other keys and windows without a topic go on
// as ever.
#include "platform/helptopic.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The function keys that reached a control (modifier keys aside).
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() >= Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->key() <= Qt::Key_F12)
            ++presses;
        return false;
    }
};

TEST(HelpKey, F1AsksForTheTopicOfTheFocusedControlOrItsWindow)
{
    const struct {
        const char* name;
        std::optional<int> windowTopic; // none: the window has no topic
        int boxTopic;                   // 0: the check box has none
        bool onBox;                     // F1 pressed on the check box, else on the line edit
        QKeyCombination key;
        std::optional<int> asked;       // none: the key goes on to the control
    } cases[] = {
        {"window's topic", 550, 0, false, QKeyCombination(Qt::Key_F1), 550},
        {"control's own topic", 550, 864, true, QKeyCombination(Qt::Key_F1), 864},
        {"a sibling's topic is not asked", 550, 864, false, QKeyCombination(Qt::Key_F1), 550},
        {"a window of topic 0", 0, 0, false, QKeyCombination(Qt::Key_F1), 0},
        {"a control's topic in a window of topic 0", 0, 864, true, QKeyCombination(Qt::Key_F1), 864},
        {"a window without a topic", std::nullopt, 0, false, QKeyCombination(Qt::Key_F1), std::nullopt},
        {"Ctrl+F1 is another key", 550, 864, true, Qt::CTRL | Qt::Key_F1, std::nullopt},
        {"Shift+F1 is another key", 550, 0, false, Qt::SHIFT | Qt::Key_F1, std::nullopt},
        {"Alt+F1 is another key", 550, 0, false, Qt::ALT | Qt::Key_F1, std::nullopt},
        {"F2 is another key", 550, 0, false, QKeyCombination(Qt::Key_F2), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* box = new QCheckBox(&window);
        layout->addWidget(edit);
        layout->addWidget(box);
        if (c.windowTopic)
            SetHelpTopic(&window, *c.windowTopic);
        if (c.boxTopic > 0)
            SetHelpTopic(box, c.boxTopic);
        QWidget* pressed = c.onBox ? static_cast<QWidget*>(box) : edit;
        KeyCounter counter;
        pressed->installEventFilter(&counter);

        QList<int> asked;
        const HelpKey help([&](int topic) { asked << topic; });
        QTest::keyClick(pressed, c.key.key(), c.key.keyboardModifiers());

        EXPECT_EQ(asked, c.asked ? QList<int>{*c.asked} : QList<int>{});
        // A key taken for the help reaches no control.
        EXPECT_EQ(counter.presses, c.asked ? 0 : 1);
    }
}

TEST(HelpKey, AHeldF1AsksOnce)
{
    QDialog window;
    SetHelpTopic(&window, 700);
    QList<int> asked;
    const HelpKey help([&](int topic) { asked << topic; });
    QKeyEvent first(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &first);
    QApplication::sendEvent(&window, &repeated);
    EXPECT_EQ(asked, QList<int>{700});
}

} // namespace
