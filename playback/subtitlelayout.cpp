#include "playback/subtitlelayout.h"

#include "playback/displaycodes.h"

#include <algorithm>

QFont ToQFont(const SubtitleFont& font)
{
    QFont qfont(font.name);
    if (font.size > 0)
        qfont.setPointSize(font.size);
    qfont.setBold(font.style & fsBold);
    qfont.setItalic(font.style & fsItalic);
    qfont.setUnderline(font.style & fsUnderline);
    qfont.setStrikeOut(font.style & fsStrikeOut);
    return qfont;
}

QString DoubleAmpersands(const QString& text)
{
    QString doubled;
    doubled.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            doubled += text[i];
            continue;
        }
        doubled += QStringLiteral("&&");
        if (i + 1 < text.size() && text[i + 1] == u'&')
            ++i; // a pair passes as it is
    }
    return doubled;
}

std::array<QString, 4> SplitSubtitleRows(const QString& text)
{
    std::array<QString, 4> rows = SplitAtFirstThreeBars(text);
    rows[3].replace(u'|', u' ');
    return rows;
}

void PackRowsToBottom(std::array<QString, 4>& rows)
{
    // Each pass moves the rows above the bottom one place down; the top row it empties
    // moves lower with every pass.
    for (int top = 0; top < 3 && rows[3].isEmpty(); ++top) {
        for (int i = 3; i > top; --i)
            rows[i] = rows[i - 1];
        rows[top].clear();
    }
}

void PackRowsToTop(std::array<QString, 4>& rows)
{
    for (int pass = 0; pass < 3 && TrimControls(rows[0]).isEmpty(); ++pass) {
        for (int i = 0; i < 3; ++i)
            rows[i] = rows[i + 1];
        rows[3].clear();
    }
}

void StripItalicMarker(QString& row, SubtitleFont& font, QChar marker)
{
    if (row.isEmpty())
        return;
    if (row.front() == marker) {
        font.style |= fsItalic;
        row.remove(0, 1);
    }
    if (!row.isEmpty() && row.back() == marker) {
        font.style |= fsItalic;
        row.chop(1);
    }
}

namespace {

// Moves the words of the lower caption before its blank at `blank` to the end of the
// upper one, as moving them one by one does: each goes after one blank (a blank that
// follows a blank is an empty word).
void MoveWordsUp(SubtitleRow& lower, SubtitleRow& upper, qsizetype blank)
{
    upper.caption += u' ' + lower.caption.left(blank);
    lower.caption.remove(0, blank + 1);
}

// How many of its first words a row wider than the allowed width gives up: the fewest
// that leave it no wider, or all but the last when none do. A row grows no wider by
// losing its first word, so the fewest is found in a few measurements of the row, not
// one for each word it gives up (which, on a long row of many words, would measure it
// again for every word). `blanks` are the places of the row's blanks.
qsizetype WordsToMoveUp(const SubtitleRow& row, const QList<qsizetype>& blanks, const SubtitleLayoutContext& context)
{
    const qsizetype all = blanks.size();
    const auto fits = [&](qsizetype words) {
        return words == all ||
               context.labelWidth(words == 0 ? row.caption : row.caption.mid(blanks[words - 1] + 1), row.font) <=
                   context.allowedWidth;
    };
    if (fits(0))
        return 0;
    // Doubling until it fits, then halving between the last two tries.
    qsizetype tooFew = 0;
    qsizetype enough = 1;
    while (!fits(enough)) {
        tooFew = enough;
        enough = std::min(2 * enough, all);
    }
    while (enough - tooFew > 1) {
        const qsizetype middle = tooFew + (enough - tooFew) / 2;
        (fits(middle) ? enough : tooFew) = middle;
    }
    return enough;
}

} // namespace

