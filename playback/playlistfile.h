#pragma once
// The text of a ".lzp" playlist file: one path per line, relative paths taken from the
// playlist's folder, "file://" addresses as their local paths.

#include <QString>
#include <QStringList>
#include <QStringView>

// The local path a text names, absolute and cleaned; empty when it names another
// protocol's address.
QString LocalAbsolutePath(const QString& text, const QString& baseFolder);

// The path one line of a playlist names, as LocalAbsolutePath gives it from the
// playlist's folder (which must be absolute); blanks and control characters around the
// line are not part of it. Empty for a blank line and another protocol's address.
QString PlaylistLinePath(QStringView line, const QString& absoluteBaseFolder);

// The paths of a playlist's text, in order; blank lines and other protocols' addresses
// are skipped.
QStringList PlaylistPaths(const QString& text, const QString& baseFolder);
