#include "engine/subtitleformats.h"

#include "engine/conversion.h"
#include "engine/microdvd.h"
#include "engine/mpl2.h"
#include "engine/ssaline.h"
#include "engine/subrip.h"
#include "engine/subtitleline.h"
#include "engine/timeline.h"
#include "language/langstr.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

constexpr unsigned codeBit(int code)
{
    return 1u << code;
}

constexpr unsigned timeAndFrameLines =
    codeBit(FormatTimeHH) | codeBit(FormatTimeH) | codeBit(FormatMicroDvd) | codeBit(FormatMpl2);

// The recogniser, reader and writer of a format whose lines read the same in any context.
template <bool (*test)(const QString&)>
bool recogniser(const EngineContext&, const QString& line)
{
    return test(line);
}

template <bool (*read)(const QString&, double, int&, double&, double&, QString&)>
bool reader(const EngineContext&, const QString& line, double fps, int& code, double& start, double& end,
            QString& text)
{
    return read(line, fps, code, start, end, text);
}

template <void (*write)(int, double, double, double, const QString&, QString&)>
void writer(const EngineContext&, int code, double fps, double start, double end, const QString& text, QString& line)
{
    write(code, fps, start, end, text, line);
}

// Tried in this order: MicroDVD takes the empty line, and the time-line reader tells its
// two codes apart itself.
const std::array<LineFormat, 5> lineFormats{{
    {FormatMicroDvd, LangId::FormatNamemDVD, recogniser<IsMicroDvdLine>, reader<ReadMicroDvdLine>,
     writer<WriteMicroDvdLine>},
    {FormatMpl2, LangId::FormatNameMPL2, recogniser<IsMpl2Line>, reader<ReadMpl2Line>, writer<WriteMpl2Line>},
    {FormatTimeHH, LangId::FormatNameTime1, recogniser<IsTimeLine>, reader<ReadTimeLine>, writer<WriteTimeLine>},
    {FormatTimeH, LangId::FormatNameTime2, nullptr, nullptr, writer<WriteTimeLine>},
    {FormatSsa, LangId::FormatNameSSA, IsSsaDialogueLine, ReadSsaLine, WriteSsaLine},
}};

ConversionResult importSubRip(EngineContext& engine, EditorInterface& editor, double fps, int target,
                              ProgressSink* statusBar, bool)
{
    // A SubRip file is taken whole, as far as it holds blocks.
    bool written = false;
    ImportSrt(engine, editor, fps, target, statusBar, &written);
    return written ? ConversionResult::Converted : ConversionResult::NothingFound;
}

constexpr DialogTypeName textFile{"Plik tekstowy", LangId::FileTypeText};

const std::array<FileFormat, 5>& fileFormats()
{
    static const std::array<FileFormat, 5> formats{{
        {FormatTimeHH, {QStringLiteral("txt")}, textFile, textFile, 0, true, timeAndFrameLines, nullptr, nullptr,
         nullptr, nullptr},
        {FormatSsa, {QStringLiteral("ssa"), QStringLiteral("ass")}, {"Sub Station Alpha"}, {"Sub Station Alpha"}, 2,
         false, codeBit(FormatSsa), nullptr, nullptr, nullptr, nullptr},
        {FormatSubRip, {QStringLiteral("srt")}, {"Sub Ripper"}, {}, -1, true, 0, importSubRip, "TBXSRTSubRippImport",
         "TBXSRTSubRippExport", "SubRip (SRT)"},
        // A ".sub" file may hold any line format; its text gets no code of its own.
        {FormatNone, {QStringLiteral("sub")}, {"VobSub Text Sub"}, textFile, 1, true, timeAndFrameLines, nullptr,
         nullptr, nullptr, nullptr},
        {FormatSami, {QStringLiteral("smi")}, {"SAMI"}, {}, -1, true, 0, ImportSamiFile, "TBXSMISAMIImport",
         "TBXSMISAMIExport", "SAMI (SMI)"},
    }};
    return formats;
}

// The marks of the formats the program does not read; a line comes without its line break
// and trailing blanks.
bool webVttMarks(const QList<QStringView>& lines)
{
    const QStringView first = lines.constFirst();
    return first.startsWith(u"WEBVTT") && (first.size() == 6 || first[6] == u' ' || first[6] == u'\t');
}

bool subViewerMarks(const QList<QStringView>& lines)
{
    // A time may be negative where a tool shifted the subtitles before the movie's start.
    static const QRegularExpression timePair(
        QStringLiteral("^-?\\d{1,2}:\\d\\d:\\d\\d\\.\\d\\d,-?\\d{1,2}:\\d\\d:\\d\\d\\.\\d\\d$"));
    // The tags of its subtitle section ("[SUBTITLE]", "[COLF]&HFFFFFF,[STYLE]no").
    static const QRegularExpression sectionTag(QStringLiteral("^\\[[A-Za-z][A-Za-z ]*\\]"));
    const QStringView first = lines.constFirst();
    if (first.compare(u"[INFORMATION]", Qt::CaseInsensitive) == 0)
        return std::any_of(lines.begin() + 1, lines.end(), [](QStringView line) {
            return line.compare(u"[SUBTITLE]", Qt::CaseInsensitive) == 0;
        });
    // Without its header: the tags of the subtitle section, if any, then a time pair.
    for (const QStringView line : lines)
        if (!sectionTag.match(line).hasMatch())
            return timePair.match(line).hasMatch();
    return false;
}

