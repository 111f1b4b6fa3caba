// The recovery copies of changed subtitles (see recoverycopies.h).
#include "mainwindow/recoverycopies.h"

#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/programpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString HeaderLine = QStringLiteral("[Recovery]");
const QString TextLine = QStringLiteral("[Text]");

// A copy holds the text in UTF-8, which may take more bytes than the file it came from.
constexpr qint64 MostCopyBytes = 4 * TextFile::MaxSubtitleFileBytes;
// The longest line of a copy's header: the file URL of the longest path the system opens,
// every byte of it percent-encoded. The text's own lines are as long as they are.
constexpr qsizetype MostHeaderLine = 3 * PATH_MAX + 16;

// The file a copy's "File=" names, as the program writes it (a file URL in ASCII, without
// a query or a fragment); empty when it names none: any other text, or a path no file can
// have (not absolute, holding a NUL, longer than the system opens).
QString namedFile(const QString& value)
{
    const bool ascii = std::all_of(value.begin(), value.end(), [](QChar c) { return c > u' ' && c.unicode() < 0x7F; });
    const QUrl url = QUrl::fromEncoded(value.toLatin1(), QUrl::StrictMode);
    if (!ascii || !url.isValid() || !url.isLocalFile() || url.hasQuery() || url.hasFragment())
        return {};
    const QString path = url.toLocalFile();
    if (!QDir::isAbsolutePath(path) || path.contains(QChar(0)) || QFile::encodeName(path).size() >= PATH_MAX)
        return {};
    return path;
}

// No copy is read: the cause told.
std::nullopt_t noCopy(QString* error, const QString& cause)
{
    if (error)
        *error = cause;
    return std::nullopt;
}

// The encoding a copy names (TextFile::encodingName) taken into `format`.
void takeEncoding(const QString& text, TextFormat& format)
{
    format.bom = false;
    if (text == QLatin1String("UTF-8")) {
        format.encoding = TextFormat::Encoding::Utf8;
    } else if (text == QLatin1String("UTF-16LE")) {
        format.encoding = TextFormat::Encoding::Utf16LE;
    } else if (text == QLatin1String("UTF-16BE")) {
        format.encoding = TextFormat::Encoding::Utf16BE;
    } else if (!text.isEmpty()) {
        format.encoding = TextFormat::Encoding::Legacy;
        format.legacyCodec = text.toLatin1();
    }
}

} // namespace

std::optional<QDateTime> FileSavedAfterKept(const KeptText& text)
{
    if (text.file.isEmpty() || !text.kept.isValid())
        return std::nullopt;
    const QFileInfo file(text.file);
    if (!file.exists())
        return std::nullopt;
    const QDateTime written = file.lastModified();
    if (written > text.kept)
        return written;
    return std::nullopt;
}

namespace RecoveryFile {

bool write(const QString& path, const KeptText& text, QString* error)
{
    const TextFormat& stored = text.fileFormat;
    QStringList all{
        HeaderLine,
        QStringLiteral("File=") + (text.file.isEmpty() ? QString() : QString::fromLatin1(QUrl::fromLocalFile(text.file).toEncoded())),
        QStringLiteral("Kept=") + text.kept.toUTC().toString(Qt::ISODateWithMs),
        QStringLiteral("Format=") + QString::number(text.format),
        QStringLiteral("LoadedFormat=") + QString::number(text.loadedFormat),
        QStringLiteral("Encoding=") + TextFile::encodingName(stored),
        QStringLiteral("ByteOrderMark=") + (stored.bom ? u'1' : u'0'),
        QStringLiteral("LineBreak=") + (stored.crlf ? QStringLiteral("CRLF") : QStringLiteral("LF")),
        QStringLiteral("FinalLineBreak=") + (stored.finalLineBreak ? u'1' : u'0'),
        TextLine,
    };
    all += text.lines;
    return TextFile::writeOwnerOnlyBytes(path, TextFile::encode(TextFile::joinLines(all), TextFormat::newText()),
                                         error);
}

std::optional<KeptText> read(const QString& path, QString* error)
{
    QByteArray bytes;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    if (!TextFile::readBytes(path, bytes, MostCopyBytes, &problem))
        return noCopy(error, problem == TextFile::ReadProblem::TooLarge ? QStringLiteral("too large")
                                                                          : QStringLiteral("unreadable"));
    TextFormat format;
    const QStringList all = TextFile::splitLines(TextFile::decode(bytes, format));
    const qsizetype textAt = all.indexOf(TextLine);
    if (all.value(0) != HeaderLine || textAt < 0)
        return noCopy(error, QStringLiteral("not a recovery copy"));
    KeptText text;
    // A header the program could not have written makes no copy: nothing of it is shown or
    // opened.
    for (qsizetype i = 1; i < textAt; ++i) {
        const QString& line = all[i];
        if (line.size() > MostHeaderLine)
            return noCopy(error, QStringLiteral("its line %1 is too long for a recovery copy's header").arg(i + 1));
        const qsizetype at = line.indexOf(u'=');
        const QString name = line.left(at);
        const QString value = at < 0 ? QString() : line.mid(at + 1);
        if (name == QLatin1String("File")) {
            text.file = namedFile(value);
            if (text.file.isEmpty() && !value.isEmpty())
                return noCopy(error, QStringLiteral("its File= names no file"));
            continue;
        }
        if (name == QLatin1String("Kept"))
            text.kept = QDateTime::fromString(value, Qt::ISODate);
        else if (name == QLatin1String("Format"))
            text.format = value.toInt();
        else if (name == QLatin1String("LoadedFormat"))
            text.loadedFormat = value.toInt();
        else if (name == QLatin1String("Encoding"))
            takeEncoding(value, text.fileFormat);
        else if (name == QLatin1String("ByteOrderMark"))
            text.fileFormat.bom = value == QLatin1String("1");
        else if (name == QLatin1String("LineBreak"))
            text.fileFormat.crlf = value != QLatin1String("LF");
        else if (name == QLatin1String("FinalLineBreak"))
            text.fileFormat.finalLineBreak = value != QLatin1String("0");
    }
    text.lines = all.mid(textAt + 1);
    return text;
}

} // namespace RecoveryFile

