#pragma once
// The File menu's commands that combine subtitle files with the document: appending
// another file at the end, splitting the subtitles of a one-part movie file at the
// movie's end, and merging the next part at the movie's position.

#include "mainwindow/commandcontext.h"

#include <QStringList>

class FileCommands;
class FileWindow;

class CombineCommands {
public:
    CombineCommands(const CommandContext& context, FileWindow& window, FileCommands& files);

    // Appends a file at the end of the text as one undo step.
    void AppendFile();
    // Splits the text at a movie length: the first part saved (or, fromNextPart, closed
    // unwritten, a modified text first saved whole, kept whole or split without its first
    // part's changes as the user answers), the rest the new text, shifted back by the
    // length and marked changed while it holds changes no file holds. False when the text
    // stays whole (too short to split, or the user kept it).
    bool SplitSubtitlesAtTime(double duration, const QString& moviePath, bool fromNextPart);
    // Merges the next part of the subtitles at the movie's position.
    void MergeNextPart();

private:
    // The file to combine chosen with the Open dialog; empty when cancelled.
    QString chooseFile(const QString& titleSuffix);
    // Reads a file to combine into lines; false (reported) when it cannot be read.
    bool readFile(const QString& path, QStringList& lines);

    CommandContext m_context;
    FileWindow& m_window;
    FileCommands& m_files;
};
