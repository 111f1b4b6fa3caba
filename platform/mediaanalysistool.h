#pragma once
// The outside media analysis tool the user names in the settings, started on a movie.

#include <QString>
#include <QStringList>
#include <functional>

// Starts a program with an argument list (no shell); true when it started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// Starts the tool with the movie's path as its one argument, passed as it is (no shell
// and no quoting, so blanks and quotes in the path reach the tool unchanged). False,
// starting nothing, when the tool's file does not exist or the movie path is empty.
// starter: how the program is started; by default detached from this one.
bool RunMediaAnalysisTool(const QString& tool, const QString& moviePath, const ProgramStarter& starter = {});
