// The test's session manager over libSM and libICE (see sessionmanager.h).
#include "support/sessionmanager.h"

#include "support/waituntil.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

// State behind the manager together with the callbacks that libSM and libICE run. The callbacks
// are static and get this object back through their data pointer, so it must stay at one address
// for as long as the libraries may call. They run while process() handles messages, and leave
// their results in state for the test to read.
struct TestSessionManager::Private {
    int listenCount = 0;
    IceListenObj* listenObjects = nullptr;
    QString address;
    // Accepted ICE connections, including those on which no session client has appeared yet.
    std::vector<IceConn> connections;
    SmsConn client = nullptr; // the one client served
    // Starts afresh with a new client but survives the client's end, so a test can still read gone
    // and the save results.
    Client state;
    // Set by save() and read by finishEnd() to choose the closing message.
    bool shutdown = false;     // the last save phase began the session's end
    bool pinged = false;       // the client answered the last ping
    // The error handlers are global to the process, so the former ones are kept here and put back
    // by the destructor.
    IceIOErrorHandler oldIoHandler = nullptr;
    IceErrorHandler oldIceHandler = nullptr;
    SmsErrorHandler oldSmsHandler = nullptr;

    static Private& of(SmPointer data) { return *static_cast<Private*>(data); }

    // Only clients on this machine's local socket are let in.
    static Bool localOnly(char* hostName) { return hostName && std::strncmp(hostName, "local/", 6) == 0; }

    // The protocol's errors are the test's to judge: nothing ends the test program.
    static void ignoreIoError(IceConn) {}
    static void ignoreIceError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {}
    static void ignoreSmsError(SmsConn, Bool, int, unsigned long, int, int, SmPointer) {}

    // Runs when a client opens the session protocol. A later client takes the place of the former
    // one, and the results start again from their defaults.
    static Status newClient(SmsConn conn, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks, char**)
    {
        Private& self = of(data);
        self.client = conn;
        self.state = Client{};
        // The mask and the assignments below name the same ten callbacks; a callback added or
        // removed has to change in both.
        std::memset(callbacks, 0, sizeof *callbacks);
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                SmsGetPropertiesProcMask;
        callbacks->register_client = {registerClient, data};
        callbacks->interact_request = {interactRequest, data};
        callbacks->interact_done = {interactDone, data};
        callbacks->save_yourself_request = {saveYourselfRequest, data};
        callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, data};
        callbacks->save_yourself_done = {saveYourselfDone, data};
        callbacks->close_connection = {closeConnection, data};
        callbacks->set_properties = {setProperties, data};
        callbacks->delete_properties = {deleteProperties, data};
        callbacks->get_properties = {getProperties, data};
        return 1;
    }
    // The previous ID belongs to this callback, which frees it without looking it up: a client
    // that names an earlier session still gets a new ID. The save sent at the end also finishes in
    // saveYourselfDone(), so a saveDone seen soon after registration belongs to that save and not
    // to one the test asked for.
    static Status registerClient(SmsConn conn, SmPointer data, char* previousId)
    {
        if (previousId)
            std::free(previousId);
        char* id = SmsGenerateClientID(conn);
        if (!id)
            return 0;
        SmsRegisterClientReply(conn, id);
        std::free(id);
        of(data).state.registered = true;
        // A client new to the session saves its state once (the protocol's first save).
        SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
        return 1;
    }
    static void interactRequest(SmsConn conn, SmPointer data, int)
    {
        of(data).state.interactionAsked = true;
        SmsInteract(conn);
    }
    // Only notes the client's wish to cancel; nothing is sent until the test calls finishEnd().
    static void interactDone(SmsConn, SmPointer data, Bool cancelShutdown)
    {
        of(data).state.interactionDone = true;
        of(data).state.cancelledShutdown = cancelShutdown;
    }
    // A save that the client itself asks for is ignored; saves come from registration and from the
    // test.
    static void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
    // Phase 2 is meant to wait until the other clients have finished phase 1; with one client
    // served it can start at once.
    static void saveYourselfPhase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }
    static void saveYourselfDone(SmsConn, SmPointer data, Bool success)
    {
        of(data).state.saveDone = true;
        of(data).state.saveSucceeded = success;
    }
    static void closeConnection(SmsConn conn, SmPointer data, int count, char** reasons)
    {
        Private& self = of(data);
        SmFreeReasons(count, reasons);
        // The ICE connection has to be fetched before SmsCleanUp() frees the session connection;
        // after that, conn serves only as a value to compare. The comparison keeps a client that
        // was already replaced from marking the present one as gone.
        IceConn ice = SmsGetIceConnection(conn);
        SmsCleanUp(conn);
        if (self.client == conn) {
            self.client = nullptr;
            self.state.gone = true;
        }
        self.close(ice);
    }
    // The properties and their array are handed over to the callback, so they are freed here. None
    // are stored, which is why getProperties() returns an empty list.
    static void setProperties(SmsConn, SmPointer, int count, SmProp** properties)
    {
        for (int i = 0; i < count; ++i)
            SmFreeProperty(properties[i]);
        std::free(properties);
    }
    static void deleteProperties(SmsConn, SmPointer, int count, char** names)
    {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    }
    static void getProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }
    static void pingReply(IceConn, IcePointer data) { of(data).pinged = true; }

    void close(IceConn ice)
    {
        // Taken off the list first, so that process() does not touch the pointer again. With
        // negotiation switched off the connection closes without asking the peer, which might no
        // longer answer.
        std::erase(connections, ice);
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice);
    }
};

