// The playlist and its window against a recording program: adding files and folders,
// stepping in order and at random, repeat, deleting and moving rows, the ".lzp" files in
// both encodings, showing, placing and the window's keys.
#include "language/applylanguage.h"
#include "language/langstr.h"
#include "platform/core/textfile.h"
#include "playback/formplaylista.h"
#include "playback/moviefiles.h"
#include "playback/playlistorder.h"
#include "settings/settingsstore.h"

#include "support/fakeplaylisthost.h"
#include "support/filedialogchoice.h"
#include "support/fullfolder.h"
#include "support/readonlyfolder.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QItemSelectionModel>
#include <QTreeView>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <random>

namespace {

using namespace Qt::StringLiterals;

class Playlist : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedTable = LangStr;
        for (int i = 0; i < TLangStr::Count; ++i)
            LangStr[i] = u"msg%1"_s.arg(i);
        ASSERT_TRUE(dir.isValid());
        window.SetHost(&host);
    }
    void TearDown() override { LangStr = savedTable; }

    QString path(const QString& name) const { return dir.filePath(name); }
    // Files that exist, named 0.avi, 1.avi, ...
    void addMovies(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            paths << path(u"%1.avi"_s.arg(i));
            TestFiles::writeBytes(paths.last(), "movie");
        }
        window.AddFiles(paths);
    }
    // The window's own texts from the English language file in the program's folder.
    bool useEnglish(const TempSettingsFolders& folders)
    {
        QDir().mkpath(folders.programDir() + "/language");
        host.language = u"english.slg"_s;
        return QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                           folders.programDir() + "/language/english.slg");
    }
    static QString msg(int entry) { return u"msg%1"_s.arg(entry); }
    // The text a row shows in a column, and whether the row is selected.
    QString shown(int row, int column) const { return window.Entries->index(row, column).data().toString(); }
    bool selected(int row) const { return window.ListViewPL->selectionModel()->isRowSelected(row); }
    void select(int row)
    {
        window.ListViewPL->selectionModel()->select(window.Entries->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    TLangStr savedTable;
    QTemporaryDir dir;
    FakePlaylistHost host;
    TFormPlayLista window;
};

TEST_F(Playlist, StepsInListOrderWithAndWithoutRepeat)
{
    enum Op { Next, Previous, Select };
    const struct {
        int current; // -1: no focused row
        bool repeat;
        Op op;
        int argument;
        bool result;
        int after;
    } cases[] = {
        {2, false, Next, 0, true, 3},      {4, false, Next, 0, false, 4},  {4, true, Next, 0, true, 0},
        {0, false, Previous, 0, false, 0}, {0, true, Previous, 0, true, 4}, {3, false, Previous, 0, true, 2},
        {-1, false, Next, 0, true, 1},     {2, false, Select, -3, true, 0}, {2, false, Select, 99, true, 4},
    };
    addMovies(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.current << " op " << c.op << " repeat " << c.repeat);
        if (c.current >= 0)
            window.SelectItem(c.current);
        else
            window.ListViewPL->setCurrentIndex(QModelIndex());
        host.repeat = c.repeat;
        bool result = true;
        if (c.op == Next)
            result = window.SelectNext();
        else if (c.op == Previous)
            result = window.SelectPrevious();
        else
            window.SelectItem(c.argument);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(window.GetCurrentIndex(), c.after);
        EXPECT_EQ(window.GetCurrentFileName(), path(u"%1.avi"_s.arg(c.after)));
        EXPECT_EQ(window.LabelLP->text(), u"%1/5"_s.arg(c.after + 1));
    }
}

TEST_F(Playlist, EmptyListHasNowhereToGo)
{
    host.repeat = true;
    EXPECT_FALSE(window.SelectNext());
    EXPECT_FALSE(window.SelectPrevious());
    EXPECT_FALSE(window.PlayNext());
    EXPECT_EQ(window.GetCurrentFileName(), "");
    EXPECT_EQ(window.LabelLP->text(), "N/A");
    EXPECT_FALSE(window.TBXItemPlay->isEnabled());
    EXPECT_FALSE(window.HasSeveralItems());
}

// Steps through random rounds and gives the rows each round visited.
QList<QList<int>> rounds(TFormPlayLista& window, int rows, int count)
{
    QList<QList<int>> result;
    QList<int> round{window.GetCurrentIndex()};
    while (result.size() < count) {
        EXPECT_TRUE(window.SelectNext());
        if (round.size() == rows) {
            result << round;
            round.clear();
        }
        round << window.GetCurrentIndex();
    }
    return result;
}

TEST_F(Playlist, RandomRoundsPlayEveryEntryOnceAndDoNotRepeatTheLast)
{
    addMovies(6);
    window.SelectItem(2);
    window.TBXItemRandom->setChecked(true);
    window.TBXItemRandomClick();
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListRandomOn));
    host.repeat = true;
    const QList<QList<int>> played = rounds(window, 6, 4);
    EXPECT_EQ(played[0][0], 2);
    for (qsizetype r = 0; r < played.size(); ++r) {
        EXPECT_EQ(QSet<int>(played[r].begin(), played[r].end()).size(), 6) << "round " << r;
        if (r > 0) {
            EXPECT_NE(played[r][0], played[r - 1].last()) << "round " << r;
        }
    }
}

