#pragma once
// Where the program finds its read-only data and where it keeps what it writes.
// Read-only data (language files, icons, skins, help) lies beside the executable when
// that folder holds "language", else in <prefix>/share/tavimor. Settings live in
// $XDG_CONFIG_HOME/tavimor. What the program creates "beside itself" goes beside the
// executable when that folder is writable, else into $XDG_DATA_HOME/tavimor, the program's
// own data folder, which also keeps what the user alone may read (the recovery copies).

#include <QString>

namespace ProgramPaths {

QString executableDir();
QString dataDir();
QString configDir();
QString writableProgramDir();
// $XDG_DATA_HOME/tavimor (default ~/.local/share/tavimor).
QString userDataDir();

// Full path of a file named `name` in `dir`, found ignoring case; empty when none.
// Any folder part of `name` is dropped first, so the name cannot leave `dir`.
QString findFileIgnoringCase(const QString& dir, const QString& name);

// Tests point the program at a folder of their own.
void setExecutableDirForTesting(const QString& dir);

} // namespace ProgramPaths
