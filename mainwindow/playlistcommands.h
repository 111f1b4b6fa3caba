#pragma once
// What the playlist window asks of the program, answered by the main window.

#include <memory>

class PlaylistHost;
class TFormTavimor;

// The playlist window's host over the main window and the long-lived windows.
std::unique_ptr<PlaylistHost> MakePlaylistWindowHost(TFormTavimor& main);