TEST_F(Playlist, RandomRoundEndsWithoutRepeat)
{
    addMovies(3);
    window.SelectItem(0);
    window.TBXItemRandom->setChecked(true);
    window.TBXItemRandomClick();
    EXPECT_TRUE(window.SelectNext());
    EXPECT_TRUE(window.SelectNext());
    const int last = window.GetCurrentIndex();
    EXPECT_FALSE(window.SelectNext());
    EXPECT_EQ(window.GetCurrentIndex(), last);
}

TEST_F(Playlist, RandomRoundTakesInEntriesAddedAndChosenMeanwhile)
{
    addMovies(4);
    window.SelectItem(0);
    window.TBXItemRandom->setChecked(true);
    window.TBXItemRandomClick();
    QList<QString> seen{window.GetCurrentFileName()};
    ASSERT_TRUE(window.SelectNext());
    seen << window.GetCurrentFileName();
    // Two more files arrive, and the user picks a row the round has not reached.
    TestFiles::writeBytes(path(u"x.avi"_s), "m");
    TestFiles::writeBytes(path(u"y.avi"_s), "m");
    window.AddFiles({path(u"x.avi"_s), path(u"y.avi"_s)});
    int unplayed = 0;
    while (seen.contains(window.FileName(unplayed)))
        ++unplayed;
    window.SelectItem(unplayed);
    seen << window.GetCurrentFileName();
    while (window.SelectNext())
        seen << window.GetCurrentFileName();
    EXPECT_EQ(seen.size(), 6);
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 6);
}

TEST(PlaylistOrder, RemovedEntriesLeaveTheRoundAndThePlayedPartStays)
{
    std::mt19937 generator(7);
    PlaylistOrder order([&generator](int n) { return int(generator() % unsigned(n)); });
    order.Rebuild({1, 2, 3, 4, 5}, 3);
    EXPECT_EQ(order.Ids().first(), 3);
    const int second = *order.Next(3, false);
    order.Remove({3, second == 1 ? 2 : 1});
    EXPECT_EQ(order.Position(), 0);
    EXPECT_EQ(order.Ids().first(), second);
    QSet<int> rest;
    while (const auto id = order.Next(-1, false))
        rest << *id;
    EXPECT_EQ(rest.size(), 2);
    EXPECT_FALSE(rest.contains(second));
}

TEST_F(Playlist, DeletingSelectedRowsRenumbersTheRest)
{
    addMovies(5);
    window.SelectItem(1);
    select(3);
    window.TBXItemDelClick();
    EXPECT_EQ(window.FileNames(), QStringList({path(u"0.avi"_s), path(u"2.avi"_s), path(u"4.avi"_s)}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown(i, TFormPlayLista::ColumnNumber), QString::number(i + 1));
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListDeleted));
    EXPECT_TRUE(window.TBXItemSave->isEnabled());

    window.TBXItemClearClick();
    EXPECT_EQ(window.Count(), 0);
    EXPECT_FALSE(window.TBXItemSave->isEnabled());
    EXPECT_EQ(window.LabelLP->text(), "N/A");
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListCleared));
}

TEST_F(Playlist, SelectedRowsMoveTogetherWhileAllStayInTheList)
{
    addMovies(6);
    window.SelectItem(1);
    select(4);
    EXPECT_FALSE(window.CanMoveSelection(3)); // row 5 would leave the list
    ASSERT_TRUE(window.CanMoveSelection(2));
    window.MoveSelection(2);
    EXPECT_EQ(window.FileNames(), QStringList({path(u"0.avi"_s), path(u"2.avi"_s), path(u"1.avi"_s),
                                               path(u"3.avi"_s), path(u"5.avi"_s), path(u"4.avi"_s)}));
    EXPECT_EQ(window.GetCurrentIndex(), 2);
    EXPECT_TRUE(selected(5));
    EXPECT_EQ(shown(5, TFormPlayLista::ColumnNumber), "6");
}

TEST_F(Playlist, FolderWalkAddsMoviesBelowAndDoesNotFollowLinks)
{
    TestFiles::writeBytes(path(u"tree/a.avi"_s), "a");
    TestFiles::writeBytes(path(u"tree/notes.txt"_s), "n");
    TestFiles::writeBytes(path(u"tree/sub/b.MP3"_s), "b");
    TestFiles::writeBytes(path(u"tree/sub/c.rmvb"_s), "c");
    // A name with a line break in it: no playlist file or stored list could keep it.
    ASSERT_TRUE(TestFiles::writeBytes(path(u"tree/sub/two\nlines.avi"_s), "d"));
    ASSERT_TRUE(QFile::link(path(u"tree"_s), path(u"tree/sub/loop"_s)));
    window.AddFile(path(u"tree"_s));
    EXPECT_EQ(host.refreshes, 1); // the whole folder at once
    EXPECT_EQ(host.infos.count(msg(LangId::MsgPlayListRandomOff)), 1);
    QStringList names = window.FileNames();
    names.sort();
    EXPECT_EQ(names, QStringList({path(u"tree/a.avi"_s), path(u"tree/sub/b.MP3"_s), path(u"tree/sub/c.rmvb"_s)}));
}

