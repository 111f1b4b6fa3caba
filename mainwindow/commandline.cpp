// Reading the command line's arguments.
#include "mainwindow/commandline.h"

#include <optional>

#include "engine/subtitleformats.h"
#include "mainwindow/subtitlefiles.h"
#include "settings/tappinfo.h"

#include <QCoreApplication>
#include <QDir>

namespace {

std::optional<QStringList>& storedCommandLine()
{
    static std::optional<QStringList> args;
    return args;
}

} // namespace

QStringList CommandLine()
{
    return storedCommandLine().value_or(QCoreApplication::arguments());
}

void SetCommandLine(const QStringList& args)
{
    storedCommandLine() = args;
}

QStringList ArgumentsForQt(const QStringList& args)
{
    QStringList qt = args;
    if (qt.size() > 1 && qt[1] == QLatin1String("--plugin"))
        qt.remove(1, std::min<qsizetype>(2, qt.size() - 1));
    return qt;
}

bool IsOptionArgument(const QString& arg)
{
    const QString upper = arg.toUpper();
    return upper == QLatin1String("--AUTOPLAY") || upper == QLatin1String("--FULLSCREEN") ||
           upper.startsWith(QLatin1String("--STARTAT"));
}

QStringList AbsoluteArguments(const QStringList& args, const QString& folder)
{
    if (!args.isEmpty() && args[0] == QLatin1String("--plugin"))
        return args;
    const QDir base(folder);
    QStringList absolute;
    for (const QString& arg : args)
        absolute << (arg.isEmpty() || IsOptionArgument(arg) ? arg : QDir::cleanPath(base.absoluteFilePath(arg)));
    return absolute;
}

bool IsSubtitleArgument(const QString& path)
{
    // Every extension a file format reads, not only its own: what the open dialog opens as
    // subtitles is subtitles here too.
    for (const FileFormat& format : FileFormats())
        for (const QString& extension : format.extensions)
            if (HasExtension(path, extension))
                return true;
    return false;
}

ArgumentPlan ReadArguments(const QStringList& args)
{
    ArgumentPlan plan;
    for (const QString& arg : args) {
        const QString upper = arg.toUpper();
        if (upper == QLatin1String("--AUTOPLAY")) {
            plan.autoplay = true;
        } else if (upper == QLatin1String("--FULLSCREEN")) {
            plan.fullScreen = true;
        } else if (upper.left(9) == QLatin1String("--STARTAT")) {
            // The tenth character separates the value, whatever it is.
            if (const std::optional<double> start = TAppInfo::StrToFloatDot(arg.mid(10))) {
                plan.startGiven = true;
                plan.start = *start;
            } else {
                plan.badStart = arg;
            }
        } else if (IsSubtitleArgument(arg)) {
            // Subtitles belong to the movie named before them: those after the second
            // movie are not the first one's.
            (plan.playlist.size() < 2 ? plan.subtitles : plan.laterSubtitles) << arg;
        } else {
            plan.playlist << arg;
        }
    }
    return plan;
}
