#pragma once
// Files that belong with the movie being played: the codec tag of a movie file, the next
// part of a movie split over several files, folders or volumes, and the next or previous
// media file of the movie's folder. These functions only search; opening is the callers'
// business. Every search gives an empty text when it finds nothing.

#include "platform/volumes.h"
#include "settings/tini.h"

#include <QString>
#include <QStringList>
#include <array>

// Extensions of media files (lower case, without the dot), in the order of the extension
// sort. Counted from 1, entries from `FirstAudioExtension` on are sound types.
inline constexpr std::array<const char*, 23> MediaExtensions = {
    "asf", "avi", "ivf", "m1v", "mov", "mp2", "mp2v", "mpa", "mpe", "mpeg", "mpg", "mpv2",
    "ogm", "qt", "wmv", "divx", "vob", "ac3", "mid", "mp3", "ra", "wav", "wma"};
inline constexpr int FirstAudioExtension = 18;

// The extension of a path's file name with its dot ("" when the name has none).
QString FileExtension(const QString& path);
// The path with the extension of its file name replaced (extension given with its dot);
// a name without one gets it appended.
QString ChangeFileExt(const QString& path, const QString& extension);

// The tag of an AVI file read at one byte offset: at most 5 printable characters (the at
// sign ends it too); for a file of another type its extension without the dot.
QString ReadFourCC(const QString& path, qint64 offset);
// The codec tag of a movie file: the longer of the tags at offsets 188 (the first stream's
// compression code) and 112 (its handler code), the first on equal length.
QString GetAviTag(const QString& path);

// The first plain, not hidden file of a folder (by name) whose name begins with prefix
// and ends with suffix; the prefix matches exactly, the suffix (an extension) ignoring
// case. Both match literally, whatever characters they hold. Full path, or empty.
QString FindFirstMatchingFile(const QString& folder, const QString& prefix, const QString& suffix);

// The next part of a movie whose path differs in a counted-up number (the exact pass, and
// with allowWildcard a pass that ignores the rest of the name up to the extension) or, in
// its file name, in a counted-up letter.
QString FindNextNumberedFile(const QString& path, bool allowWildcard);
// As above, and with searchFolders also in numbered sibling folders whose file name
// changes too.
QString FindNextVolumeFile(const QString& path, bool allowWildcard, bool searchFolders);

// The mount point of the volume that holds a path; empty for a relative path.
QString GetVolumeRoot(const QString& path, const VolumeList& volumes = systemVolumes());
// True when the volume of a path answers; a path without a volume counts as present.
bool IsVolumePresent(const QString& path, const VolumeList& volumes = systemVolumes());
// The next part on the path's own volume, else at the same place on every optical volume
// and, with otherDrives, every disk volume that answers, in mount-point order.
QString FindNextVolume(const QString& path, bool otherDrives, bool allowWildcard, bool searchFolders,
                       const VolumeList& volumes = systemVolumes());

// The next part as the settings ask for it: on other volumes when "CheckNextVolForOtherCDROMs"
// is on (disk volumes too with "CheckNextVolForOtherHDDs"), else in this folder and its
// numbered siblings; "CheckBoxNextVolCheckSerials" allows the wildcard pass and
// "CheckBoxNextVolCheckDirsNum" the numbered folders.
QString FindNextPart(const QString& path, const TIni& ini, const VolumeList& volumes = systemVolumes());

// Orders of the media files of a folder; any other code behaves as by name.
enum FolderOrder : int { FolderOrderByName = 1, FolderOrderByExtension = 2, FolderOrderRandom = 3 };

// The order of file names "by name", whatever order the file system lists them in: without
// regard to case, and names that differ only in case in the order of their characters.
bool ComesBeforeByName(const QString& a, const QString& b);

struct FolderStep {
    QString path;         // full path of the file found; empty when the folder has no media file
    bool wrapped = false; // the search went round the end (or found only the file itself)
};

// The media file after (or before) a path in its folder in the given order: a file of the
// built-in media extensions or of the user's extra ones (without the dot; in the extension
// order after the built-in ones, in their own order).
FolderStep NextMediaFileInFolder(const QString& path, int order, const QStringList& extraExtensions = {});
FolderStep PreviousMediaFileInFolder(const QString& path, int order, const QStringList& extraExtensions = {});

// Seeds the program's random generator with the current time in seconds.
void RandomizeFromClock();
// A random number from 0 to n - 1; 0 when n is not above 0.
int RandomBelow(int n);
