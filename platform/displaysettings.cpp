// Display modes and monitors through XRandR.
#include "platform/displaysettings.h"

#include "platform/x11link.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace {

// A connection of our own: the restore at the end of the process must not depend on
// Qt's, which may be gone by then.
Display* link()
{
    // The initializer runs once, on the first call, and its result is kept for the life of the
    // process, a null one too: a later call does not try again. The connection is left open, as
    // the restore at exit still needs it.
    static Display* display = [] () -> Display* {
        Display* application = X11Display();
        if (!application)
            return nullptr;
        // The name is taken from Qt's connection, so both talk to the same X server even when the
        // program was not started on the default display.
        Display* own = XOpenDisplay(DisplayString(application));
        int eventBase = 0;
        int errorBase = 0;
        if (own && !XRRQueryExtension(own, &eventBase, &errorBase)) {
            XCloseDisplay(own);
            return nullptr;
        }
        return own;
    }();
    return display;
}

// Depth counts the colour bits, while the result is the room a pixel takes in memory: depth 24 is
// usually stored in 32 bits, and 32 is then returned. Without a matching format the depth itself
// is the answer.
int bitsPerPixel(Display* display)
{
    const int depth = DefaultDepth(display, DefaultScreen(display));
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth)
            bits = formats[i].bits_per_pixel;
    if (formats)
        XFree(formats);
    return bits;
}

// The dot clock divided by the dots of a whole frame, blanking included, rounded to whole Hz.
// 148500000 / (2200 * 1125) gives 60; 148351648 over the same frame is 59.94 and becomes 60 as
// well, so two such modes look alike to callers.
int refreshOf(const XRRModeInfo& mode)
{
    const double dots = double(mode.hTotal) * double(mode.vTotal);
    if (dots <= 0)
        return 0;
    return int(double(mode.dotClock) / dots + 0.5);
}

// The result points into resources, so it must not be used after the Primary that owns them is
// gone.
const XRRModeInfo* modeInfo(const XRRScreenResources* resources, RRMode id)
{
    for (int i = 0; i < resources->nmode; ++i)
        if (resources->modes[i].id == id)
            return &resources->modes[i];
    return nullptr;
}

// The screen's resources and its primary monitor (the primary output, else the output
// of the monitor at 0,0, else the first one lit), freed with the object.
class Primary {
public:
    explicit Primary(Display* display)
        : display_(display)
    {
        if (!display_)
            return;
        root_ = DefaultRootWindow(display_);
        resources = XRRGetScreenResourcesCurrent(display_, root_);
        if (!resources)
            return;
        const RROutput primary = XRRGetOutputPrimary(display_, root_);
        RROutput atOrigin = 0;
        RROutput firstLit = 0;
        // One pass finds both fallbacks. With no primary output set, A lit at 1920,0 and B lit at
        // 0,0, firstLit is A and atOrigin is B, and B wins below.
        for (int i = 0; i < resources->noutput; ++i) {
            XRROutputInfo* info = XRRGetOutputInfo(display_, resources, resources->outputs[i]);
            // An output without a crtc shows no picture, so it cannot be chosen, not even as the
            // primary output.
            if (info && info->crtc) {
                XRRCrtcInfo* place = XRRGetCrtcInfo(display_, resources, info->crtc);
                if (place && place->mode) {
                    if (!firstLit)
                        firstLit = resources->outputs[i];
                    if (!atOrigin && place->x == 0 && place->y == 0)
                        atOrigin = resources->outputs[i];
                    // A lit primary output overrides whatever was found before it, and since both
                    // variables are then set, the outputs after it cannot replace it.
                    if (resources->outputs[i] == primary)
                        atOrigin = primary, firstLit = primary;
                }
                if (place)
                    XRRFreeCrtcInfo(place);
            }
            if (info)
                XRRFreeOutputInfo(info);
        }
        output = primary && atOrigin == primary ? primary : (atOrigin ? atOrigin : firstLit);
        if (!output)
            return;
        outputInfo = XRRGetOutputInfo(display_, resources, output);
        if (outputInfo && outputInfo->crtc)
            crtc = XRRGetCrtcInfo(display_, resources, outputInfo->crtc);
    }
    ~Primary()
    {
        if (crtc)
            XRRFreeCrtcInfo(crtc);
        if (outputInfo)
            XRRFreeOutputInfo(outputInfo);
        if (resources)
            XRRFreeScreenResources(resources);
    }
    // The object owns the XRandR structures; a copy would free them a second time.
    Primary(const Primary&) = delete;
    Primary& operator=(const Primary&) = delete;

    // To be checked before the members are dereferenced. The crtc is read through resources and
    // outputInfo, so when this holds those two are set as well.
    bool valid() const { return crtc && crtc->mode; }
    Display* display() const { return display_; }
    Window root() const { return root_; }

    XRRScreenResources* resources = nullptr;
    RROutput output = 0;
    XRROutputInfo* outputInfo = nullptr;
    XRRCrtcInfo* crtc = nullptr;

private:
    Display* display_ = nullptr;
    Window root_ = 0;
};