TestSessionManager::TestSessionManager() : d(std::make_unique<Private>())
{
    d->oldIoHandler = IceSetIOErrorHandler(Private::ignoreIoError);
    d->oldIceHandler = IceSetErrorHandler(Private::ignoreIceError);
    d->oldSmsHandler = SmsSetErrorHandler(Private::ignoreSmsError);
    char error[256] = {};
    // If this or the listening below fails, the constructor just returns: the address stays empty,
    // listening() is false, and the destructor still restores the handlers.
    if (!SmsInitialize("tavimor-tests", "1.0", Private::newClient, d.get(), Private::localOnly, sizeof error, error))
        return;
    if (!IceListenForConnections(&d->listenCount, &d->listenObjects, sizeof error, error))
        return;
    for (int i = 0; i < d->listenCount; ++i) {
        IceSetHostBasedAuthProc(d->listenObjects[i], Private::localOnly);
        char* id = IceGetListenConnectionString(d->listenObjects[i]);
        // There may be several listening sockets, one per transport; the first whose ID begins
        // with "local/" becomes the address, and one beginning with "tcp/" is passed over.
        if (id && d->address.isEmpty() && std::strncmp(id, "local/", 6) == 0)
            d->address = QString::fromLocal8Bit(id);
        std::free(id);
    }
}

TestSessionManager::~TestSessionManager()
{
    // The session layer goes before the ICE connection it rests on. The loop walks a copy because
    // close() erases from the list, and the handlers are restored last so that errors during
    // closing are still ignored.
    if (d->client)
        SmsCleanUp(d->client);
    for (IceConn ice : std::vector<IceConn>(d->connections))
        d->close(ice);
    if (d->listenObjects)
        IceFreeListenObjs(d->listenCount, d->listenObjects);
    IceSetIOErrorHandler(d->oldIoHandler);
    IceSetErrorHandler(d->oldIceHandler);
    SmsSetErrorHandler(d->oldSmsHandler);
}

bool TestSessionManager::listening() const
{
    return !d->address.isEmpty();
}

QString TestSessionManager::address() const
{
    return d->address;
}

const TestSessionManager::Client& TestSessionManager::client() const
{
    return d->state;
}

