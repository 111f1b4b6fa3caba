#pragma once
// Version information of files. Linux programs carry none in their files; the running
// program's own file has the version of this build (the project version and the build
// number of the build), every other file has none.

#include <QString>
#include <array>
#include <optional>

// Major, minor, release and build.
using FileVersion = std::array<quint16, 4>;

// The version of this build.
FileVersion BuildFileVersion();

// The version of a file; none for a file without version information.
std::optional<FileVersion> ReadFileVersion(const QString& path);
