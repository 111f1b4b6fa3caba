#pragma once
// Opening and closing movies: the state the open movie leaves behind and the rules the
// open applies (start position, per-movie settings, frame rate, the failure box).

#include <QString>
#include <optional>

struct TIni;

// The video panel's share of the height of the video and editor area.
extern double VideoEditorRatio;

// The on-screen colour of opening and closing (cyan).
inline constexpr int MovieMessageColour = 0xFFFF00;
// Autoplay starts this long after the last open.
inline constexpr int AutoPlayDelayMs = 500;
// Rates below this are no frame rate; the open then takes the default rate.
inline constexpr double LowestFrameRate = 1.5;
inline constexpr double DefaultFrameRate = 25.0;

// The whole second a stored position restores: none when restoring is off, the position
// is negative or not finite, or it lies less than 10 seconds before the end.
std::optional<int> RestoredPosition(double stored, bool restore, double duration);

// Whether the per-movie settings apply: asked for, switched on, and the movie at least
// "MinLengthToIndividualMovieIniFile" minutes long.
bool PerMovieSettingsApply(bool usePerMovieSettings, const TIni& ini, double duration);

// The frame rate the open takes from what the player reports: the container's rate when
// the file gives one, else frames / seconds, 25 for a movie of no length.
double MovieFrameRate(double containerFps, int frameCount, double duration);

// The text of the box shown when the player refuses a movie: the path, the player's
// error, the codec tag when there is one, and with analysisHint two line breaks and it.
QString MovieOpenErrorText(const QString& path, const QString& error, const QString& codecTag,
                           const QString& analysisHint = QString());
