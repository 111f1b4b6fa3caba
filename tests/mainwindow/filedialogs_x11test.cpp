// The subtitle file dialogs as a user meets them on an X server with a window manager: a
// name typed into a dialog that proposes one (the last name chosen, the name to save
// under) takes its place; the Open and Save dialogs show their side panel and columns
// whole, in both languages.
#include "mainwindow/subtitleeditor.h"
#include "support/mainwindowstart.h"
#include "support/windowmanager.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

namespace {

constexpr int WaitMs = 5000;

class FileDialogsX11 : public MainWindowStart {
protected:
    RunningWindowManager windowManager;

    QString put(const QString& name, const QByteArray& text) const
    {
        const QString path = root.filePath(QStringLiteral("subs/") + name);
        EXPECT_TRUE(TestFiles::writeBytes(path, text));
        return path;
    }
};

// Types a name into the next file dialog and presses Enter, as a user does once it is up;
// whether the dialog took the name and closed. A name it cannot take brings up its own
// message, which is closed.
void typeIntoNextFileDialog(const QString& name, bool* closed)
{
    AnswerNextModal<QFileDialog>([=](QFileDialog* dialog) {
        const auto typingGoesIn = [dialog] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog;
        };
        if (!QTest::qWaitForWindowActive(dialog, WaitMs) || !QTest::qWaitFor(typingGoesIn, WaitMs))
            return dialog->reject();
        QTest::keyClicks(nullptr, name); // into the field that has the focus
        AnswerNextModal<QMessageBox>([](QMessageBox* message) { message->reject(); });
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        *closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, WaitMs);
        if (!*closed)
            dialog->reject();
    });
}

TEST_F(FileDialogsX11, ANameTypedReplacesTheNameTheDialogProposes)
{
    ASSERT_TRUE(windowManager.running());
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    FormTavimor->Ini.AttachMovieInfo = false;
    const QString first = put(QStringLiteral("first.txt"), "{1}{2}first\r\n");
    const QString second = put(QStringLiteral("second.txt"), "{3}{4}second\r\n");
    const QString saved = root.filePath(QStringLiteral("subs/both.txt"));

    // The Append dialog is the Open dialog, which still holds the name opened.
    const struct {
        const char* step;
        std::function<void()> command;
        QString typed;
        QStringList lines;
    } steps[] = {
        {"open", [] { FormTavimor->Open1Click(); }, first, {"{1}{2}first"}},
        {"append", [] { FormTavimor->Dodajpliknakoniec1Click(); }, second, {"{1}{2}first", "{3}{4}second", ""}},
        {"save as", [] { FormTavimor->ZapiszJako1Click(); }, saved, {"{1}{2}first", "{3}{4}second", ""}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        bool closed = false;
        typeIntoNextFileDialog(step.typed, &closed);
        step.command();
        ForgetModalAnswers();
        EXPECT_TRUE(closed);
        EXPECT_EQ(FormTavimor->SynEdit->lines(), step.lines);
    }
    EXPECT_EQ(FormTavimor->Document.FileName, saved);
    EXPECT_TRUE(QFileInfo(saved).isFile());
}

// What a dialog shows cut: its side panel narrower than its places' names, a column
// narrower than its title or its texts, columns beyond the list's width, or a frame beyond
// the screen. Empty when all is whole.
QStringList cutParts(QFileDialog* dialog)
{
    QStringList cut;
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!places || !files)
        return {QStringLiteral("not the dialog Qt draws")};
    if (places->viewport()->width() < places->sizeHintForColumn(0))
        cut << QStringLiteral("side panel %1 < %2").arg(places->viewport()->width()).arg(places->sizeHintForColumn(0));
    const QHeaderView* header = files->header();
    const QAbstractItemView* view = files; // its widths of texts are protected in QTreeView
    int columns = 0;
    for (int column = 0; column < header->count(); ++column) {
        columns += header->sectionSize(column);
        const int wanted = std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
        if (column > 0 && header->sectionSize(column) < wanted)
            cut << QStringLiteral("column %1: %2 < %3").arg(column).arg(header->sectionSize(column)).arg(wanted);
    }
    if (columns > files->viewport()->width())
        cut << QStringLiteral("columns %1 > list %2").arg(columns).arg(files->viewport()->width());
    if (!QGuiApplication::primaryScreen()->availableGeometry().contains(dialog->frameGeometry()))
        cut << QStringLiteral("frame %1,%2 %3x%4 beyond the screen")
                   .arg(dialog->frameGeometry().x())
                   .arg(dialog->frameGeometry().y())
                   .arg(dialog->frameGeometry().width())
                   .arg(dialog->frameGeometry().height());
    return cut;
}

// A folder of files whose sizes and types take room ("111 bytes", "SubRip subtitles"), each
// dialog opened on it in both languages.
TEST_F(FileDialogsX11, TheOpenAndSaveDialogsShowTheirSidePanelAndColumnsWhole)
{
    ASSERT_TRUE(windowManager.running());
    for (const char* language : {"english.slg", "polski.slg"}) {
        SCOPED_TRACE(language);
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + QLatin1String(language),
                    programDir() + QStringLiteral("/language/") + QLatin1String(language));
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=" + QByteArray(language) + '\n');
        start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
        const QString opened = put(QStringLiteral("Microsoft subtitles.srt"),
                                   "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + QByteArray(77, 'a') + "\r\n");
        put(QStringLiteral("second.sub"), "{1}{2}a\r\n");
        put(QStringLiteral("third.txt"), "{1}{2}a\r\n"); // the Save dialog's first type shows it
        for (const auto& open : {std::function<void()>([] { FormTavimor->Open1Click(); }),
                                 std::function<void()>([] { FormTavimor->ZapiszJako1Click(); })}) {
            QStringList cut{QStringLiteral("no dialog")};
            AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
                dialog->setDirectory(QFileInfo(opened).absolutePath());
                auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                const auto folderRead = [&] {
                    return files && files->model()->rowCount(files->rootIndex()) > 0
                           && dialog->frameGeometry() != dialog->geometry();
                };
                if (QTest::qWaitForWindowExposed(dialog) && QTest::qWaitFor(folderRead, WaitMs)) {
                    // The files' sizes and types come a little after their names.
                    QTest::qWait(300);
                    (void)QTest::qWaitFor([&] { return cutParts(dialog).isEmpty(); }, WaitMs);
                }
                cut = cutParts(dialog);
                dialog->reject();
            });
            open();
            ForgetModalAnswers();
            EXPECT_EQ(cut, QStringList());
        }
        DestroyLongLivedForms();
    }
}

} // namespace
