#pragma once
// A session manager of the test's own, over the X session-management protocol (libSM on
// libICE), for the copies of the program a test starts: it listens on a local ICE socket
// (`address()` goes into SESSION_MANAGER), takes the clients that connect, and ends the
// session as a desktop's manager does: a save phase, with or without leave to interact
// (leave is granted to every client that asks), then "die", or "shutdown cancelled" when
// a client cancelled it; it also takes checkpoints, and ends a session without saving. It
// works only when the test calls process(), as WaitUntil does with the manager's helpers.

#include <QString>
#include <functional>
#include <memory>

class TestSessionManager {
public:
    // What the manager learnt of the one client it serves.
    struct Client {
        bool registered = false;
        bool interactionAsked = false;    // the client asked to interact (and was let)
        bool interactionDone = false;
        bool cancelledShutdown = false;   // ... and cancelled the session's end
        bool saveDone = false;            // the save phase's end for the client
        bool saveSucceeded = false;
        bool gone = false;                // the client closed its connection
    };

    TestSessionManager();
    ~TestSessionManager();
    TestSessionManager(const TestSessionManager&) = delete;
    TestSessionManager& operator=(const TestSessionManager&) = delete;

    // The manager listens; address() is its local network id.
    bool listening() const;
    QString address() const;

    // Takes what arrived, without waiting.
    void process();
    // Processes until `done` holds or boundMs passed; whether it held.
    bool processUntil(const std::function<bool()>& done, int boundMs = 60000);
    const Client& client() const;

    // The session ends: a save phase (save both, shutdown, not fast) with leave to
    // interact (style "any") or without it (style "none").
    void endSession(bool allowInteraction);
    // A checkpoint: a save phase (save both, no shutdown, not fast) with leave to interact.
    void checkpoint();
    // After the client's save phase: a checkpoint is complete ("save complete"); the
    // session's end goes on with "die" when the client did not cancel it, else it is
    // cancelled ("shutdown cancelled").
    void finishEnd();
    // After the client's save phase of the session's end: the end cancelled, as when
    // another client cancelled it.
    void cancelEnd();
    // "die" with no save phase before it, as a shutdown without a checkpoint sends it.
    void endWithoutSaving();
    // Whether the client took every message sent before: it answered a ping within boundMs.
    bool caughtUp(int boundMs = 60000);

private:
    void save(bool shutdown, bool allowInteraction);

    struct Private;
    std::unique_ptr<Private> d;
};