RecoveryCopies::RecoveryCopies(QString folder) : m_folder(std::move(folder))
{
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-' +
                         QString::number(::getpid()) + QLatin1String(Extension);
    m_own = QDir(m_folder).filePath(name);
}

QString RecoveryCopies::DefaultFolder()
{
    return QDir(ProgramPaths::userDataDir()).filePath(QStringLiteral("recovery"));
}

bool RecoveryCopies::ownFolder(bool make, QString* cause) const
{
    const QByteArray path = QFile::encodeName(m_folder);
    // Made for the user alone from the first: no moment where others may enter it.
    if (make && TextFile::makeFolderOf(m_folder, cause) && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (cause)
            *cause = qt_error_string(errno);
        return false;
    }
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        if (cause && cause->isEmpty())
            *cause = QStringLiteral("it is not a folder of the user's own");
        return false;
    }
    if ((info.st_mode & 0777) == 0700 || (make && ::chmod(path.constData(), 0700) == 0))
        return true;
    if (cause)
        *cause = QStringLiteral("others may enter its folder");
    return false;
}

bool RecoveryCopies::Keep(const KeptText& text)
{
    QString cause;
    if (ownFolder(true, &cause) && RecoveryFile::write(m_own, text, &cause))
        return true;
    std::fprintf(stderr, "tavimor: the changed subtitles%s could not be kept in %s: %s\n",
                 text.file.isEmpty() ? "" : qPrintable(u' ' + text.file), qPrintable(m_own), qPrintable(cause));
    return false;
}

bool RecoveryCopies::Wanted(const SubtitleEditor& editor) const
{
    return editor.modified() && m_givenUp != editor.document()->revision();
}

void RecoveryCopies::GiveUp(const SubtitleEditor& editor)
{
    m_givenUp = editor.document()->revision();
}

void RecoveryCopies::SessionWentOn()
{
    m_givenUp.reset();
}

bool RecoveryCopies::Update(const SubtitleDocument& document, const SubtitleEditor& editor)
{
    if (!Wanted(editor)) {
        Drop();
        return true;
    }
    return Keep({document.FileName, QDateTime::currentDateTime(), document.Format, document.LoadedFormat,
                 document.FileTextFormat, editor.lines()});
}

void RecoveryCopies::Drop()
{
    QFile::remove(m_own);
}

QStringList RecoveryCopies::Left() const
{
    if (!ownFolder(false))
        return {};
    const QDir folder(m_folder);
    QStringList names = folder.entryList({u'*' + QLatin1String(Extension)}, QDir::Files | QDir::Hidden);
    // The names begin with the time of their run: the newest sort last.
    std::sort(names.begin(), names.end(), std::greater<>());
    QStringList paths;
    for (const QString& name : std::as_const(names)) {
        const QString path = folder.filePath(name);
        // Only the user's own files are copies: a link, whatever it leads to, is none.
        struct stat info {};
        if (path != m_own && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid())
            paths << path;
    }
    return paths;
}

std::optional<KeptText> RecoveryCopies::Offer(const std::function<Answer(const KeptText&)>& ask)
{
    // What a run killed while it wrote its copy left (the copy it was replacing, if any,
    // is whole): no running copy writes it any more.
    if (ownFolder(false))
        TextFile::removeAbandonedTemporaries(m_folder, QLatin1String(Extension));
    for (const QString& path : Left()) {
        QString cause;
        const std::optional<KeptText> text = RecoveryFile::read(path, &cause);
        if (!text) {
            std::fprintf(stderr, "tavimor: the recovery copy %s is not offered, and left as it is: %s\n",
                         qPrintable(path), qPrintable(cause));
            continue;
        }
        switch (ask(*text)) {
        case Answer::Open: m_own = path; return text;
        case Answer::Remove: QFile::remove(path); break;
        case Answer::None: return std::nullopt;
        }
    }
    return std::nullopt;
}
