// Every component name the code finds controls by is a control of the running program
// or on the short list of controls still to be built.
#include "mainwindow/componentnames.h"
#include "support/mainwindowstart.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// Names in the sources that a lookup by name uses: the enabling tables' rows, and the
// name arguments of the action, menu and control lookups.
QSet<QString> namesUsedInTheCode()
{
    static const QRegularExpression uses[] = {
        QRegularExpression(QString::fromUtf8(R"re(\{MovieWindow::\w+, "(\w+)")re")),
        QRegularExpression(QString::fromUtf8(
            R"re((?:Action|Menu|ToolBar|setControl\w+|setLabelText|findChild<[^>]*>)\((?:MovieWindow::\w+, )?(?:QStringLiteral|QLatin1String)\("(\w+)"\))re")),
    };
    QSet<QString> names;
    for (const char* folder : {"mainwindow", "playback"}) {
        QDirIterator files(QStringLiteral(TAVIMOR_SOURCE_DIR "/") + QLatin1String(folder), {"*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression& use : uses)
                for (const QRegularExpressionMatch& m : use.globalMatch(text))
                    names << m.captured(1);
        }
    }
    return names;
}

QSet<QString> controlNames()
{
    QSet<QString> names;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        names << top->objectName();
        for (const QObject* child : top->findChildren<QObject*>())
            names << child->objectName();
    }
    return names;
}

TEST_F(MainWindowStart, EveryNameTheCodeFindsIsAControlOrStillToBeBuilt)
{
    start();
    const QSet<QString> controls = controlNames();
    const QSet<QString> used = namesUsedInTheCode();
    EXPECT_GT(used.size(), 50); // the scan finds the enabling tables
    QStringList unknown;
    for (const QString& name : used)
        if (!controls.contains(name) && !IsPendingComponentName(name))
            unknown << name;
    unknown.sort();
    EXPECT_EQ(unknown, QStringList()) << "names that are neither controls nor listed as still to be built";

    QStringList built;
    for (const char* pending : PendingComponentNames())
        if (controls.contains(QLatin1String(pending)))
            built << QLatin1String(pending);
    EXPECT_EQ(built, QStringList()) << "built controls still listed as to be built";
}

} // namespace