// A folder of a series lists its episodes by name, its sub-folders among them by name
// too, however the file system orders them (the files are made in an order it does not
// give back sorted).
TEST_F(Playlist, FolderWalkListsEachFoldersEntriesByName)
{
    const QStringList made = {u"odcinek 07.asf"_s, u"odcinek 01.mpg"_s, u"Extras/trailer.avi"_s,
                              u"odcinek 04.mov"_s, u"Odcinek 03.avi"_s, u"bonus/z.avi"_s,
                              u"odcinek 02.wmv"_s, u"bonus/a.avi"_s, u"notes.txt"_s, u"odcinek 05.mpg"_s};
    for (const QString& name : made)
        ASSERT_TRUE(TestFiles::writeBytes(path(u"Series/"_s + name), "movie"));
    QStringList listed = QDir(path(u"Series"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList sorted = listed;
    std::sort(sorted.begin(), sorted.end(), ComesBeforeByName);
    if (listed == sorted)
        GTEST_SKIP() << "this file system lists the folder sorted: " << listed.join(u", "_s).toStdString();

    window.AddFile(path(u"Series"_s));
    QStringList names = window.FileNames();
    for (QString& name : names)
        name.remove(0, path(u"Series/"_s).size());
    EXPECT_EQ(names, QStringList({u"bonus/a.avi"_s, u"bonus/z.avi"_s, u"Extras/trailer.avi"_s, u"odcinek 01.mpg"_s,
                                  u"odcinek 02.wmv"_s, u"Odcinek 03.avi"_s, u"odcinek 04.mov"_s,
                                  u"odcinek 05.mpg"_s, u"odcinek 07.asf"_s}))
        << "the system lists " << listed.join(u", "_s).toStdString();
}

TEST_F(Playlist, NamedFilesAreListedWhateverTheyAre)
{
    TestFiles::writeBytes(path(u"notes.txt"_s), QByteArray(2048, 'x'));
    window.AddFiles({path(u"notes.txt"_s), path(u"missing.avi"_s), u"  "_s, u"http://example.com/a.avi"_s});
    ASSERT_EQ(window.Count(), 2);
    EXPECT_EQ(shown(0, TFormPlayLista::ColumnSize), "2.0 kB");
    EXPECT_EQ(shown(1, TFormPlayLista::ColumnSize), "N/A");
    EXPECT_EQ(shown(1, TFormPlayLista::ColumnFolder), dir.path() + "/");
    EXPECT_EQ(shown(1, TFormPlayLista::ColumnName), "missing.avi");
    EXPECT_TRUE(window.TBXItemSave->isEnabled());
}

TEST_F(Playlist, PlaylistFilesReadInEitherEncodingAndLineBreak)
{
    const QString folder = dir.path();
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"crlf", "/m/a.avi\r\n/m/b.avi\r\n", {"/m/a.avi", "/m/b.avi"}},
        {"mixed", "  /m/a.avi \n\n\t\r/m/b.avi\r\n   \r\n", {"/m/a.avi", "/m/b.avi"}},
        {"utf8", "/m/\xc5\xbc\xc3\xb3\xc5\x82w.avi\r\n", {u"/m/żółw.avi"_s}},
        {"cp1250", "/m/\xbf\xf3\xb3w.avi\r\n", {u"/m/żółw.avi"_s}},
        // One line of another program's bytes: the UTF-8 line stays UTF-8.
        {"per line", "/m/za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87.mp4\r\n/m/\xff\xfe.mp4\r\n",
         {u"/m/zażółć.mp4"_s, u"/m/˙ţ.mp4"_s}},
        {"relative", "sub/c.avi\r\n../d.avi\r\n", {folder + "/sub/c.avi", QFileInfo(folder).absolutePath() + "/d.avi"}},
        {"addresses", "http://example.com/x.avi\r\nfile:///m/e.avi\r\n", {"/m/e.avi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name) + ".lzp");
        ASSERT_TRUE(TestFiles::writeBytes(file, c.bytes));
        window.ClearList();
        EXPECT_TRUE(window.LoadFromFile(file));
        EXPECT_EQ(window.FileNames(), c.expected);
        EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListLoaded));
    }
}

TEST_F(Playlist, LoadingAppendsAndAMissingFileIsReported)
{
    addMovies(1);
    TestFiles::writeBytes(path(u"list.lzp"_s), "/m/a.avi\r\n");
    EXPECT_TRUE(window.LoadFromFile(path(u"list.lzp"_s)));
    EXPECT_EQ(window.Count(), 2);
    host.infos.clear();
    EXPECT_FALSE(window.LoadFromFile(path(u"none.lzp"_s)));
    EXPECT_EQ(window.Count(), 2);
    EXPECT_EQ(host.boxes.size(), 1);
    EXPECT_FALSE(host.infos.contains(msg(LangId::MsgPlayListLoaded)));
}