void TestSessionManager::process()
{
    // The listening sockets come first and the connections after them; the loops below find their
    // results by that position.
    std::vector<pollfd> fds;
    for (int i = 0; i < d->listenCount; ++i)
        fds.push_back({IceGetListenConnectionNumber(d->listenObjects[i]), POLLIN, 0});
    for (IceConn ice : d->connections)
        fds.push_back({IceConnectionNumber(ice), POLLIN, 0});
    if (::poll(fds.data(), fds.size(), 0) <= 0)
        return;
    // Copied before new connections are accepted, so that open[i] still matches fds[listenCount +
    // i]: with two listening sockets, open[1] belongs to fds[3]. A connection accepted now is
    // first read on the next call.
    const std::vector<IceConn> open = d->connections;
    for (int i = 0; i < d->listenCount; ++i) {
        if (!(fds[i].revents & POLLIN))
            continue;
        IceAcceptStatus status = IceAcceptFailure;
        if (IceConn ice = IceAcceptConnection(d->listenObjects[i], &status); ice && status == IceAcceptSuccess)
            d->connections.push_back(ice);
    }
    for (size_t i = 0; i < open.size(); ++i) {
        // A hang-up or an error counts too, so that a client that died is noticed through the
        // failed read.
        if (!(fds[d->listenCount + i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        IceConn ice = open[i];
        // A connection that has left the list may already be freed, so the pointer is looked up
        // before use.
        if (std::find(d->connections.begin(), d->connections.end(), ice) == d->connections.end())
            continue;
        const IceProcessMessagesStatus status = IceProcessMessages(ice, nullptr, nullptr);
        if (status == IceProcessMessagesIOError) {
            // A client that vanished without closing properly is marked as gone here, as
            // closeConnection() does for an orderly end.
            if (d->client && SmsGetIceConnection(d->client) == ice) {
                SmsCleanUp(d->client);
                d->client = nullptr;
                d->state.gone = true;
            }
            d->close(ice);
        } else if (status == IceProcessMessagesConnectionClosed) {
            // The library has already closed and freed this connection, so it must not be closed
            // again. When closeConnection() dropped it earlier, the erase finds nothing.
            std::erase(d->connections, ice);
        }
    }
}

bool TestSessionManager::processUntil(const std::function<bool()>& done, int boundMs)
{
    // Messages are handled before each look at the condition, so one that has already arrived
    // counts at once.
    return WaitUntil([&] {
        process();
        return done();
    }, boundMs);
}

void TestSessionManager::save(bool shutdown, bool allowInteraction)
{
    if (!d->client)
        return;
    // Clears what an earlier save left, the one at registration included, so that a wait for
    // saveDone cannot end on an old result. Without a client the method returns earlier and the
    // old results stay.
    d->state.interactionAsked = d->state.interactionDone = d->state.cancelledShutdown = false;
    d->state.saveDone = d->state.saveSucceeded = false;
    d->shutdown = shutdown;
    SmsSaveYourself(d->client, SmSaveBoth, shutdown, allowInteraction ? SmInteractStyleAny : SmInteractStyleNone,
                    False);
}

void TestSessionManager::endSession(bool allowInteraction)
{
    save(true, allowInteraction);
}

void TestSessionManager::checkpoint()
{
    save(false, true);
}

void TestSessionManager::finishEnd()
{
    if (!d->client)
        return;
    // To be called once saveDone is seen. A checkpoint gets "save complete"; after endSession(), a
    // client that called off the shutdown gets "shutdown cancelled", and one that did not gets
    // "die".
    if (!d->shutdown)
        SmsSaveComplete(d->client);
    else if (d->state.cancelledShutdown)
        SmsShutdownCancelled(d->client);
    else
        SmsDie(d->client);
}

void TestSessionManager::cancelEnd()
{
    if (d->client)
        SmsShutdownCancelled(d->client);
}

void TestSessionManager::endWithoutSaving()
{
    if (d->client)
        SmsDie(d->client);
}

bool TestSessionManager::caughtUp(int boundMs)
{
    if (!d->client)
        return false;
    // Messages on one connection arrive in order, so the answer to a ping shows that the client
    // has read what was sent before it. If the client goes away meanwhile, no answer comes and the
    // wait runs to its bound and returns false.
    d->pinged = false;
    IcePing(SmsGetIceConnection(d->client), Private::pingReply, d.get());
    return processUntil([&] { return d->pinged; }, boundMs);
}
