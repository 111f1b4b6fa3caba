#pragma once
// A real window manager (openbox) on the test's X display, for the tests about what a user
// sees of window places, frames and stacking: a window manager reparents the program's
// windows into frames, places them and decides which is on top, as on a user's desktop.
// Made in a test's SetUp, it starts openbox when no window manager runs yet and stops it
// again when it goes, so each test stands alone.

#include <QProcess>
#include <memory>

class RunningWindowManager {
public:
    RunningWindowManager();
    ~RunningWindowManager();
    RunningWindowManager(const RunningWindowManager&) = delete;
    RunningWindowManager& operator=(const RunningWindowManager&) = delete;

    // A window manager manages the display (this one or one that ran before).
    bool running() const;

    // Whether any window manager manages the display now.
    static bool present();

private:
    std::unique_ptr<QProcess> openbox_;
};