TEST_F(Playlist, SavesUtf8WithCrLfAfterEveryLine)
{
    window.AddFiles({u"/m/a.avi"_s, u"/m/żółw.avi"_s});
    const QString file = path(u"out.lzp"_s);
    ASSERT_TRUE(window.SaveToFile(file));
    EXPECT_EQ(TestFiles::readBytes(file), QByteArray("/m/a.avi\r\n/m/\xc5\xbc\xc3\xb3\xc5\x82w.avi\r\n"));
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListSaved));

    // Saved and read back: the same list.
    TFormPlayLista again;
    again.SetHost(&host);
    ASSERT_TRUE(again.LoadFromFile(file));
    EXPECT_EQ(again.FileNames(), window.FileNames());

    window.ClearList();
    ASSERT_TRUE(window.SaveToFile(file));
    EXPECT_EQ(TestFiles::readBytes(file), QByteArray());
}

TEST_F(Playlist, FailedSaveKeepsTheOldFileAndSaysSo)
{
    window.AddFile(u"/m/a.avi"_s);
    host.infos.clear();
    EXPECT_FALSE(window.SaveToFile(path(u"no/such/folder/out.lzp"_s)));
    ASSERT_EQ(host.boxes.size(), 1);
    EXPECT_FALSE(host.infos.contains(msg(LangId::MsgPlayListSaved)));

    // A folder that cannot be written keeps the file it holds.
    const QString locked = path(u"locked"_s);
    TestFiles::writeBytes(locked + "/old.lzp", "/old.avi\r\n");
    ReadOnlyFolder readOnly(locked);
    ASSERT_TRUE(readOnly.holds());
    host.boxes.clear();
    EXPECT_FALSE(window.SaveToFile(locked + "/old.lzp"));
    EXPECT_EQ(host.boxes.size(), 1);
    EXPECT_EQ(TestFiles::readBytes(locked + "/old.lzp"), QByteArray("/old.avi\r\n"));

    // A disk without room: the file and the cause the system gave.
    const QString full = path(u"full"_s);
    QDir().mkpath(full);
    FullFolder disk(full);
    TestFiles::writeBytes(full + "/old.lzp", "/old.avi\r\n");
    disk.fill();
    ASSERT_TRUE(disk.holds());
    host.boxes.clear();
    EXPECT_FALSE(window.SaveToFile(full + "/old.lzp"));
    const QString cause = disk.cause();
    EXPECT_EQ(TestFiles::readBytes(full + "/old.lzp"), QByteArray("/old.avi\r\n"));
    disk.release();
    EXPECT_EQ(host.boxes, QStringList{u"LANGUAGE FILE ERROR\\n\\n"_s + full + u"/old.lzp\\n"_s + cause});
}

// A playlist file that cannot be read is named with the reason, in the language in use;
// the list stays as it was, also when the file was to take its place (Load playlist),
// and so the list the settings keep at the end.
TEST_F(Playlist, AnUnreadablePlaylistFileIsNamedWithItsReason)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(useEnglish(folders));
    addMovies(2);
    const QStringList before = window.FileNames();
    ASSERT_TRUE(QDir().mkpath(path(u"folder.lzp"_s)));
    const struct {
        QString file;
        QString reason;
    } cases[] = {{path(u"none.lzp"_s), u"The file does not exist."_s},
                 {path(u"folder.lzp"_s), u"This is a folder, not a file."_s}};
    for (const auto& c : cases) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.file.toStdString() << (replace ? " in place" : " added"));
            host.boxes.clear();
            EXPECT_FALSE(replace ? window.ReplaceFromFile(c.file) : window.LoadFromFile(c.file));
            EXPECT_EQ(host.boxes, QStringList{u"Cannot read the playlist file.\\n"_s + c.file + u"\\n"_s + c.reason
                                              + (replace ? u"\\n\\nThe playlist was left as it was."_s : QString())});
            EXPECT_EQ(window.FileNames(), before);
            EXPECT_TRUE(window.TBXItemSave->isEnabled());
        }
    }

    // A file that is read takes the place of the list.
    const QString good = path(u"good.lzp"_s);
    ASSERT_TRUE(TestFiles::writeBytes(good, "/m/a.avi\r\n"));
    QTimer::singleShot(0, &window, [this, &good] { ChooseInFileDialog(window.OpenDialogLZP, good); });
    window.TBXItemLoadClick();
    EXPECT_EQ(window.FileNames(), QStringList{u"/m/a.avi"_s});
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListLoaded));
}