// Sets the primary monitor's mode, growing the screen first when the new mode needs more
// room and shrinking it after when it needs less (other monitors keep their places).
bool applyMode(Primary& primary, RRMode mode)
{
    Display* display = primary.display();
    const XRRModeInfo* info = modeInfo(primary.resources, mode);
    if (!info)
        return false;
    const int screen = DefaultScreen(display);
    // The far edges of the desktop once the new mode is set. With the primary at 0,0 going from
    // 1920x1080 to 1024x768 beside a 1280x1024 monitor at 1920,0, right stays 3200 and bottom
    // becomes 1024.
    int right = primary.crtc->x + int(info->width);
    int bottom = primary.crtc->y + int(info->height);
    for (int i = 0; i < primary.resources->ncrtc; ++i) {
        // The monitor being changed is already counted with its new size; its present size would
        // keep the screen from shrinking.
        if (primary.resources->crtcs[i] == primary.outputInfo->crtc)
            continue;
        XRRCrtcInfo* other = XRRGetCrtcInfo(display, primary.resources, primary.resources->crtcs[i]);
        if (other && other->mode) {
            right = std::max(right, other->x + int(other->width));
            bottom = std::max(bottom, other->y + int(other->height));
        }
        if (other)
            XRRFreeCrtcInfo(other);
    }
    const int oldWidth = DisplayWidth(display, screen);
    const int oldHeight = DisplayHeight(display, screen);
    // Scales the physical size along with the pixels, so the reported density stays about the
    // same: a width of 1920 pixels and 508 mm cut to 1024 pixels gives 271 mm. The result is at
    // least 1.
    const auto millimetres = [&](int pixels, int oldPixels, int oldMm) {
        return oldPixels > 0 ? std::max(1, int(double(pixels) * oldMm / oldPixels + 0.5)) : pixels;
    };
    const auto resize = [&](int width, int height) {
        if (width == DisplayWidth(display, screen) && height == DisplayHeight(display, screen))
            return;
        XRRSetScreenSize(display, primary.root(), width, height,
                         millimetres(width, oldWidth, DisplayWidthMM(display, screen)),
                         millimetres(height, oldHeight, DisplayHeightMM(display, screen)));
    };
    // While the server is grabbed other clients' requests wait, so none of them can change the
    // layout between the resizing and the mode switch.
    XGrabServer(display);
    // The server refuses a crtc that reaches beyond the screen, so the screen must first hold both
    // the old layout and the new one. The final, possibly smaller size can follow only when the
    // new mode is in effect.
    resize(std::max(right, oldWidth), std::max(bottom, oldHeight));
    // Position, rotation and outputs are passed back as they were read, so only the mode differs;
    // outputs that mirror the same crtc stay attached to it.
    const Status status = XRRSetCrtcConfig(display, primary.resources, primary.outputInfo->crtc, CurrentTime,
                                           primary.crtc->x, primary.crtc->y, mode, primary.crtc->rotation,
                                           primary.crtc->outputs, primary.crtc->noutput);
    if (status == RRSetConfigSuccess)
        resize(right, bottom);
    else
        resize(oldWidth, oldHeight);
    XUngrabServer(display);
    // Sends the buffered ungrab and waits until the server has handled it; left in the buffer, it
    // would keep the other clients waiting.
    XSync(display, False);
    return status == RRSetConfigSuccess;
}

// The mode in effect before the program's first change, put back when the process ends
// while another mode is set.
RRMode originalMode = 0;
// True while a mode other than originalMode is set by setMode; originalMode has a meaning for the
// restore only then.
bool changed = false;

void restoreOriginalMode()
{
    if (!changed)
        return;
    // Cleared before the work, so a second entry, such as a signal arriving during the restore at
    // exit, returns at once. The layout is then read afresh instead of relying on what setMode
    // saw.
    changed = false;
    Primary primary(link());
    if (primary.valid() && primary.crtc->mode != originalMode)
        applyMode(primary, originalMode);
}

void restoreAndDie(int signal)
{
    // Best effort on the way out: the handler was reset to the default, so the signal
    // ends the process once the mode is back.
    restoreOriginalMode();
    // The signal is blocked while its own handler runs, so this one stays pending and ends the
    // process when the handler returns.
    std::raise(signal);
}

void armRestore()
{
    static bool armed = false;
    if (armed)
        return;
    armed = true;
    // Covers a normal exit; a process ended by a signal's default action runs no atexit functions,
    // hence the handlers below.
    std::atexit(restoreOriginalMode);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        struct sigaction current {};
        // An ignored signal also differs from SIG_DFL and stays ignored. The handlers of
        // EndSignals::install, when already in place, are likewise kept for SIGTERM, SIGHUP and
        // SIGINT.
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue; // someone else handles it
        struct sigaction handler {};
        handler.sa_handler = restoreAndDie;
        handler.sa_flags = SA_RESETHAND;
        sigemptyset(&handler.sa_mask);
        sigaction(signal, &handler, nullptr);
    }
}

} // namespace

