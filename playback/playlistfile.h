#pragma once
// The text of a ".lzp" playlist file: one path per line, relative paths taken from the
// playlist's folder, "file://" addresses as their local paths.

#include <QString>
#include <QStringList>

// The local path a text names, absolute and cleaned; empty when it names another
// protocol's address.
QString LocalAbsolutePath(const QString& text, const QString& baseFolder);

// The paths of a playlist's text, in order; blank lines and other protocols' addresses
// are skipped, blanks and control characters around a line are not part of its path.
QStringList PlaylistPaths(const QString& text, const QString& baseFolder);
