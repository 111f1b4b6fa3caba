#pragma once
// The format and timing commands of the subtitles menu: convert the line format, shift
// the times, set display times, change the frame rate of the subtitles, and half a
// second forward or back for the subtitle in effect.

#include "engine/subtitleformats.h"
#include "mainwindow/commandcontext.h"

#include <functional>

class BulkOperationFrame;
class FrameRateCommands;

class TimingCommands {
public:
    // pictureHeight: the open movie's picture height (0 without a movie), the SubStation
    // Alpha values' default; showDefaultFormat: a format becomes the default one and the
    // items show it.
    TimingCommands(CommandContext context, BulkOperationFrame& frame, FrameRateCommands& rates,
                   std::function<int()> pictureHeight, std::function<void(int)> showDefaultFormat);

    // Converts the line format. lockZone: the dialog's range group is disabled (the
    // import commands); quiet: no dialog and no line check, all lines to MicroDVD, which
    // becomes the default format (opening SubRip and SAMI files). A conversion that is
    // cancelled, or an import that finds nothing, leaves the text, the format codes and the
    // modified flag as they were.
    ConversionResult ConvertSubtitleFormat(bool lockZone, bool quiet);
    // Shifts the times by the shift dialog (offering `seconds`), or (direct) all lines by
    // `seconds` without a dialog and without the negative-time warning.
    void ShiftSubtitleTimes(double seconds, bool direct);
    // Display times (end times) by the display-time dialog.
    void SetDisplayTimes();
    // Changes the frame rate of the subtitles (not the rate in use) and remembers it for
    // merges.
    void ChangeSubtitlesFps();
    // Shifts the subtitle in effect by `seconds`.
    void ShiftLineInEffect(double seconds);

private:
    CommandContext m_context;
    BulkOperationFrame& m_frame;
    FrameRateCommands& m_rates;
    std::function<int()> m_pictureHeight;
    std::function<void(int)> m_showDefaultFormat;
};