// A batch that yields no entry leaves the list as it was, whatever it was to do (take the
// list's place or add to it), and says why: the lines it left out, the folder in which no
// movie file was found (with the types looked for and where another is added), the
// playlist file or the text that names no file. A folder without movies among files that
// are added is told too.
TEST_F(Playlist, ABatchThatYieldsNoEntryLeavesTheListAndSaysWhy)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(useEnglish(folders));
    addMovies(3);
    const QStringList before = window.FileNames();
    const QString nul = path(u"nul.lzp"_s);
    ASSERT_TRUE(TestFiles::writeBytes(nul, QByteArray("/\0x\r\n", 5)));
    const QString blank = path(u"blank.lzp"_s);
    // Blank lines, another protocol's address and a line of NUL bytes alone (blanks to a
    // line's ends).
    static const char blankLines[] = "\r\n   \r\nhttp://example.com/a.avi\r\n\0\0\0";
    ASSERT_TRUE(TestFiles::writeBytes(blank, QByteArray(blankLines, sizeof blankLines - 1)));
    const QString movies = path(u"movies"_s);
    ASSERT_TRUE(TestFiles::writeBytes(movies + u"/a.mkv"_s, "a"));
    ASSERT_TRUE(TestFiles::writeBytes(movies + u"/sub/b.mp4"_s, "b"));
    const QString folderLine = path(u"folder line.lzp"_s);
    ASSERT_TRUE(TestFiles::writeBytes(folderLine, movies.toUtf8() + "\r\n"));
    const QString kept = u"\\n\\nThe playlist was left as it was."_s;
    const QString noMovies = u"No movie file was found in this folder or the folders below it:\\n"_s + movies
                             + u"\\nThe types looked for: asf, avi, ivf, m1v, mov, mp2, mp2v, mpa, mpe, mpeg, mpg, mpv2, "
                               "ogm, qt, wmv, divx, vob, ac3, mid, mp3, ra, wav, wma, rmvb.\\nOther types can be added "
                               "in Tools > Options > Associations > Extra."_s;
    const struct {
        const char* name;
        std::function<bool()> batch;
        QString told;
        QStringList list = {}; // empty: as it was
    } cases[] = {
        {"Load playlist: a file of NUL bytes",
         [&] {
             QTimer::singleShot(0, &window, [&] { ChooseInFileDialog(window.OpenDialogLZP, nul); });
             window.TBXItemLoadClick();
             return false;
         },
         u"Lines of the playlist file that name no file were left out:\\n"_s + nul
             + u"\\nLine 1 holds a control character (a NUL byte, for example), which no file name holds."_s + kept},
        {"in place: blank lines and an address", [&] { return window.ReplaceFromFile(blank); },
         u"The playlist file names no file:\\n"_s + blank + kept},
        {"in place: a folder line", [&] { return window.ReplaceFromFile(folderLine); }, noMovies + kept},
        {"handed over: a folder", [&] { return window.ReplaceList({movies}); }, noMovies + kept},
        {"handed over: an address", [&] { return window.ReplaceList({u"http://example.com/a.avi"_s}); },
         u"This names no local file or folder, so nothing was added:\\nhttp://example.com/a.avi"_s + kept},
        {"added: a folder", [&] { return window.LoadFromFile(folderLine); }, noMovies},
        {"handed over: a folder and a movie", [&] { return window.ReplaceList({movies, path(u"0.avi"_s)}); },
         noMovies, {path(u"0.avi"_s)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        host.infos.clear();
        EXPECT_EQ(c.batch(), !c.list.isEmpty());
        EXPECT_EQ(host.boxes, QStringList{c.told});
        EXPECT_EQ(window.FileNames(), c.list.isEmpty() ? before : c.list);
        EXPECT_FALSE(host.infos.contains(msg(LangId::MsgPlayListLoaded)));
    }
    // Nothing given, nothing said (the settings' empty list at a start).
    host.boxes.clear();
    window.AddFiles({});
    EXPECT_TRUE(host.boxes.isEmpty());
}

// What the program writes it reads back, as the message about the settings promises: a
// list at the entry bound, saved, is read back whole from a file larger than the other
// text files the program reads, also the names whose ending blanks a line would lose.
TEST_F(Playlist, AListSavedAtTheEntryBoundIsReadBackWhole)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(useEnglish(folders));
    constexpr int Bound = 4200;
    // Paths as long as a path may be: some 4 kB a line.
    QString folder = u"/"_s;
    for (int i = 0; i < 16; ++i)
        folder += QString(254, QChar(u'a' + i)) + u'/';
    QStringList paths;
    for (int i = 0; i < Bound - 2; ++i)
        paths << folder + u"f%1.avi"_s.arg(i);
    paths[1] = u"/m/zażółć.mp4"_s;
    window.SetMostEntries(Bound);
    window.AddFiles(paths);
    // Names that end in blanks come as addresses.
    const QString addresses = path(u"addresses.lzp"_s);
    ASSERT_TRUE(TestFiles::writeBytes(addresses, "file:///m/ends%20in%20blanks.avi%20%20\r\n"
                                                 "file:///m/100%25%20%231%3F.avi%20\r\n"));
    window.LoadFromFile(addresses);
    ASSERT_EQ(window.Count(), Bound);
    ASSERT_EQ(window.FileNames().mid(Bound - 2), QStringList({u"/m/ends in blanks.avi  "_s, u"/m/100% #1?.avi "_s}));
    host.boxes.clear();
    window.AddFile(u"/m/one too many.avi"_s);
    ASSERT_EQ(window.Count(), Bound);
    const QString file = path(u"saved.lzp"_s);
    ASSERT_TRUE(window.SaveToFile(file));
    ASSERT_GT(QFileInfo(file).size(), TextFile::MaxTextFileBytes);

    TFormPlayLista again;
    again.SetHost(&host);
    again.SetMostEntries(Bound);
    again.AddFile(u"/m/other.avi"_s);
    host.boxes.clear();
    EXPECT_TRUE(again.ReplaceFromFile(file));
    EXPECT_EQ(again.FileNames(), window.FileNames());
    // Only that the settings keep a part of it: nothing left out, nothing beyond the bound.
    ASSERT_EQ(host.boxes.size(), 1);
    EXPECT_TRUE(host.boxes[0].startsWith(u"The playlist holds 4200 entries, more than the settings keep"_s));
}

