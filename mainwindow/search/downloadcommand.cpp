// The download command of the File menu: fills the subtitle search window from the open
// movie and the settings, shows it, stores what the user chose and opens the subtitle
// file the window unpacked.
#include "mainwindow/formtavimor.h"

#include "engine/timetexts.h"
#include "language/langstr.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "mainwindow/search/searchreplies.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

constexpr int MaxCountedParts = 6;

} // namespace

void TFormTavimor::FillSubtitlesSearch(TFormSubtitlesSearch& search)
{
    search.ApplyFormLanguage(Ini.LanguageFile);
    const QString language = LanguageFilePath(Ini.LanguageFile);
    if (!language.isEmpty())
        search.LoadMessages(IniFile(language));

    if (isMovieLoaded()) {
        const QString movie = Player->FileName();
        int parts = 1;
        for (QString part = movie; parts < MaxCountedParts; ++parts) {
            part = FindNextVolume(part, Ini.CheckNextVolForOtherHDDs, false, Ini.CheckBoxNextVolCheckDirsNum);
            if (part.isEmpty())
                break;
        }
        search.SetMovieInfo(FormatFloatDot(Movie.Fps) + QStringLiteral("fps"),
                            QString::number(Player->SourceWidth()) + u'x' + QString::number(Player->SourceHeight()),
                            QString::number(parts) + u' ' + search.ListViewSubsZV->headerItem()->text(4), movie);
        const QFileInfo info(movie);
        search.MovieDir = info.absolutePath();
        const QString name = info.completeBaseName();
        search.ComboBoxTitle->addItems({BlankNonAlphanumerics(name), name});
        const QString folder = info.absoluteDir().dirName();
        if (!folder.isEmpty() && info.absolutePath() != QStringLiteral("/"))
            search.ComboBoxTitle->addItems({BlankNonAlphanumerics(folder), folder});
        search.ComboBoxTitle->setCurrentIndex(0);
    }
    search.SubsDir = Ini.SubtitlesFolder;
    search.OtherDir = Ini.OtherDirectory;
    if (Ini.SubtitlesBrowserWindowWidth != 0) {
        search.setGeometry(Ini.SubtitlesBrowserWindowLeft, Ini.SubtitlesBrowserWindowTop,
                           Ini.SubtitlesBrowserWindowWidth, Ini.SubtitlesBrowserWindowHeight);
        if (Ini.isWindowMaximized)
            search.setWindowState(search.windowState() | Qt::WindowMaximized);
    }
    search.SetServiceIndex(Ini.ServiceIndex);
    search.CheckBoxOpen->setChecked(Ini.AutoOpenSubs);
}

void TFormTavimor::TakeSubtitlesSearchResult(TFormSubtitlesSearch& search)
{
    Ini.isWindowMaximized = search.isMaximized();
    if (!Ini.isWindowMaximized) {
        const QRect placed = search.geometry();
        Ini.SubtitlesBrowserWindowLeft = placed.left();
        Ini.SubtitlesBrowserWindowTop = placed.top();
        Ini.SubtitlesBrowserWindowWidth = placed.width();
        Ini.SubtitlesBrowserWindowHeight = placed.height();
    }
    Ini.OtherDirectory = search.OtherDir;
    Ini.ServiceIndex = search.ServiceIndex();
    Ini.AutoOpenSubs = search.CheckBoxOpen->isChecked();

    if (search.CheckBoxOpen->isChecked() && !search.UnpackedFile.isEmpty() && QFileInfo(search.UnpackedFile).isFile()
        && QuerySaveSubtitles())
        OpenSubtitleFile(search.UnpackedFile, false, true, false, false);
}

void TFormTavimor::TBXItemDownloadSubsClick()
{
    TFormSubtitlesSearch search(*AppInfo,
                                {Ini.ZelvoBaseAddress, Ini.ZelvoArchivePrefix, Ini.BrekkoQueryAddress, Ini.BrekkoHomeAddress},
                                this);
    FillSubtitlesSearch(search);
    search.exec();
    TakeSubtitlesSearchResult(search);
}
