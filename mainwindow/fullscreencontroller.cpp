// Full screen's state: what leaving puts back, the display mode and the cursor.
#include "mainwindow/fullscreencontroller.h"

#include "platform/services.h"
#include "settings/tini.h"

#include <QToolBar>

// Holds full screen's state and changes the display's mode through the platform, without touching
// a window. RememberMode has to be called before ChangeMode, since RestoreMode sets whatever mode
// was remembered. RestoreMode, HideCursor and ShowCursor return true only when there was something
// to change, so the caller does its own part once per change.
bool FullScreenController::MaySwitch(bool on, bool pluginMode, bool force, int modalCount) const
{
    if (!on)
        return true;
    return !pluginMode && (force || modalCount == 0) && !FullScreen;
}

QRect FullScreenController::BoundsBefore(const QRect& current) const
{
    // The recorded rectangle is a default QRect, which is invalid, until full screen is first
    // entered.
    return Windowed.geometry.isValid() ? Windowed.geometry : current;
}

const DisplayModeList& FullScreenController::Modes()
{
    if (!m_modes.built)
        m_modes = BuildDisplayModeList(Platform().displays->modes());
    return m_modes;
}

void FullScreenController::FreeModes()
{
    // Also clears the built flag, so a later call of Modes lists them afresh.
    m_modes = DisplayModeList{};
}

DisplayMode FullScreenController::ChangeMode(const TIni& ini, QSize picture, int refreshRate)
{
    FullScreenModeRequest request;
    request.kindOfResChange = ini.KindOfResChange;
    request.fixed = {ini.ChangeXRes, ini.ChangeYRes};
    request.capped = ini.NoMoreThen;
    request.cap = {ini.NoMoreXRes, ini.NoMoreYRes};
    request.kindOfColChange = ini.KindOfColChange;
    DisplaySettings* displays = Platform().displays;
    const DisplayMode current = displays->currentMode();
    const DisplayMode wanted = ChooseFullScreenMode(request, Modes(), picture, current, refreshRate);
    // Set only when a different mode was accepted, and not cleared otherwise: a second call that
    // changes nothing must not cancel the restore still due.
    if (!(wanted == current) && displays->setMode(wanted))
        m_modeChanged = true;
    return displays->currentMode();
}

bool FullScreenController::RestoreMode()
{
    if (!m_modeChanged)
        return false;
    m_modeChanged = false;
    Platform().displays->setMode(m_savedMode);
    return true;
}

bool FullScreenController::HideCursor()
{
    if (m_cursorHidden)
        return false;
    m_cursorHidden = true;
    return true;
}

bool FullScreenController::ShowCursor()
{
    if (!m_cursorHidden)
        return false;
    m_cursorHidden = false;
    return true;
}
