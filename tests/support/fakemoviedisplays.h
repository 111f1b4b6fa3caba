/*
 * Stores the last value written to each display, keyed by panel number or by window and control
 * name, so a test reads the final state and not the sequence of writes. A later write to the same
 * key replaces the earlier one.
 */
#pragma once
// Records what the movie display routines write into the windows.

#include "playback/moviedisplays.h"

#include <QHash>
#include <QPair>

class FakeMovieDisplays final : public MovieDisplays {
public:
    using Control = QPair<MovieWindow, QString>;

    // A panel never written has no entry, so contains() tells it apart from one written with an
    // empty text.
    QHash<int, QString> statusText;
    QHash<int, bool> statusRed;
    QString timeCurrent;
    QString timeDuration;
    // Both stay at -1 until the first progress call, which keeps a reported 0 distinct from no
    // report.
    double progressPosition = -1;
    double progressLength = -1;
    QHash<Control, QString> labels;
    QHash<Control, bool> enabled;
    QHash<Control, bool> visible;

    void setStatusPanelText(int panel, const QString& text) override { statusText[panel] = text; }
    void setStatusPanelRed(int panel, bool red) override { statusRed[panel] = red; }
    void setTimeDisplayCurrent(const QString& text) override { timeCurrent = text; }
    void setTimeDisplayDuration(const QString& text) override { timeDuration = text; }
    void setTimeDisplayProgress(double position, double length) override
    {
        progressPosition = position;
        progressLength = length;
    }
    void setLabelText(MovieWindow w, const QString& name, const QString& text) override { labels[{w, name}] = text; }
    void setControlEnabled(MovieWindow w, const QString& name, bool on) override { enabled[{w, name}] = on; }
    void setControlVisible(MovieWindow w, const QString& name, bool on) override { visible[{w, name}] = on; }
};

// Serves the window half of the Control keys. The cast selects Qt's integer overload; passing w
// itself would call this function again without end.
inline size_t qHash(MovieWindow w, size_t seed = 0) { return ::qHash(int(w), seed); }
