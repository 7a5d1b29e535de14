/*
 * Reads and checks the three files of a Series D text from raw bytes. The word file goes through
 * TexteSerieD::decode followed by range checks. The question file is Windows-1252 lines read in
 * one fixed order with a shared cursor. The zone file is a versioned Latin-1 text of tagged number
 * lines. Each reader returns nullopt at the first failed check instead of a partial result. The
 * encoders write the choice-line and zone formats that the readers accept. ZoneGeometry's lookups
 * scan the zone list and return null on no match; the zone reader uses them to refuse duplicates.
 */
#include "series/d/text_files.h"

#include "platform/codec.h"

#include <QRegularExpression>

namespace odra::exo_d {

std::optional<TexteSerieD> readText(QByteArrayView bytes)
{
    // Rejects a failed decode and also a file with no words.
    std::optional<TexteSerieD> text = TexteSerieD::decode(bytes);
    if (!text || text->words.isEmpty())
        return std::nullopt;
    const EnTete_D &h = text->header;
    if (h.pages < 1 || h.pages > kMaxPages || h.parts < 1 || h.parts > Mot_D::kMaxParts || h.pictures < 0 ||
        h.pictures > kMaxPictures || h.fontPoints < 4 || h.fontPoints > 40)
        return std::nullopt;
    // Slot 0 collects words with no answer mark; slots 1 to 10 are the questions.
    std::array<bool, 11> answered{};
    for (const Mot_D &word : std::as_const(text->words)) {
        if (word.part >= h.parts || word.answer > 10 || word.style > Mot_D::RightItalicLine)
            return std::nullopt;
        // The answer is bounded above by the check just before; only its upper bound is checked.
        answered[word.answer] = true;
    }
    // Every one of the ten questions must be the answer mark of at least one word.
    for (int q = 1; q <= 10; ++q) {
        if (!answered[std::size_t(q)])
            return std::nullopt;
    }
    return text;
}

QChar itemSeparator(int library) { return library == 1 ? QLatin1Char('-') : QLatin1Char('/'); }

std::optional<Choices> parseChoices(const QString &line, QChar separator)
{
    if (line.isEmpty() || !line.at(0).isDigit())
        return std::nullopt;
    Choices choices;
    // The leading digit is 1-based; "0" gives -1 and is refused below.
    choices.right = line.at(0).digitValue() - 1;
    // The separator that ends an item is not shown; the last may lack it.
    for (const QString &item : line.mid(1).split(separator)) {
        // Items are trimmed and blank pieces dropped. "2Le miel-La ruche-" gives items "Le miel"
        // and "La ruche" with right 1, and the empty piece after the trailing separator
        // disappears.
        if (!item.trimmed().isEmpty())
            choices.items.append(item.trimmed());
    }
    if (choices.right < 0 || choices.right >= choices.items.size())
        return std::nullopt;
    return choices;
}

QString encodeChoices(const Choices &choices, QChar separator)
{
    // Every item is followed by the separator, trailing one included, which parseChoices drops
    // again on reading.
    QString line = QString::number(choices.right + 1);
    for (const QString &item : choices.items)
        line += item + separator;
    return line;
}

std::optional<Questions> readQuestions(QByteArrayView bytes, int parts, int pictures, QChar separator)
{
    // Lines are split on LF and a trailing CR is cut, so CRLF and LF files read alike.
    QStringList lines = fromWin1252(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // The count is two lines per part, one skipped line, two per picture, one skipped, five per
    // question, one skipped, and two clues per question. For 7 parts and 2 pictures that is 14 + 1
    // + 4 + 1 + 50 + 1 + 20 = 91. Checking this up front keeps every later lines.at(at++) in
    // range.
    const qsizetype needed = 2 * parts + 1 + 2 * pictures + 1 + 50 + 1 + 20;
    if (lines.size() < needed)
        return std::nullopt;
    Questions q;
    int at = 0;
    // Reads `count` lines from the shared cursor and stops with false at the first line that does
    // not parse.
    auto choicesInto = [&](QList<Choices> &into, int count) {
        for (int i = 0; i < count; ++i) {
            const std::optional<Choices> c = parseChoices(lines.at(at++), separator);
            if (!c)
                return false;
            into.append(*c);
        }
        return true;
    };
    if (!choicesInto(q.partTitles, parts) || !choicesInto(q.partKeyWords, parts))
        return std::nullopt;
    // The line between blocks is skipped without its content being looked at.
    ++at;
    if (!choicesInto(q.pictureTitles, pictures) || !choicesInto(q.pictureKeyWords, pictures))
        return std::nullopt;
    ++at;
    for (Question &question : q.questions) {
        question.text = lines.at(at++).trimmed();
        int marked = 0;
        for (int r = 0; r < 4; ++r) {
            QString line = lines.at(at++).trimmed();
            // A leading "*" marks the right reformulation; the star is removed before the text is
            // stored.
            if (line.startsWith(QLatin1Char('*'))) {
                line = line.mid(1).trimmed();
                question.right = r;
                ++marked;
            }
            question.reformulations.append(line);
        }
        // Refuses an empty question, any count of stars other than one, or a reformulation left
        // empty after trimming.
        if (question.text.isEmpty() || marked != 1 || question.reformulations.contains(QString()))
            return std::nullopt;
    }
    ++at;
    for (Question &question : q.questions) {
        // Clue lines are taken as they are; empty ones are not refused.
        question.clues.append(lines.at(at++).trimmed());
        question.clues.append(lines.at(at++).trimmed());
    }
    return q;
}

// ---- Zone geometry -----------------------------------------------------------

const Zone *ZoneGeometry::part(int number) const
{
    // Returns the first matching part zone, or null when the part has none.
    for (const Zone &zone : zones) {
        if (zone.kind == Zone::Part && zone.number == number)
            return &zone;
    }
    return nullptr;
}

const Zone *ZoneGeometry::picture(int number) const
{
    // Returns the first matching picture zone, or null when there is none.
    for (const Zone &zone : zones) {
        if (zone.kind == Zone::Picture && zone.number == number)
            return &zone;
    }
    return nullptr;
}

QRect ZoneGeometry::silhouettePageRect(int page) const
{
    // Pages stand side by side. Page p starts at x = p × (page width + 6), so with a 100-pixel
    // page, page 1 starts at 106.
    return QRect(QPoint(page * (silhouettePage.width() + kSilhouettePageGap), 0), silhouettePage);
}

namespace {

QString rectText(const QRect &r) { return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

QByteArray encodeZoneGeometry(const ZoneGeometry &g)
{
    // The version line is written first; the reader refuses any other.
    QString text = QStringLiteral("ZONES_D %1\r\n").arg(ZoneGeometry::kVersion);
    text += QStringLiteral("PAGES %1 %2 %3 %4 %5\r\n")
                .arg(g.pages)
                .arg(g.silhouettePage.width())
                .arg(g.silhouettePage.height())
                .arg(g.fullPage.width())
                .arg(g.fullPage.height());
    // One line per zone: P or I, number, 1-based page, four numbers for the silhouette rectangle,
    // four for the full one, then 0 or 1 for the frame.
    for (const Zone &zone : g.zones)
        text += QStringLiteral("%1 %2 %3 %4 %5 %6\r\n")
                    .arg(zone.kind == Zone::Part ? QLatin1Char('P') : QLatin1Char('I'))
                    .arg(zone.number)
                    .arg(zone.page + 1)
                    .arg(rectText(zone.silhouette), rectText(zone.full))
                    .arg(zone.framed ? 1 : 0);
    // Latin-1 bytes, matching the fromLatin1 used by the reader.
    return text.toLatin1();
}

std::optional<ZoneGeometry> readZoneGeometry(QByteArrayView bytes, int pages, int parts, int pictures)
{
    // Splits on CRLF or LF and drops empty lines.
    const QStringList lines = QString::fromLatin1(bytes).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                               Qt::SkipEmptyParts);
    if (lines.size() < 2 || lines.at(0).trimmed() != QStringLiteral("ZONES_D %1").arg(ZoneGeometry::kVersion))
        return std::nullopt;
    // The line must have exactly count + 1 space-separated fields: a tag followed by `count`
    // integers.
    auto numbers = [](const QString &line, int count, QString &tag) -> std::optional<QList<int>> {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != count + 1)
            return std::nullopt;
        tag = fields.at(0);
        QList<int> values;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            bool ok = false;
            values.append(fields.at(i).toInt(&ok));
            if (!ok)
                return std::nullopt;
        }
        return values;
    };
    QString tag;
    const std::optional<QList<int>> head = numbers(lines.at(1), 5, tag);
    // The zone file must be for the page count the caller expects.
    if (!head || tag != QLatin1String("PAGES") || head->at(0) != pages)
        return std::nullopt;
    ZoneGeometry g;
    g.pages = pages;
    g.silhouettePage = QSize(head->at(1), head->at(2));
    g.fullPage = QSize(head->at(3), head->at(4));
    if (g.silhouettePage.isEmpty() || g.fullPage.isEmpty())
        return std::nullopt;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const std::optional<QList<int>> v = numbers(lines.at(i), 11, tag);
        if (!v || (tag != QLatin1String("P") && tag != QLatin1String("I")))
            return std::nullopt;
        Zone zone;
        zone.kind = tag == QLatin1String("P") ? Zone::Part : Zone::Picture;
        zone.number = v->at(0);
        // Pages are 1-based in the file and 0-based in memory.
        zone.page = v->at(1) - 1;
        zone.silhouette = QRect(v->at(2), v->at(3), v->at(4), v->at(5));
        zone.full = QRect(v->at(6), v->at(7), v->at(8), v->at(9));
        zone.framed = v->at(10) != 0;
        // Each zone must lie on an existing page, with non-empty rectangles. Its silhouette
        // rectangle must sit inside its page in the side-by-side frame, and its full rectangle
        // inside the full page.
        if (zone.page < 0 || zone.page >= pages || zone.silhouette.isEmpty() || zone.full.isEmpty() ||
            !g.silhouettePageRect(zone.page).contains(zone.silhouette) ||
            !QRect(QPoint(0, 0), g.fullPage).contains(zone.full))
            return std::nullopt;
        // Part numbers run from 0 to parts − 1 and picture numbers from 1 to pictures. A number
        // already present among the zones read so far is refused.
        const bool known = zone.kind == Zone::Part ? zone.number >= 0 && zone.number < parts
                                                   : zone.number >= 1 && zone.number <= pictures;
        if (!known || (zone.kind == Zone::Part ? g.part(zone.number) : g.picture(zone.number)))
            return std::nullopt;
        g.zones.append(zone);
    }
    // With numbers in range and no duplicates, this count means every part and picture has exactly
    // one zone.
    if (g.zones.size() != parts + pictures)
        return std::nullopt;
    return g;
}

} // namespace odra::exo_d
