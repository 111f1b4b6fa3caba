// The language chooser: the files of the language folder, the current one selected
// ignoring case, and the chosen path kept with the folder as the file system has it.
#include "mainwindow/dialogs/formlanguage.h"

#include "language/langstr.h"
#include "support/fakeplatform.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A program folder whose path has capitals, on a file system where letter case counts.
TEST(LanguageChooserPath, KeepsTheFolderAsItIsAndFindsTheFile)
{
    ScopedFakePlatform platform;
    TempSettingsFolders folders;
    const QString program = folders.path(QStringLiteral("My Player/Tavimor"));
    ProgramPaths::setExecutableDirForTesting(program);
    ASSERT_TRUE(TestFiles::writeBytes(program + QStringLiteral("/language/English.SLG"), "[FormTavimor]\n"));

    // The stored language file: the same in other letter case, or one that is gone.
    for (const char* current : {"english.slg", "ENGLISH.slg", "gone.slg"}) {
        SCOPED_TRACE(current);
        TFormLanguage chooser;
        chooser.LabelLangFile->setText(QString::fromUtf8(current));
        chooser.show();
        ASSERT_EQ(chooser.ListBox1->count(), 1);
        EXPECT_EQ(chooser.ListBox1->currentRow(), 0);
        EXPECT_TRUE(chooser.Button1->isEnabled());
        const QString chosen = chooser.EditLangFileName->text();
        EXPECT_EQ(chosen, program + QStringLiteral("/language/english.slg"));
        // The opener keeps the file name, which the language folder finds ignoring case.
        EXPECT_EQ(LanguageFilePath(QFileInfo(chosen).fileName()), program + QStringLiteral("/language/English.SLG"));
        chooser.Button2Click();
    }
}

} // namespace