QList<DisplayMode> XRandrDisplaySettings::modes() const
{
    QList<DisplayMode> list;
    Primary primary(link());
    if (!primary.valid())
        return list;
    const int bits = bitsPerPixel(primary.display());
    for (int i = 0; i < primary.outputInfo->nmode; ++i)
        if (const XRRModeInfo* info = modeInfo(primary.resources, primary.outputInfo->modes[i]))
            list.append({int(info->width), int(info->height), bits, refreshOf(*info)});
    return list;
}

DisplayMode XRandrDisplaySettings::currentMode() const
{
    Primary primary(link());
    if (!primary.valid())
        return {};
    const XRRModeInfo* info = modeInfo(primary.resources, primary.crtc->mode);
    if (!info)
        return {};
    return {int(info->width), int(info->height), bitsPerPixel(primary.display()), refreshOf(*info)};
}

bool XRandrDisplaySettings::setMode(const DisplayMode& wanted)
{
    Primary primary(link());
    if (!primary.valid())
        return false;
    const XRRModeInfo* now = modeInfo(primary.resources, primary.crtc->mode);
    if (!now)
        return false;
    // The missing values are filled in from the mode in effect, so a request for a refresh rate
    // alone keeps the size.
    const int width = wanted.width > 0 ? wanted.width : int(now->width);
    const int height = wanted.height > 0 ? wanted.height : int(now->height);
    const int refresh = wanted.refreshRate > 0 ? wanted.refreshRate : refreshOf(*now);
    // The X server keeps its colour depth; a request for another one changes nothing.
    if (wanted.bitsPerPixel > 0 && wanted.bitsPerPixel != bitsPerPixel(primary.display()) && width == int(now->width)
        && height == int(now->height))
        return false;
    // The size must match exactly, while the refresh rate only has to be the nearest: for 75 Hz
    // with 60 and 72 on offer, the distances are 15 and 3 and 72 is taken. On a tie the mode
    // listed first stays. 0 is no valid mode id, so it can stand for none found.
    RRMode best = 0;
    int bestDistance = 0;
    for (int i = 0; i < primary.outputInfo->nmode; ++i) {
        const XRRModeInfo* info = modeInfo(primary.resources, primary.outputInfo->modes[i]);
        if (!info || int(info->width) != width || int(info->height) != height)
            continue;
        const int distance = std::abs(refreshOf(*info) - refresh);
        if (!best || distance < bestDistance)
            best = info->id, bestDistance = distance;
    }
    if (!best)
        return false;
    if (best == primary.crtc->mode)
        return true;
    // Recorded only when leaving the original mode: going from 1024x768 to 800x600 and then to
    // 640x480 still restores 1024x768.
    if (!changed) {
        originalMode = primary.crtc->mode;
        armRestore();
    }
    if (!applyMode(primary, best))
        return false;
    // Switching back to the original mode clears the flag, so the exit leaves the screen alone and
    // the next change records its starting mode anew.
    changed = best != originalMode;
    return true;
}

QList<QRect> XRandrDisplaySettings::monitors() const
{
    QList<QRect> list;
    Primary primary(link());
    if (primary.valid()) {
        list.append(QRect(primary.crtc->x, primary.crtc->y, int(primary.crtc->width), int(primary.crtc->height)));
        // The others follow in the order of the crtcs. Mirrored outputs share a crtc and give one
        // rectangle; a crtc without a mode is off and gives none.
        for (int i = 0; i < primary.resources->ncrtc; ++i) {
            if (primary.resources->crtcs[i] == primary.outputInfo->crtc)
                continue;
            XRRCrtcInfo* other = XRRGetCrtcInfo(primary.display(), primary.resources, primary.resources->crtcs[i]);
            if (other && other->mode)
                list.append(QRect(other->x, other->y, int(other->width), int(other->height)));
            if (other)
                XRRFreeCrtcInfo(other);
        }
        return list;
    }
    // Without XRandR the screens Qt knows, the primary one first.
    if (QScreen* first = QGuiApplication::primaryScreen()) {
        list.append(first->geometry());
        for (QScreen* screen : QGuiApplication::screens())
            if (screen != first)
                list.append(screen->geometry());
    }
    return list;
}

bool FakeDisplaySettings::setMode(const DisplayMode& mode)
{
    calls << QStringLiteral("setMode %1x%2x%3@%4").arg(mode.width).arg(mode.height).arg(mode.bitsPerPixel).arg(mode.refreshRate);
    // The request is merged into a copy, so a refusal leaves current untouched, though the call
    // has been recorded with its raw values.
    DisplayMode next = current;
    if (mode.width > 0)
        next.width = mode.width;
    if (mode.height > 0)
        next.height = mode.height;
    if (mode.bitsPerPixel > 0)
        next.bitsPerPixel = mode.bitsPerPixel;
    if (mode.refreshRate > 0)
        next.refreshRate = mode.refreshRate;
    // Only the size is compared. From 1024x768x32@60 a request for 800x600x0@75 is accepted and
    // current becomes 800x600x32@75, although the list has that size at 60.
    for (const DisplayMode& known : listed)
        if (known.width == next.width && known.height == next.height) {
            current = next;
            return true;
        }
    return false;
}
