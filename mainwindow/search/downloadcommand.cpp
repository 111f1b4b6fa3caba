// The download command of the File menu: fills the subtitle search window from the open
// movie and the settings, shows it, stores what the user chose and opens the subtitle
// file the window unpacked.
#include "mainwindow/filecommands.h"

#include "engine/timetexts.h"
#include "language/langstr.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "mainwindow/search/searchreplies.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "playback/windowplaces.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

// Upper limit of the part count, the open movie included: a movie in eight parts is shown as six.
// It also holds the FindNextVolume lookups to five.
constexpr int MaxCountedParts = 6;

// The "other folder" the window offers: the one stored when it is a folder here, else the
// open movie's folder, else the user's home (never a folder of another system, such as
// the "C:\" of a first start elsewhere).
QString OtherFolderOffered(const QString& stored, const QString& movieFolder)
{
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    return movieFolder.isEmpty() ? QDir::homePath() : movieFolder;
}

} // namespace

// The language is applied first, because the movie info below borrows a list column's heading as
// it reads by then. The three folders must be set before the window is shown: its FormShow derives
// the tooltips and the destination from them.
void FileCommands::FillSubtitlesSearch(TFormSubtitlesSearch& search)
{
    const TIni& ini = m_context.settings;
    search.ApplyFormLanguage(ini.LanguageFile);
    if (const IniFile language = LanguageFileTexts(ini.LanguageFile); !language.sections().isEmpty())
        search.LoadMessages(language);

    QString movieFolder;
    if (m_window.movieLoaded()) {
        const TMediaPlayerNew& player = *m_window.player();
        const QString movie = player.FileName();
        int parts = 1;
        // Counts from the open movie on. With two more volumes, the lookups made at 1 and 2
        // succeed, the one made at 3 comes back empty, and the count stays 3.
        for (QString part = movie; parts < MaxCountedParts; ++parts) {
            part = FindNextVolume(part, ini.CheckNextVolForOtherHDDs, false, ini.CheckBoxNextVolCheckDirsNum);
            if (part.isEmpty())
                break;
        }
        search.SetMovieInfo(FormatFloatDot(m_context.movie.Fps) + QStringLiteral("fps"),
                            QString::number(player.SourceWidth()) + u'x' + QString::number(player.SourceHeight()),
                            QString::number(parts) + u' ' + search.ListViewSubsZV->headerItem()->text(4), movie);
        const QFileInfo info(movie);
        search.MovieDir = info.absolutePath();
        movieFolder = search.MovieDir;
        const QString name = info.completeBaseName();
        // The name passed through BlankNonAlphanumerics goes in first, so index 0, selected below,
        // is that form of the file name; the plain name and the folder's two forms are
        // alternatives in the list.
        search.ComboBoxTitle->addItems({BlankNonAlphanumerics(name), name});
        const QString folder = info.absoluteDir().dirName();
        if (!folder.isEmpty() && info.absolutePath() != QStringLiteral("/"))
            search.ComboBoxTitle->addItems({BlankNonAlphanumerics(folder), folder});
        search.ComboBoxTitle->setCurrentIndex(0);
    }
    search.SubsDir = ini.SubtitlesFolder;
    search.OtherDir = OtherFolderOffered(ini.OtherDirectory, movieFolder);
    // A stored width of 0 means that no place was kept: the window then stays at its built-in size
    // and the maximized flag is not looked at.
    if (ini.SubtitlesBrowserWindowWidth != 0) {
        PutAtKeptPlace(search,
                       QRect(ini.SubtitlesBrowserWindowLeft, ini.SubtitlesBrowserWindowTop,
                             ini.SubtitlesBrowserWindowWidth, ini.SubtitlesBrowserWindowHeight),
                       CurrentDesktop(&m_context.window));
        // Added after the normal place is set, so that leaving the maximized state brings the
        // window back to that place.
        if (ini.isWindowMaximized)
            search.setWindowState(search.windowState() | Qt::WindowMaximized);
    }
    search.SetServiceIndex(ini.ServiceIndex);
    search.CheckBoxOpen->setChecked(ini.AutoOpenSubs);
}

void FileCommands::TakeSubtitlesSearchResult(TFormSubtitlesSearch& search)
{
    TIni& ini = m_context.settings;
    ini.isWindowMaximized = search.isMaximized();
    // A maximized window leaves the stored place alone, so the last normal one survives beside the
    // flag.
    if (!ini.isWindowMaximized) {
        const QRect placed = KeptPlace(search);
        ini.SubtitlesBrowserWindowLeft = placed.left();
        ini.SubtitlesBrowserWindowTop = placed.top();
        ini.SubtitlesBrowserWindowWidth = placed.width();
        ini.SubtitlesBrowserWindowHeight = placed.height();
    }
    ini.OtherDirectory = search.OtherDir;
    ini.ServiceIndex = search.ServiceIndex();
    ini.AutoOpenSubs = search.CheckBoxOpen->isChecked();

    // QuerySaveSubtitles stands last, so that the open subtitles are put in question only when
    // there is an unpacked file to replace them.
    if (search.CheckBoxOpen->isChecked() && !search.UnpackedFile.isEmpty() && QFileInfo(search.UnpackedFile).isFile()
        && QuerySaveSubtitles())
        OpenSubtitleFile(search.UnpackedFile, false, true, false, false);
}
