#pragma once
// The connection to the speech server that reads subtitles aloud: made once shortly
// after start (a second service a second later when the first does not answer), and the
// commands sent over it as subtitles are shown and as the movie pauses, plays, stops and
// seeks. The main window owns one; it knows no window, only the speech channel of the
// platform.

#include <QString>

// The movie-information line that saved subtitle files may carry as their first
// subtitle: after leading blanks and control characters it begins with "movie info"
// (case-sensitive). It is never read out.
bool IsMovieInfoText(const QString& text);

// The text read out for a subtitle's captions: the caption escapes undone ("&&" is "&").
QString SpeechText(const QString& caption);

class SpeechLink {
public:
    // What one attempt to connect came to.
    enum class Attempt {
        Connected,
        TryAgain, // the first service did not answer: the second one is tried next
        Failed,   // neither answered
    };

    // A server answered the last attempt.
    bool Connected() const { return m_connected; }
    // Before the first attempt: not connected, the first service next.
    void Reset();
    // Opens the conversation with the service whose turn it is (closing an open one
    // first: see Close).
    Attempt Connect();
    // Ends an open conversation; false when none was open.
    bool Close();

    // Reads a subtitle's text out and lets the server go on: only while connected and
    // speech is wanted (`active`), never the movie-information line. False when nothing
    // was sent.
    bool Say(const QString& text, bool active);
    // The server's pause, resume and stop, while connected.
    void Pause();
    void Resume();
    void Stop();

private:
    bool m_connected = false;
    bool m_secondTry = false;
};