// Lines of a playlist file that name no file (a NUL byte or another control character in
// them, or longer than a path can be) are left out and named in one message, the first
// few by their numbers; the other lines are read. A NUL does not end a name early: the
// first line names no file, not the file before its NUL, nor the root folder.
TEST_F(Playlist, LinesThatNameNoFileAreLeftOutAndNamed)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(useEnglish(folders));
    ASSERT_TRUE(TestFiles::writeBytes(path(u"a.avi"_s), "movie"));
    const QByteArray nul(1, '\0');
    const QByteArray bytes = path(u"a.avi"_s).toUtf8() + nul + ".txt\r\n" // 1
                             + "a.avi\r\n"                                  // 2
                             + "b\x01.avi\r\n"                              // 3
                             + QByteArray(10 << 20, 'x') + "\r\n"           // 4
                             + "\r\n"                                       // 5, blank
                             + "/" + nul + "x\r\n"                           // 6
                             + "/m/c.avi\r\n"                               // 7
                             + "c\x7f.avi\r\n"                              // 8
                             + "d" + nul + ".avi\r\n";                       // 9
    const QString list = path(u"list.lzp"_s);
    ASSERT_TRUE(TestFiles::writeBytes(list, bytes));
    EXPECT_TRUE(window.LoadFromFile(list));
    EXPECT_EQ(window.FileNames(), QStringList({path(u"a.avi"_s), u"/m/c.avi"_s}));
    const QString control = u" holds a control character (a NUL byte, for example), which no file name holds."_s;
    EXPECT_EQ(host.boxes, QStringList{u"Lines of the playlist file that name no file were left out:\\n"_s + list
                                      + u"\\nLine 1"_s + control + u"\\nLine 3"_s + control
                                      + u"\\nLine 4 is longer than a path can be.\\nLine 6"_s + control
                                      + u"\\nLine 8"_s + control + u"\\nOther lines left out: 1."_s});
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListLoaded));
}

// A batch that would take the list beyond its bound stops at the bound and says so: a
// folder's walk, a playlist file, a list handed to it. A list read in place of the old one
// has the whole bound.
TEST_F(Playlist, ABatchStopsAtTheListsBoundAndSaysSo)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(useEnglish(folders));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(TestFiles::writeBytes(path(u"tree/sub/%1.avi"_s.arg(i)), "movie"));
    window.SetMostEntries(3);
    addMovies(1);
    const QString full = u"The playlist holds at most 3 entries: the files beyond them were not added."_s;
    window.AddFile(path(u"tree"_s));
    EXPECT_EQ(window.Count(), 3);
    EXPECT_EQ(host.boxes, QStringList{full});

    host.boxes.clear();
    window.AddFiles({path(u"x.avi"_s)});
    EXPECT_EQ(window.Count(), 3);
    EXPECT_EQ(host.boxes, QStringList{full});

    host.boxes.clear();
    const QString list = path(u"list.lzp"_s);
    ASSERT_TRUE(TestFiles::writeBytes(list, "/m/a.avi\r\n/m/b.avi\r\n/m/c.avi\r\n/m/d.avi\r\n"));
    EXPECT_TRUE(window.ReplaceFromFile(list));
    EXPECT_EQ(window.FileNames(), QStringList({u"/m/a.avi"_s, u"/m/b.avi"_s, u"/m/c.avi"_s}));
    EXPECT_EQ(host.boxes, QStringList{full});
}

