#pragma once
// The candidate finder: subtitle files whose names fit a movie's name, in the movie's
// folder and in the subtitles folder, at four match levels from exact ("0") to loose
// ("3"). It only lists files; choosing among them is the version chooser's business.

#include <QString>
#include <QStringList>

// True when a file name fits a name pattern: "?" stands for any one character, "*" for
// any run of characters (also none); every other character, "[" and "]" too, stands for
// itself. Letters match ignoring case.
bool WildcardMatch(const QString& pattern, const QString& name);

// The path without the extension of its file name (the text from the last "." of the
// file name on); a path whose file name has no dot is returned whole.
QString RemoveFileExtension(const QString& path);

// A folder as the candidate lists hold it: absolute, cleaned, ending in "/". The empty
// text stands for the current folder.
QString CandidateFolder(const QString& folder);

// Three parallel lists: entry i of each describes one file found.
struct SubtitleCandidates {
    QStringList FoundSubtitleNames;  // file name with extension, as the folder lists it
    QStringList FoundSubtitleDirs;   // the folder searched, as CandidateFolder gives it
    QStringList FoundSubtitleLevels; // the match level, "0" to "3"

    qsizetype count() const { return FoundSubtitleNames.size(); }
    void clear();
    QString path(qsizetype i) const { return FoundSubtitleDirs[i] + FoundSubtitleNames[i]; }
};

// Adds every plain file of a folder (no folders, no hidden files) whose name fits the
// pattern, with the given level, unless the same file is listed already or it is a
// picture subtitle: a ".sub" file above 200000 bytes or one with an ".idx" file of the
// same name beside it. Folders that do not exist or cannot be read add nothing.
void AddMatchingFiles(const QString& folder, const QString& pattern, SubtitleCandidates& found,
                      QChar level);

class SubtitleCandidateFinder {
public:
    // Loose levels 1 to 3, and every file of an extension in the movie's folder when
    // no name fits.
    bool WideSearch = false;
    // The caller may let the user choose among several candidates; also enables levels 1 to 3.
    bool AllowChoice = false;
    SubtitleCandidates Found;

    // Fills the candidate lists (without clearing them) for the name of a path: its
    // folder and the subtitles folder (when that exists), ".txt" and ".sub" first, then,
    // unless exactly one file was found, ".srt" and ".smi". looseSearch runs level 3
    // even when exactly one file is known.
    void FindSubtitleFiles(const QString& path, const QString& subtitlesFolder, bool looseSearch);

    // One pass: one folder, one extension (with its dot), up to four levels for a base
    // name. A subtitles-folder pass cuts the level-3 name only after its fifth character.
    void SearchSubtitleFiles(const QString& baseName, const QString& folder, const QString& extension,
                             bool looseSearch, bool subtitlesFolderPass);
};

// What the subtitle files that fit a movie's name are to the text in the editor.
enum class MovieSubtitles {
    None,  // no file fits the movie's name
    Found, // some do, none of them the file the text is of
    Held,  // one of them is the file the text is of: the text the user works on
};

// True when a folder is named and exists.
bool SubtitleFolderExists(const QString& folder);
