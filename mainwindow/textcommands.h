#pragma once
// The text operations of the subtitles menu: join subtitles shown too briefly, split long
// rows, limit the number of rows, sort, change the standard of the Polish letters and
// repair. Each asks its dialog (opened on the last range), takes the range of the
// dialog's zone, checks it and runs the engine inside the bulk-operation frame.

#include "mainwindow/commandcontext.h"

class BulkOperationFrame;
class FrameRateCommands;

class TextCommands {
public:
    TextCommands(CommandContext context, BulkOperationFrame& frame, FrameRateCommands& rates);

    void JoinFastSubtitles();
    void SplitLongRows();
    void LimitRows();
    // The whole text or the selection, after a question.
    void SortSubtitles();
    void ConvertPolishLetters();
    void RepairSubtitles();

private:
    CommandContext m_context;
    BulkOperationFrame& m_frame;
    FrameRateCommands& m_rates;
};