// While a batch is looked up the user sees how far it got and may stop it: what was found
// until then is added, and the message says so.
TEST_F(Playlist, TheUserMayStopTheSearchAndKeepsWhatWasFound)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(useEnglish(folders));
    ASSERT_TRUE(TestFiles::writeBytes(path(u"tree/a.avi"_s), "a"));
    ASSERT_TRUE(TestFiles::writeBytes(path(u"tree/notes.txt"_s), "n"));
    ASSERT_TRUE(TestFiles::writeBytes(path(u"tree/sub/b.avi"_s), "b"));
    window.AddFile(path(u"tree"_s));
    EXPECT_EQ(window.Count(), 2);
    EXPECT_EQ(host.stoppableCaptions, QStringList{u"Adding files to the playlist|Stop"_s});
    EXPECT_EQ(host.progressShown, QStringList{u"Looking for the playlist's files...\nFiles found: 2. Names looked at: 4."_s});
    EXPECT_TRUE(host.boxes.isEmpty());

    host.stopAtOnce = true;
    window.AddFile(path(u"tree"_s));
    EXPECT_EQ(window.Count(), 2);
    EXPECT_EQ(host.boxes, QStringList{u"The search for the playlist's files was stopped: the files found until then (0) "
                                      "were added."_s});
}

// A list longer than the settings keep: the user is told once which entries the next
// start will not have and how to keep them, and again only after the list fitted again.
TEST_F(Playlist, AListBeyondWhatTheSettingsKeepIsToldOnce)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(useEnglish(folders));
    ApplyLanguage(&window, FormCode::PlayList, host.language);
    const auto paths = [](int from, int count) {
        QStringList list;
        for (int i = from; i < from + count; ++i)
            list << u"/home/someone/Movies/a folder of films/film %1.avi"_s.arg(i);
        return list;
    };
    window.AddFiles(paths(0, 1000));
    EXPECT_EQ(window.StoredCount(), 1000);
    EXPECT_TRUE(host.boxes.isEmpty());

    window.AddFiles(paths(1000, 99000));
    const int kept = window.StoredCount();
    EXPECT_EQ(kept, StoredPlaylistLength(window.FileNames()));
    ASSERT_LT(kept, 100000);
    ASSERT_EQ(host.boxes.size(), 1);
    EXPECT_EQ(host.boxes[0], u"The playlist holds 100000 entries, more than the settings keep for the next start: only "
                             "the first %1 will be there then (entries %2 to 100000 will not). To keep the whole list, "
                             "save it as a playlist file with \"List > Save playlist\" in the playlist window."_s
                                 .arg(kept)
                                 .arg(kept + 1));
    window.AddFiles(paths(100000, 10));
    EXPECT_EQ(host.boxes.size(), 1);
    EXPECT_EQ(window.FileNames(kept), window.FileNames().mid(0, kept));

    // Cleared, it fits again; grown beyond again, it is told again.
    window.TBXItemClearClick();
    EXPECT_EQ(window.StoredCount(), 0);
    window.AddFiles(paths(0, 100000));
    EXPECT_EQ(host.boxes.size(), 2);
}

TEST_F(Playlist, PlaysTheFocusedEntryWithTheWindowsOptions)
{
    addMovies(2);
    window.SelectItem(1);
    window.TBXItemStartBeg->setChecked(true);
    window.TBXItemSugestSubs->setChecked(false);
    host.autoPlay = false;
    EXPECT_TRUE(window.PlayCurrent());
    ASSERT_EQ(host.opened, QStringList{path(u"1.avi"_s)});
    EXPECT_FALSE(host.openFlags[0].checkOther);
    EXPECT_TRUE(host.openFlags[0].openSubs);
    EXPECT_TRUE(host.openFlags[0].atBeginning);
    EXPECT_EQ(host.plays, 1);

    window.AddFile(path(u"gone.avi"_s));
    window.SelectItem(2);
    EXPECT_FALSE(window.PlayCurrent());
    EXPECT_EQ(host.opened.size(), 1);
}

TEST_F(Playlist, NewListHoldsTheOneFileFocused)
{
    addMovies(3);
    window.NewList(path(u"1.avi"_s));
    EXPECT_EQ(window.FileNames(), QStringList{path(u"1.avi"_s)});
    EXPECT_EQ(window.GetCurrentIndex(), 0);
    EXPECT_EQ(window.LabelLP->text(), "1/1");
}

TEST_F(Playlist, ShowsAgainOnlyWhenItsOptionAndTheModeAllow)
{
    const struct {
        bool checked, fullScreen, panelVisible, shown;
    } cases[] = {
        {true, false, false, true},
        {false, false, false, false},
        {true, true, false, false},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        window.hide();
        host.itemChecked = c.checked;
        host.full = c.fullScreen;
        host.panelVisible = c.panelVisible;
        window.ShowIfEnabled();
        EXPECT_EQ(window.isVisible(), c.shown) << c.checked << c.fullScreen << c.panelVisible;
    }
}

TEST_F(Playlist, ShowingAndClosingSetTheOptionAndAnnounce)
{
    window.show();
    EXPECT_EQ(host.shownStates, QList<bool>{true});
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListOn));
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(host.shownStates, QList<bool>({true, false}));
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListOff));
    host.itemChecked = true;
    window.show();
    window.hide(); // hidden with the panel: the option stays
    EXPECT_EQ(host.shownStates.last(), true);
}

