// The end of a movie and the reopening of the last one.
#include "playback/playerevents.h"

#include "language/langstr.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "playback/playerhost.h"
#include "settings/tini.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Colours of the on-screen messages (red in the low byte).
constexpr TColor FileChangeColor = 0xFFFF00;
constexpr TColor NextPartColor = 0x0000FF;

// How many times the end of a movie asks the playlist for its next entry.
constexpr int PlaylistTries = 4;

// The path of the next part's subtitles: the subtitle path moved onto the next part's
// volume when the movie changes volume, then its own next part.
QString NextPartSubtitles(const QString& subtitles, const QString& moviePath, const QString& nextPart,
                          const TIni& ini)
{
    if (subtitles.isEmpty())
        return QString();
    QString path = subtitles;
    const QString movieRoot = GetVolumeRoot(moviePath);
    const QString nextRoot = GetVolumeRoot(nextPart);
    if (!movieRoot.isEmpty() && !nextRoot.isEmpty() && movieRoot != nextRoot && path.startsWith(movieRoot))
        path = nextRoot + path.mid(movieRoot.size());
    return FindNextPart(path, ini);
}

} // namespace

PlayerEvents::PlayerEvents(PlayerHost& host, TMediaPlayerNew& player)
    : host_(host)
    , player_(player)
{
}

bool PlayerEvents::movieLoaded() const
{
    return player_.OpenState() != PlayerOpenState::Closed;
}

void PlayerEvents::PlayerEndOfStream()
{
    if (host_.playlistHasSeveralItems()) {
        for (int i = 0; i < PlaylistTries; ++i)
            if (host_.playlistPlayNext())
                break;
        return;
    }
    if (host_.continueFolderChecked())
        OpenNeighbourFile(true);
    if (!host_.continueFolderChecked() && host_.ini().CheckNextVol && OpenNextPart())
        return;
    if (host_.powerOffChecked() && !host_.continueFolderChecked()) {
        host_.shutDownAfterMovie();
        return;
    }
    if (host_.repeatChecked()) {
        // After a folder step this restarts the file just opened.
        player_.SetCurrentPosition(0);
        player_.Play();
        return;
    }
    if (!host_.continueFolderChecked())
        CloseAfterMovie();
}

bool PlayerEvents::OpenNeighbourFile(bool forward)
{
    const bool wasFullScreen = host_.fullScreen();
    const QString start = player_.FileName();
    // Without a movie there is no folder to walk (the search would start in the working
    // folder).
    if (start.isEmpty())
        return false;
    const int order = host_.ini().FileSortingType;
    const QStringList& extra = host_.ini().Association;
    FolderStep step{start, false};
    bool opened = false;
    // Every file is tried once, so a folder whose files all fail ends the walk even when
    // the starting file is gone and repeat is on.
    QSet<QString> tried;
    for (;;) {
        step = forward ? NextMediaFileInFolder(step.path, order, extra)
                       : PreviousMediaFileInFolder(step.path, order, extra);
        if (step.path == start || step.path.isEmpty() || tried.contains(step.path))
            break;
        if (step.wrapped && !host_.repeatChecked())
            break;
        tried.insert(step.path);
        opened = host_.openVideoFile(step.path, false, true, true, false, 0);
        if (opened)
            break;
    }
    // Announced only when the walk ended on another file.
    if (opened)
        host_.showInfo(LangStr[forward ? LangId::MsgNextFileInDir : LangId::MsgPrevFileInDir], FileChangeColor);
    if (wasFullScreen)
        host_.shrinkPictureAndReapply(5);
    return !tried.isEmpty();
}

bool PlayerEvents::OpenNextPart()
{
    const bool wasFullScreen = host_.fullScreen();
    const bool displayWasOn = host_.subtitleDisplayOn();
    const TIni& ini = host_.ini();
    const QString previous = player_.FileName();
    const QString next = FindNextPart(previous, ini);
    if (next.isEmpty())
        return false;
    const double length = player_.Duration();

    host_.showInfo(LangStr[LangId::MsgNextVolOpening] + QStringLiteral(":\n\"") + QFileInfo(next).fileName()
                       + u'"',
                   NextPartColor);
    host_.enableMessages(false);

    const QString ownSubtitles = NextPartSubtitles(host_.subtitleFilePath(), previous, next, ini);
    host_.openVideoFile(next, false, false, false, false, 0);
    if (movieLoaded()) {
        host_.playlistMarkPlaying(player_.FileName());
        const bool text = host_.editorLineCount() > 0;
        bool textStays = false;
        if (ownSubtitles.isEmpty()) {
            textStays = !host_.splitSubtitlesAtTime(length, previous);
            if (host_.editorLineCount() > 2)
                host_.toggleSubtitleDisplay();
        } else {
            textStays = !host_.openSubtitlesInPlaceOfText(ownSubtitles, previous);
        }
        // A text neither split nor replaced is still the part's that ended.
        if (text && textStays)
            host_.keepSubtitlesWithMovie(previous);
        if (displayWasOn && !host_.subtitleDisplayOn() && host_.subtitleDisplayEnabled())
            host_.toggleSubtitleDisplay();
    }
    if (wasFullScreen)
        host_.shrinkPictureAndReapply(5);

    host_.enableMessages(true);
    return true;
}

void PlayerEvents::CloseAfterMovie()
{
    const TIni& ini = host_.ini();
    if (!ini.AutoCloseProgramAfterMovieEnd)
        return;
    if (ini.AutoCloseProgramOnlyFromCmdLine && !host_.openedFromCommandLine())
        return;
    if (ini.AutoCloseMaxMovieLenght >= player_.Duration() / 60 && host_.querySaveSubtitles(QString()))
        host_.exitProgram();
}

bool PlayerEvents::ReopenLastMovie()
{
    const TIni& ini = host_.ini();
    const QString shown = host_.statusBarMoviePath();
    // Nothing to reopen: no error box about an empty file name.
    if (shown.isEmpty())
        return false;
    if (ini.LastMovieFilename != shown) {
        host_.openVideoFile(shown, ini.CheckForOtherSub, ini.AutoOpenSubtitle, true, false, 0);
        return false;
    }
    host_.showEditorLayout(ini.EditorEnabled);
    host_.openVideoFile(shown, false, false, true, true, ini.MoviePosition);
    // A movie that did not open gets no subtitles, no playback and no full screen.
    if (!movieLoaded())
        return false;
    // Its subtitles, unless the text is theirs already: a changed text of another file goes
    // only after the save question.
    if (QFileInfo::exists(ini.LastMovieSubtitleFilename))
        host_.openSubtitlesInPlaceOfText(ini.LastMovieSubtitleFilename, QString());
    player_.Pause();
    if (player_.PlayState() != PlayerPlayState::Playing)
        player_.Play();
    if (ini.AutoFullScreenMenu && !host_.fullScreen())
        host_.setFullScreen(true);
    return true;
}
