/*
 * Formats a double with a fixed count of decimals, then rewrites the point-and-minus output the
 * French way, grouping the whole part by threes when asked. Non-finite values give an empty
 * string.
 */
#include "report/french_numbers.h"

#include "platform/typography.h"

#include <algorithm>
#include <cmath>

namespace odra::report {

namespace {

QString number(double value, int decimals, bool grouped)
{
    if (!std::isfinite(value))
        return QString();
    // Negative decimals count as zero. With two decimals, -0.004 prints "-0.00", which the next
    // step turns into "0,00".
    QString text = QString::number(value, 'f', std::max(0, decimals));
    // No "-0" for a small negative value rounded away.
    if (text.startsWith(QLatin1Char('-'))
        && std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c == u'0' || c == u'.'; }))
        text.remove(0, 1);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    if (grouped && whole.size() > 3) {
        // Inserting from the right keeps the earlier indices valid: "1234567" takes spaces at 4
        // and then at 1, giving 1 234 567.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, kNarrowNoBreakSpace);
    }
    QString result = negative ? QStringLiteral("-") + whole : whole;
    if (!fraction.isEmpty())
        result += QLatin1Char(',') + fraction;
    return result;
}

} // namespace

QString frenchNumber(double value, int decimals) { return number(value, decimals, true); }

QString spreadsheetNumber(double value, int decimals) { return number(value, decimals, false); }

} // namespace odra::report