TEST_F(Playlist, ComesBackOntoTheFullScreenMonitor)
{
    host.full = true;
    host.setMonitor(QRect(1000, 0, 800, 600));
    const struct {
        QPoint at;
        QPoint expected;
    } cases[] = {
        {{100, 100}, {1040 - 200, 100}},  // left of the monitor
        {{1900, 100}, {1800 - 40, 100}},  // right of it
        {{1200, -500}, {1200, 40 - 300}}, // above it
        {{1200, 900}, {1200, 600 - 40}},  // below it
        {{1300, 200}, {1300, 200}},       // inside
    };
    for (const auto& c : cases) {
        window.hide();
        window.setGeometry(QRect(c.at, QSize(200, 300)));
        window.show();
        EXPECT_EQ(window.pos(), c.expected) << c.at.x() << "," << c.at.y();
    }
    host.panelBlocked = true;
    window.hide();
    window.move(-900, -900);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(-900, -900));
}

TEST_F(Playlist, KeysGoToTheListTheQuitCommandOrThePlayersCommands)
{
    addMovies(3);
    window.SelectItem(0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int hotKeys;
        int quits;
        int current;
    } cases[] = {
        {Qt::Key_Down, Qt::NoModifier, 0, 0, 1},  {Qt::Key_End, Qt::NoModifier, 0, 0, 2},
        {Qt::Key_Space, Qt::NoModifier, 1, 0, 2}, {Qt::Key_Left, Qt::NoModifier, 1, 0, 2},
        {Qt::Key_A, Qt::NoModifier, 1, 0, 2},     {Qt::Key_QuoteLeft, Qt::NoModifier, 0, 1, 2},
        {Qt::Key_F4, Qt::AltModifier, 1, 1, 2}, // Alt alone reaches the player
        {Qt::Key_Home, Qt::NoModifier, 0, 0, 0},
    };
    for (const auto& c : cases) {
        host.hotKeys = 0;
        host.quits = 0;
        QTest::keyClick(window.ListViewPL, c.key, c.mods);
        EXPECT_EQ(host.hotKeys, c.hotKeys) << c.key;
        EXPECT_EQ(host.quits, c.quits) << c.key;
        EXPECT_EQ(window.GetCurrentIndex(), c.current) << c.key;
    }
    window.show();
    QTest::keyRelease(window.ListViewPL, Qt::Key_Tab);
    EXPECT_EQ(host.mainFocus, 1);
    host.hotKeys = 0;
    QTest::keyRelease(window.ListViewPL, Qt::Key_Escape);
    EXPECT_EQ(host.hotKeys, 0); // the key went to the player when pressed
}

// A wheel turn over the list, longer than it shows, or over the rest of the window (where
// the turns of its other parts arrive) is the main window's, as the window's keys are.
TEST_F(Playlist, WheelTurnsOverTheListAndTheWindowGoToTheMainWindow)
{
    addMovies(40);
    window.resize(TFormPlayLista::DesignWidth, TFormPlayLista::DesignHeight);
    window.show();
    ASSERT_GT(window.ListViewPL->verticalScrollBar()->maximum(), 0);
    QWidget* const parts[] = {window.ListViewPL->viewport(), &window};
    for (QWidget* part : parts)
        for (const int turn : {120, -120}) {
            host.calls.clear();
            QWheelEvent wheel(QPointF(5, 5), part->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, turn), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(part, &wheel);
            EXPECT_EQ(host.calls, QStringList{u"wheel %1"_s.arg(turn)}) << qPrintable(part->objectName()) << turn;
        }
    EXPECT_EQ(window.ListViewPL->verticalScrollBar()->value(), 0);
}

TEST_F(Playlist, TopBorderStopsAtTheSmallestHeight)
{
    window.setGeometry(100, 100, 248, 273);
    window.show();
    QWidget* top = window.findChild<QWidget*>(u"PanelT"_s);
    ASSERT_NE(top, nullptr);
    QTest::mousePress(top, Qt::LeftButton, {}, QPoint(50, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 402), top->mapToGlobal(QPointF(50, 402)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &move);
    QTest::mouseRelease(top, Qt::LeftButton, {}, QPoint(50, 402));
    EXPECT_EQ(window.height(), TFormPlayLista::MinHeight);
    EXPECT_EQ(window.geometry().bottom(), 100 + 273 - 1);
}

TEST_F(Playlist, OptionItemsAnnounceAndOpnSubEnablesSugSubs)
{
    window.TBXItemOpenSubs->trigger();
    EXPECT_FALSE(window.TBXItemSugestSubs->isEnabled());
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListSubtitlesOff));
    window.TBXItemOpenSubs->trigger();
    EXPECT_TRUE(window.TBXItemSugestSubs->isEnabled());
    window.TBXItemStartBeg->trigger();
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListRestorePosOn));
    window.TBXItemListAddFile->trigger();
    EXPECT_EQ(host.addDialogs, 1);
    EXPECT_EQ(host.infos.last(), msg(LangId::MsgPlayListAdded));
}

} // namespace
