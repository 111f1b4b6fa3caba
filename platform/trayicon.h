#pragma once
// The program's icon in the desktop's notification area (QSystemTrayIcon), and the
// window's taskbar entry, which the program hides while the icon stands for it
// (_NET_WM_STATE_SKIP_TASKBAR on X11). Where the desktop has no notification area (a bare
// X server), the icon is kept as shown but nothing appears, and the taskbar entry stays,
// so that a minimised window can always be brought back.

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QSystemTrayIcon;
class QWidget;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // Mouse actions on the icon.
    enum class Click { Left, Double, Right, Other };

    // Shows the icon with its tip; a shown icon takes the new icon and tip.
    virtual void add(const QIcon& icon, const QString& tip) = 0;
    // Removes the icon; nothing when it is not shown.
    virtual void remove() = 0;
    virtual bool isShown() const = 0;
    // Hides the window's taskbar entry (while the icon stands for it) or shows it again.
    virtual void setTaskbarEntryHidden(QWidget* window, bool hidden) = 0;

    // The longest tip the icon shows.
    static constexpr int MaxTipLength = 127;

signals:
    // A click on the icon at a place on the screen.
    void clicked(TrayIcon::Click click, QPoint globalPos);
};

class QtTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    QtTrayIcon();
    ~QtTrayIcon() override;
    void add(const QIcon& icon, const QString& tip) override;
    void remove() override;
    bool isShown() const override { return m_shown; }
    void setTaskbarEntryHidden(QWidget* window, bool hidden) override;

private:
    QSystemTrayIcon* m_icon = nullptr;
    bool m_shown = false;
};

// Records the calls as "add <tip>", "remove", "taskbar <objectName> hidden|shown";
// click() plays a click on the icon.
class FakeTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    void add(const QIcon& icon, const QString& tip) override;
    void remove() override;
    bool isShown() const override { return shown; }
    void setTaskbarEntryHidden(QWidget* window, bool hidden) override;
    void click(Click click, QPoint globalPos = {}) { emit clicked(click, globalPos); }

    QStringList calls;
    bool shown = false;
    QString tip;
    bool taskbarHidden = false;
};
