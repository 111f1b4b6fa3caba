#pragma once
// Stands in for the main window and the player around the per-movie INI file, recording
// the frame rates set and the transparency toggles run.

#include "playback/movieini.h"
#include "fakeports.h"

#include <QList>

class FakeMovieIniHost final : public MovieIniHost, public FakePorts {
public:
    QString movie;
    double duration = 25 * 60;
    int streams = 3;
    QList<double> frameRates;
    int toggles = 0;
    TSDesc description;

    QString movieFileName() const override { return movie; }
    double movieDuration() const override { return duration; }
    int streamCount() const override { return streams; }
    void setFrameRate(double fps) override { frameRates.append(fps); }
    TSDesc movieDescription() const override { return description; }
    void toggleTransparentSubtitles() override
    {
        settings.TransparentFonts = !settings.TransparentFonts;
        ++toggles;
    }
};