// An LRC file may begin with tags of the song ("[ar:Artist]", "[ti:Title]"); its first
// other line begins with a time tag, which may be negative ("[-00:06.84]").
bool lrcMarks(const QList<QStringView>& lines)
{
    static const QRegularExpression songTag(QStringLiteral("^\\[[A-Za-z#]+:[^\\]]*\\]$"));
    static const QRegularExpression timeTag(QStringLiteral("^\\[-?\\d{1,3}:\\d\\d([.:]\\d{1,3})?\\]"));
    for (const QStringView line : lines)
        if (!songTag.match(line).hasMatch())
            return timeTag.match(line).hasMatch();
    return false;
}

// A SubViewer file has no extension of its own: its ".sub" is also MicroDVD's, which the
// program reads; only its marks tell it.
const std::array<ForeignFormat, 3> foreignFormats{{
    {"WebVTT", webVttMarks, "vtt"},
    {"SubViewer", subViewerMarks, nullptr},
    {"LRC", lrcMarks, "lrc"},
}};

QString typeFilter(const DialogTypeName& name, const QString& patterns)
{
    return DialogTypeText(name) + QStringLiteral(" (") + patterns + u')';
}

} // namespace

std::span<const LineFormat> LineFormats()
{
    return lineFormats;
}

const LineFormat* LineFormatOf(int code)
{
    for (const LineFormat& format : lineFormats)
        if (format.code == code)
            return &format;
    return nullptr;
}

std::span<const FileFormat> FileFormats()
{
    return fileFormats();
}

const FileFormat* FileFormatOfExtension(QStringView extension)
{
    for (const FileFormat& format : fileFormats())
        for (const QString& own : format.extensions)
            if (extension.compare(own, Qt::CaseInsensitive) == 0)
                return &format;
    return nullptr;
}

const FileFormat* FileFormatOf(int code)
{
    if (code == FormatNone)
        return nullptr;
    for (const FileFormat& format : fileFormats())
        if (format.code == code)
            return &format;
    return nullptr;
}

QString DefaultSubtitleExtension()
{
    return fileFormats().front().extensions.constFirst();
}

QStringList SubtitleFileExtensions()
{
    QStringList extensions;
    for (const FileFormat& format : fileFormats())
        extensions << format.extensions.constFirst();
    return extensions;
}

bool IsSubtitleFileExtension(QStringView extension)
{
    return FileFormatOfExtension(extension) != nullptr;
}

QString DialogTypeText(const DialogTypeName& name)
{
    if (name.entry >= 0 && !LangStr[name.entry].isEmpty())
        return LangStr[name.entry];
    return QString::fromUtf8(name.text);
}

QStringList OpenDialogTypes()
{
    const QStringList own = SubtitleFileExtensions();
    QStringList types{typeFilter({"Rozpoznawane formaty", LangId::FileTypeRecognised},
                                 QStringLiteral("*.") + own.join(QStringLiteral(" *.")))};
    for (const FileFormat& format : fileFormats())
        types << typeFilter(format.typeName, QStringLiteral("*.") + format.extensions.constFirst());
    types << typeFilter({"Wszystkie pliki", LangId::FileTypeAll}, QStringLiteral("*"));
    return types;
}

QStringList SaveDialogTypes()
{
    QStringList types;
    for (const FileFormat& format : fileFormats()) {
        if (format.savePlace < 0)
            continue;
        if (types.size() <= format.savePlace)
            types.resize(format.savePlace + 1);
        types[format.savePlace] = typeFilter(format.saveTypeName, QStringLiteral("*.") + format.extensions.constFirst());
    }
    return types;
}

const FileFormat* SaveFormatOf(int code)
{
    const FileFormat* format = FileFormatOf(code);
    return format && format->savePlace >= 0 ? format : nullptr;
}

const FileFormat* ImportFormatOf(int code)
{
    const FileFormat* format = FileFormatOf(code);
    return format && format->import ? format : nullptr;
}

bool SubtitleFormatChanged(int current, int loaded)
{
    const FileFormat* file = FileFormatOf(loaded);
    if (!file)
        return false;
    if (file->import)
        return current != FormatNone && current != loaded;
    return LineFormatOf(current) && !(file->holdsLineFormats & codeBit(current));
}

std::span<const ForeignFormat> ForeignFormats()
{
    return foreignFormats;
}

const ForeignFormat* ForeignFormatOfExtension(QStringView extension)
{
    for (const ForeignFormat& format : foreignFormats)
        if (format.extension && extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

const ForeignFormat* ForeignFormatOf(QStringView text)
{
    // The first non-blank lines, without the byte-order mark a text may still begin with.
    if (text.startsWith(u'\xFEFF'))
        text = text.sliced(1);
    QList<QStringView> lines;
    for (qsizetype from = 0; from <= text.size() && lines.size() < ForeignMarkLines;) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        const QStringView line = text.sliced(from, end - from).trimmed();
        if (!line.isEmpty())
            lines << line;
        from = end + 1;
    }
    if (lines.isEmpty())
        return nullptr;
    for (const ForeignFormat& format : foreignFormats)
        if (format.marks(lines))
            return &format;
    return nullptr;
}
