#pragma once
// Stands in for the main window and the player around the per-movie INI file, recording
// the frame rates set and the transparency toggles run.

#include "playback/movieini.h"

#include <QList>

class FakeMovieIniHost final : public MovieIniHost {
public:
    TIni settings;
    QString movie;
    double duration = 25 * 60;
    int streams = 3;
    int fontSize = 24;
    QList<double> frameRates;
    int toggles = 0;

    TIni& ini() override { return settings; }
    QString movieFileName() const override { return movie; }
    double movieDuration() const override { return duration; }
    int streamCount() const override { return streams; }
    void setFrameRate(double fps) override { frameRates.append(fps); }
    int subtitleFontSize() const override { return fontSize; }
    void setSubtitleFontSize(int size) override { fontSize = size; }
    void toggleTransparentSubtitles() override
    {
        settings.TransparentFonts = !settings.TransparentFonts;
        ++toggles;
    }
};
