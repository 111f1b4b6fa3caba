#pragma once
// Reading subtitles aloud, the commands over the speech link: the attempts to connect
// shortly after start, the speech toggle with its three mirrors, and the commands sent as
// subtitles are shown and as the movie pauses, plays, stops and seeks. The connection
// itself is SpeechLink.

#include "mainwindow/commandcontext.h"

#include <QString>
#include <functional>

class QAction;
class QTimer;
class SpeechLink;
class SubtitleDisplay;

class SpeechCommands {
public:
    // What the speech commands need of the window beyond the context.
    struct WindowServices {
        std::function<QAction*(const QString&)> item;  // an item of the window by its component name
        std::function<bool()> subtitleDisplayOn;       // the subtitle display is switched on
        std::function<void()> toggleSubtitleDisplay;   // the subtitle display toggle
        std::function<void()> updateActionStates;      // the items' conditions read again
        std::function<void(bool open)> linkChanged;    // the link opened or closed
    };
    // connectTimer: the one-shot of the connection attempts (made at the first showing);
    // subtitleTick: the subtitle scheduler's tick, running while subtitles are shown or read.
    SpeechCommands(CommandContext context, WindowServices window, SpeechLink& link, QTimer* const& connectTimer,
                   QTimer& subtitleTick, SubtitleDisplay& display);

    // One attempt to connect: the next one a second later when the first service did not
    // answer; after the last, speech as the settings want it.
    void ConnectSpeechServer();
    // Stores whether speech is wanted, stops it when not, and sets the three speech
    // items: enabled while the link is open, checked while speech is wanted.
    void SetSpeechActive(bool on);
    // The speech toggle, announced.
    void ToggleSpeech();
    // Hands a subtitle's text to speech (while speech is wanted).
    void SpeakText(const QString& text);
    void SpeechPause();
    void SpeechResume();
    // Stops the server; the next subtitle after a seek is spoken even when it starts
    // before the last one.
    void SpeechStop();
    void CloseSpeechLink();

private:
    CommandContext m_context;
    WindowServices m_window;
    SpeechLink& m_link;
    QTimer* const& m_connectTimer;
    QTimer& m_subtitleTick;
    SubtitleDisplay& m_display;
};
