// Starting the media analysis tool with the movie's path as its one argument.
#include "platform/mediaanalysistool.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Hands over a starter that only records what it is given, so no program runs. Quotes, blanks, a
// semicolon and a dollar sign must arrive unchanged in one list entry, while a missing tool, an
// empty path or a folder as the tool must give false without the starter being called.
TEST(MediaAnalysisTool, GetsThePathAsOneUnquotedArgument)
{
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("analyse tool"));
    QFile file(tool);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList started;
    const ProgramStarter record = [&](const QString& program, const QStringList& arguments) {
        started << program << arguments;
        return true;
    };
    const QString movie = QStringLiteral("/films/My \"best\" movie; rm -rf $HOME.avi");
    EXPECT_TRUE(RunMediaAnalysisTool(tool, movie, record));
    EXPECT_EQ(started, (QStringList{tool, movie}));

    // Emptied so that anything found at the end comes from the refused cases.
    started.clear();
    const QString cases[][2] = {{dir.filePath(QStringLiteral("missing")), movie}, {QString(), movie}, {tool, QString()},
                                {dir.path(), movie}};
    for (const auto& c : cases)
        EXPECT_FALSE(RunMediaAnalysisTool(c[0], c[1], record)) << c[0].toStdString();
    EXPECT_TRUE(started.isEmpty());
}

} // namespace
