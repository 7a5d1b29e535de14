/*
 * Copies the text one character at a time into a new string, putting the ellipsis in place of
 * three dots and a no-break space before ; : ! ? » and after «.
 */
#include "platform/typography.h"

namespace odra {

namespace {

bool isPlainSpace(QChar c) { return c == u' ' || c == u'\t'; }

bool isNoBreak(QChar c) { return c == kNoBreakSpace || c == kNarrowNoBreakSpace; }

bool needsSpaceBefore(QChar c) { return c == u';' || c == u':' || c == u'!' || c == u'?' || c == u'»'; }

} // namespace

QString frenchTypography(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Any three dots in a row become one ellipsis, so "...." gives the ellipsis and then a
        // dot.
        if (c == u'.' && text.mid(i, 3).count(u'.') == 3) {
            out += kEllipsis;
            i += 2;
            continue;
        }
        if (isPlainSpace(c)) {
            // A run of spaces before the punctuation becomes one no-break space.
            qsizetype end = i;
            while (end < text.size() && isPlainSpace(text.at(end)))
                ++end;
            if (end < text.size() && needsSpaceBefore(text.at(end)) && !out.isEmpty()) {
                out += kNoBreakSpace;
                i = end - 1;
                continue;
            }
            // Spaces not followed by such punctuation are copied one at a time, and the rest of
            // the run is scanned again from the next space.
            out += c;
            continue;
        }
        if (c == u'»' && !out.isEmpty() && !isNoBreak(out.back()) && !out.back().isSpace())
            out += kNoBreakSpace; // "mot»"
        out += c;
        if (c == u'«') {
            qsizetype next = i + 1;
            while (next < text.size() && isPlainSpace(text.at(next)))
                ++next;
            // Spaces after « are dropped and one no-break space is put in their place, unless a
            // no-break space already follows, so "« mot" and "«mot" both come out the same.
            if (next < text.size() && !isNoBreak(text.at(next)))
                out += kNoBreakSpace;
            i = next - 1;
        }
    }
    return out;
}

} // namespace odra
