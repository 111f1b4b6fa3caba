/*
 * Finds display codes in subtitle captions, cuts them out and puts their values on the rows. Each
 * applier hands its parser to ApplyCodes, which runs it once on each row. The parser goes through
 * TakeCode, where FindCode locates the braces, a reader turns the argument into a value and the
 * code is removed. Captions are therefore changed in place, and a second code of the same kind in
 * a row stays there until the applier runs again.
 */
#include "playback/displaycodes.h"

#include "engine/texthelpers.h"

namespace {

// Positions of the two braces in the row; open is -1 when no code was found.
struct CodeSpan {
    int open = -1;
    int close = -1;
};

// The first code with the given letter: the last "{" before a "}" starts a candidate,
// which matches when the letter and ":" follow it (and, for colours, "$" with at least
// two characters after it before the "}").
CodeSpan FindCode(const QString& row, QChar letter, bool colour)
{
    // A row of fewer than six characters is never searched, so its text stays as it is.
    if (row.size() < 6)
        return {};
    const QChar lower = letter.toLower();
    int start = -1;
    for (int i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (c == u'{') {
            start = i;
        } else if (c == u'}' && start >= 0) {
            // Each test runs only if the one before it held, so no index passes the closing brace:
            // in "{y}" the third character read is the brace itself.
            bool match = row[start + 1].toLower() == lower && row[start + 2] == u':';
            // "{c:$ff}" has its braces six apart and matches; "{c:$f}" has them five apart and
            // stays as text.
            if (match && colour)
                match = row[start + 3] == u'$' && i - start >= 6;
            if (match)
                return {start, i};
            start = -1;
        }
    }
    return {};
}

template <class T, class Read>
DisplayCode<T> TakeCode(QString& row, QChar letter, bool colour, Read read)
{
    const CodeSpan span = FindCode(row, letter, colour);
    if (span.open < 0)
        return {};
    DisplayCode<T> code;
    code.found = true;
    code.allRows = row[span.open + 1].isUpper();
    // The value is read before the cut, because the span's positions are valid only in the uncut
    // row.
    code.value = read(row, span);
    row.remove(span.open, span.close - span.open + 1);
    return code;
}

QString Argument(const QString& row, CodeSpan span)
{
    // For "{s:24}" the span is 0 to 5, which gives two characters from position 3: "24".
    return row.mid(span.open + 3, span.close - span.open - 3);
}

// One colour pair: its two characters (fewer at the end of the row) as a hexadecimal
// number, 0 when any of them is not a hexadecimal digit.
int HexPair(const QString& row, int first)
{
    return StrToIntDef(QString(u'$' + row.mid(first, 2)), 0);
}

// Runs one parser over rows 1 to 4; `set` puts a value on one row.
template <class Parse, class Set>
void ApplyCodes(SubtitleRows& rows, Parse parse, Set set)
{
    // Rows are handled in order and a later value replaces an earlier one: an upper-case code in
    // row 3 also overrides what row 1 set for itself.
    for (SubtitleRow& row : rows) {
        const auto code = parse(row.caption);
        if (!code.found)
            continue;
        if (code.allRows) {
            for (SubtitleRow& each : rows)
                set(each, code.value);
        } else {
            set(row, code.value);
        }
    }
}

} // namespace

TFontStyles ParseStyleLetters(const QString& list)
{
    TFontStyles style = 0;
    bool itemStart = true;
    // "bold,italic" gives bold and italic. In "b,,i" the second comma is itself an item's first
    // character, so the "i" after it is not read and only bold results.
    for (QChar c : list) {
        if (itemStart) {
            itemStart = false;
            switch (c.toLower().unicode()) {
            case u'b': style |= fsBold; break;
            case u'i': style |= fsItalic; break;
            case u'u': style |= fsUnderline; break;
            default: break;
            }
        } else if (c == u',' || c == u'+') {
            itemStart = true;
        }
    }
    return style;
}

TColor ParseHexColor(const QString& row, int dollar)
{
    const int blue = HexPair(row, dollar + 1);
    const int green = HexPair(row, dollar + 3);
    const int red = HexPair(row, dollar + 5);
    // Red is the lowest byte: "$0000FF" gives 255 and "$FF0000" gives 16711680.
    return blue * 65536 + green * 256 + red;
}

DisplayCode<TFontStyles> ParseStyleCode(QString& row)
{
    return TakeCode<TFontStyles>(row, u'y', false, [](const QString& r, CodeSpan s) {
        return ParseStyleLetters(Argument(r, s));
    });
}

DisplayCode<TColor> ParseColorCode(QString& row)
{
    // The "$" stands three characters after the opening brace, as FindCode has checked for colour
    // codes.
    return TakeCode<TColor>(row, u'c', true,
                            [](const QString& r, CodeSpan s) { return ParseHexColor(r, s.open + 3); });
}

DisplayCode<TColor> ParseBackgroundCode(QString& row)
{
    return TakeCode<TColor>(row, u'b', true,
                            [](const QString& r, CodeSpan s) { return ParseHexColor(r, s.open + 3); });
}

DisplayCode<int> ParseSizeCode(QString& row)
{
    return TakeCode<int>(row, u's', false,
                         [](const QString& r, CodeSpan s) { return CStrToInt(Argument(r, s)); });
}

DisplayCode<QString> ParseFontCode(QString& row)
{
    return TakeCode<QString>(row, u'f', false, [](const QString& r, CodeSpan s) { return Argument(r, s); });
}

void ApplyStyleCodes(SubtitleRows& rows)
{
    ApplyCodes(rows, ParseStyleCode, [](SubtitleRow& row, TFontStyles style) { row.font.style = style; });
}

void ApplyColorCodes(SubtitleRows& rows)
{
    ApplyCodes(rows, ParseColorCode, [](SubtitleRow& row, TColor color) { row.font.color = color; });
}

void ApplyBackgroundCodes(SubtitleRows& rows)
{
    ApplyCodes(rows, ParseBackgroundCode, [](SubtitleRow& row, TColor color) { row.windowColor = color; });
}

void ApplySizeCodes(SubtitleRows& rows, const std::function<int(int)>& scaledFontSize)
{
    // The code's number is scaled anew for each row it is set on.
    ApplyCodes(rows, ParseSizeCode,
               [&](SubtitleRow& row, int size) { row.font.size = scaledFontSize(size); });
}

void ApplyFontCodes(SubtitleRows& rows)
{
    ApplyCodes(rows, ParseFontCode, [](SubtitleRow& row, const QString& name) { row.font.name = name; });
}
