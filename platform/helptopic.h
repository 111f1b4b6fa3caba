#pragma once
// Help by topic number. A window, or a control in it, carries the number of the help
// topic that tells about it; F1 pressed in such a window asks for the help at the topic
// of the control that has the focus, or of its nearest parent that has one. A window
// whose topic is 0 answers F1 with the help's contents; a window without a topic leaves
// F1 to its own keys.

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

// Gives the window or control its topic (0: the window answers with the contents).
void SetHelpTopic(QWidget* widget, int topic);
// The topic F1 pressed on `widget` asks for: that of the widget or of its nearest parent
// in the same window with a topic above 0, else 0 when the window has a topic of 0;
// nothing when neither the widget nor any parent of it in its window has one.
std::optional<int> HelpTopicOf(const QWidget* widget);

// Watches the keys of every window of the program: F1 (without Shift, Ctrl, Alt or the
// Meta key) pressed in a window that has a help topic runs `show` with that topic, and
// nothing else sees the key. Other keys, and F1 in other windows, go on as ever.
class HelpKey : public QObject {
public:
    explicit HelpKey(std::function<void(int topic)> show);
    ~HelpKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> m_show;
};
