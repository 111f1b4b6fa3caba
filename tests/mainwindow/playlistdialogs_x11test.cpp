// The playlist window's dialogs under a window manager, driven with the keys on the X
// server as a user drives them: a dialog closed with Escape gives the keys back to the
// playlist, so that its own keys do its commands (Ctrl+S saves the list), not the main
// window's (Ctrl+S there saves the subtitles).
#include "mainwindow/filecommands.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formplaylista.h"
#include "support/filedialogchoice.h"
#include "support/movietestwindow.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

constexpr int WaitMs = 10000;

class PlaylistDialogsX11 : public MovieWindowTest {};

// Once the modal window of that type comes and has the keys, `then` runs in it (while it
// is up, the program waits in it).
template <class T>
void AnswerWithKeys(std::function<void(T*)> then)
{
    AnswerNextModal<T>([then](T* window) {
        // Active as the program sees it (Qt's own wait counts a window the focus lies
        // below: the dialog's owner's other windows).
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, WaitMs)) {
            window->reject();
            return;
        }
        then(window);
    });
}

void PressEscape()
{
    X11Windows::pressKeys({QStringLiteral("Escape")});
}

// The playlist window is the active one, for the program and for the window manager.
bool ListHasTheKeys()
{
    return QTest::qWaitFor(
        [] {
            return QApplication::activeWindow() == FormPlayLista &&
                   X11Windows::activeWindow() == quint32(FormPlayLista->winId());
        },
        WaitMs);
}

TEST_F(PlaylistDialogsX11, EscapeInTheListsDialogsGivesTheKeysBackToTheList)
{
    const RunningWindowManager windowManager;
    ASSERT_TRUE(windowManager.running());
    startProgram();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    // Subtitles with a file and changes: the main window's Ctrl+S would save them.
    const QString subtitles = root.filePath(QStringLiteral("subtitles/napisy.txt"));
    const QByteArray text = "{1}{2}first line\r\n";
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, text));
    FormTavimor->Files->OpenSubtitleFile(subtitles, false, true, false, false);
    FormTavimor->SynEdit->setModified(true);
    const QString kept = root.filePath(QStringLiteral("lists/kept.lzp"));
    ASSERT_TRUE(TestFiles::writeBytes(kept, "kept\r\n"));

    const QString film = movie(QStringLiteral("film.avi"));
    FormPlayLista->NewList(film);
    FormPlayLista->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormPlayLista));
    // The user clicks the entry: the list takes the keys.
    QTreeView* list = FormPlayLista->ListViewPL;
    const QPoint entry = list->viewport()->mapToGlobal(list->visualRect(FormPlayLista->Entries->index(0, 2)).center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(entry.x()),
                                                  QString::number(entry.y()), QStringLiteral("click"), u"1"_s});
    ASSERT_TRUE(ListHasTheKeys());

    const struct {
        const char* what;
        QStringList keys;
        const char* dialog;    // the file dialog the keys open
        bool overExistingList; // a list chosen in it that exists: the question comes
    } dialogs[] = {
        {"Add file", {"Insert"}, "OpenVideo", false},
        {"Save playlist", {"Control_L", "s"}, "SaveDialogLZP", false},
        {"Load playlist", {"Control_L", "l"}, "OpenDialogLZP", false},
        {"Add playlist", {"Control_L", "Insert"}, "OpenDialogLZP", false},
        {"Save playlist over a list, its question", {"Control_L", "s"}, "SaveDialogLZP", true},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        QString opened, asked;
        AnswerWithKeys<QFileDialog>([&](QFileDialog* dialog) {
            opened = dialog->objectName();
            if (!d.overExistingList)
                return PressEscape();
            AnswerWithKeys<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                PressEscape();
            });
            ChooseInFileDialog(dialog, kept);
        });
        ASSERT_TRUE(X11Windows::pressKeys(d.keys));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty() && !QApplication::activeModalWidget(); }, WaitMs))
            << "the list's dialog did not open and close; the subtitles were "
            << (TestFiles::readBytes(subtitles) == text ? "not saved" : "saved");
        EXPECT_EQ(opened, QLatin1String(d.dialog));
        EXPECT_EQ(asked.isEmpty(), !d.overExistingList);
        EXPECT_TRUE(ListHasTheKeys())
            << "the keys went to "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                             : std::string("no window of the program"));
        EXPECT_TRUE(FormPlayLista->ListViewPL->hasFocus());
    }
    // Nothing was saved: neither the subtitles (nor a backup of them) nor the list.
    EXPECT_EQ(TestFiles::readBytes(subtitles), text);
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("subtitles"))).entryList(QDir::Files), QStringList{"napisy.txt"});
    EXPECT_EQ(TestFiles::readBytes(kept), QByteArray("kept\r\n"));
}

} // namespace
