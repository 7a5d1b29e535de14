/*
 * Reads and writes the card file described in the header. readCard decodes Windows-1252, walks the
 * lines in their fixed order and strips the marker from each choice, noting which choice was
 * marked right. encodeCard writes the same order back with fresh markers and CRLF endings.
 * choiceCount, right and choice give Card and the dialogs the same access to all four groups.
 */
#include "series/f/card_file.h"

#include "platform/codec.h"
#include "series/f/f_texts.h"

namespace odra::exo_f {

namespace {

// Markers of the wrong choices; they carry no meaning and are only removed.
constexpr char kSupportOthers[] = {'1', '2', '3', '4', '0'};
constexpr char kOthers[] = {'1', '2', '3', '4'};

// A radio group's lines: markers off, the index of the right one.
template <std::size_t N>
bool readRadio(const QStringList &lines, qsizetype first, QChar rightMarker, std::array<QString, N> &into, int &right)
{
    // The last character of each line is always removed, whether it is a marker or not. An empty
    // line fails before that, and the group needs exactly one right marker.
    int rights = 0;
    for (std::size_t i = 0; i < N; ++i) {
        QString line = lines.at(first + qsizetype(i));
        if (line.isEmpty())
            return false;
        if (line.back() == rightMarker) {
            right = int(i);
            ++rights;
        }
        line.chop(1);
        into[i] = line.trimmed();
    }
    return rights == 1;
}

template <std::size_t N, std::size_t M>
void writeRadio(QString &out, const std::array<QString, N> &choices, int right, QChar rightMarker,
                const char (&others)[M])
{
    std::size_t other = 0;
    for (std::size_t i = 0; i < N; ++i) {
        out += choices[i];
        // Wrong choices take the markers in turn, wrapping round: six titles with the right one
        // first get "0", "1", "2", "3", "4", "1".
        out += int(i) == right ? rightMarker : QChar::fromLatin1(others[other++ % M]);
        out += QStringLiteral("\r\n");
    }
}

} // namespace

int choiceCount(Group group)
{
    switch (group) {
    case Group::Support: return kSupports;
    case Group::Title: return kTitles;
    case Group::KeyWords: return kKeyWords;
    case Group::Summary: return kSummaries;
    }
    return 0;
}

int CardContents::right(Group group) const
{
    switch (group) {
    case Group::Support: return rightSupport;
    case Group::Title: return rightTitle;
    case Group::Summary: return rightSummary;
    // Key words have several right answers, which are kept in rightKeyWords instead.
    case Group::KeyWords: break;
    }
    return -1;
}

QString CardContents::choice(Group group, int index) const
{
    switch (group) {
    // std::array::at throws std::out_of_range on an index outside the group.
    case Group::Support: return supports.at(std::size_t(index));
    case Group::Title: return titles.at(std::size_t(index));
    case Group::KeyWords: return keyWords.at(std::size_t(index));
    case Group::Summary: return summaries.at(std::size_t(index));
    }
    return {};
}

std::optional<CardContents> readCard(QByteArrayView bytes)
{
    // Splitting on "\n" and dropping a trailing "\r" accepts both LF and CRLF files. Lines past
    // the 34th are ignored.
    QStringList lines = fromWin1252(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    constexpr qsizetype kLines = 1 + kSupports + 1 + kTitles + 1 + kKeyWords + 1 + kSummaries; // 34
    if (lines.size() < kLines)
        return std::nullopt;
    CardContents card;
    qsizetype at = 0;
    card.supportCaption = lines.at(at++).trimmed();
    if (!readRadio(lines, at, QLatin1Char('*'), card.supports, card.rightSupport))
        return std::nullopt;
    // This skips the supports and the title caption line, which is never read.
    at += kSupports + 1; // the title caption is the dialog's own
    if (!readRadio(lines, at, QLatin1Char('0'), card.titles, card.rightTitle))
        return std::nullopt;
    at += kTitles;
    card.keyWordCaption = lines.at(at++).trimmed();
    int rights = 0;
    for (std::size_t j = 0; j < kKeyWords; ++j) {
        // The line is trimmed before the test, so spaces after the "*" do not hide it. A key word
        // that is empty once the marker is gone rejects the file.
        QString line = lines.at(at++).trimmed();
        if (line.endsWith(QLatin1Char('*'))) {
            card.rightKeyWords[j] = true;
            ++rights;
            line.chop(1);
        }
        card.keyWords[j] = line.trimmed();
        if (card.keyWords[j].isEmpty())
            return std::nullopt;
    }
    if (rights != kRightKeyWords)
        return std::nullopt;
    card.summaryCaption = lines.at(at++).trimmed();
    if (!readRadio(lines, at, QLatin1Char('0'), card.summaries, card.rightSummary))
        return std::nullopt;
    return card;
}

QByteArray encodeCard(const CardContents &card)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out = card.supportCaption + crlf;
    writeRadio(out, card.supports, card.rightSupport, QLatin1Char('*'), kSupportOthers);
    // The title caption is written from the program's own text, since readCard never keeps it.
    out += texts::kSeriesFTitleCaption.toString() + crlf;
    writeRadio(out, card.titles, card.rightTitle, QLatin1Char('0'), kOthers);
    out += card.keyWordCaption + crlf;
    for (std::size_t j = 0; j < kKeyWords; ++j)
        out += card.keyWords[j] + (card.rightKeyWords[j] ? QStringLiteral("*") : QString()) + crlf;
    out += card.summaryCaption + crlf;
    writeRadio(out, card.summaries, card.rightSummary, QLatin1Char('0'), kOthers);
    return toWin1252(out);
}

} // namespace odra::exo_f