void WrapRows(SubtitleRows& rows, const SubtitleLayoutContext& context)
{
    const auto width = [&](const SubtitleRow& row) { return context.labelWidth(row.caption, row.font); };
    for (int l = 3; l >= 1; --l) {
        SubtitleRow& lower = rows[l];
        SubtitleRow& upper = rows[l - 1];
        QList<qsizetype> blanks;
        for (qsizetype i = lower.caption.indexOf(u' '); i >= 0; i = lower.caption.indexOf(u' ', i + 1))
            blanks << i;
        const qsizetype words = WordsToMoveUp(lower, blanks, context);
        if (words > 0)
            MoveWordsUp(lower, upper, blanks[words - 1]);
        // A very short upper row under a still wider lower one takes one more word,
        // unless that leaves the lower row the narrower one.
        if (words > 0 && width(lower) > width(upper) && upper.caption.size() < 5) {
            const QString keptLower = lower.caption;
            const QString keptUpper = upper.caption;
            if (const qsizetype blank = lower.caption.indexOf(u' '); blank >= 0)
                MoveWordsUp(lower, upper, blank);
            if (width(lower) < width(upper)) {
                lower.caption = keptLower;
                upper.caption = keptUpper;
            }
        }
    }
}

bool LayoutSubtitle(const QString& text, const SubtitleSwitches& switches, const TFntFormat& base,
                    const SubtitleLayoutContext& context, SubtitleRows& rows)
{
    std::array<QString, 4> texts = SplitSubtitleRows(DoubleAmpersands(text));
    PackRowsToBottom(texts);
    if (!context.alignedToBottom)
        PackRowsToTop(texts);
    for (int i = 0; i < 4; ++i)
        rows[i].caption = texts[i];

    const bool styling = switches.styling();
    if (styling) {
        for (SubtitleRow& row : rows) {
            row.font = {base.FontName, base.Size, base.Color, base.Style};
            row.windowColor = base.WindowColor;
        }
    }
    if (switches.codes) {
        ApplyStyleCodes(rows);
        ApplyColorCodes(rows);
        ApplyBackgroundCodes(rows);
        ApplySizeCodes(rows, context.scaledFontSize);
        ApplyFontCodes(rows);
    }

    std::array<bool, 4> hadText{};
    for (int i = 0; i < 4; ++i) {
        rows[i].caption = TrimControls(rows[i].caption);
        hadText[i] = !rows[i].caption.isEmpty();
    }

    const std::pair<bool, QChar> markers[] = {{switches.slash, u'/'}, {switches.aster, u'*'}, {switches.hash, u'#'}};
    for (const auto& [on, marker] : markers) {
        if (on) {
            for (SubtitleRow& row : rows)
                StripItalicMarker(row.caption, row.font, marker);
        }
    }

    if (context.ssaText && std::any_of(rows.begin(), rows.end(), [](const SubtitleRow& row) {
            return row.font.style & fsItalic;
        })) {
        for (SubtitleRow& row : rows)
            row.font.style |= fsItalic;
    }

    // A row longer than a label shows (a hostile or broken file's) is cut to the start it
    // shows, without the blanks the cut leaves at its end, so that re-wrapping it
    // measures no more of it than a label would.
    for (SubtitleRow& row : rows)
        if (row.caption.size() > ShownLineLength)
            row.caption = TrimControls(ShownLineStart(row.caption));

    if (switches.adjust)
        WrapRows(rows, context);

    if (styling) {
        // Words moved up by the re-wrap keep the font of the row they came from.
        std::array<bool, 4> gained{};
        for (int i = 0; i < 4; ++i)
            gained[i] = !rows[i].caption.isEmpty() && !hadText[i];
        const auto copyDown = [&](int to, bool when) {
            if (when)
                rows[to].font = rows[to + 1].font;
        };
        copyDown(0, gained[0]);
        copyDown(1, gained[1]);
        copyDown(2, gained[2]);
        copyDown(0, gained[0] && !hadText[1]);
        copyDown(1, gained[1] && !hadText[2]);
        copyDown(0, gained[0] && !hadText[1] && !hadText[2]);
    }

    for (SubtitleRow& row : rows)
        row.caption = u' ' + row.caption + u' ';
    return styling;
}
