#pragma once
// The card file f<N>.Que (Windows-1252 text, one line each): the support
// caption, 6 supports, a line not shown (the title caption), 6 titles, the
// key-word caption, 13 key words, the summary caption, 5 summaries. The last
// character of a choice is a marker, taken off before it is shown: the right
// support ends with "*", the right title and summary with "0", a right key
// word with "*"; the other supports end with "1" … "4", "0", the other titles
// and summaries with "1" … "4", the other key words with nothing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace odra::exo_f {

enum class Group { Support = 0, Title = 1, KeyWords = 2, Summary = 3 };
inline constexpr int kGroups = 4;
inline constexpr int kSupports = 6;
inline constexpr int kTitles = 6;
inline constexpr int kKeyWords = 13;
inline constexpr int kRightKeyWords = 4;
inline constexpr int kSummaries = 5;

// Choices of a radio group (support, title, summary).
int choiceCount(Group group);

struct CardContents
{
    QString supportCaption;
    QString keyWordCaption;
    QString summaryCaption;
    std::array<QString, kSupports> supports;
    std::array<QString, kTitles> titles;
    std::array<QString, kKeyWords> keyWords;
    std::array<QString, kSummaries> summaries;
    int rightSupport = 0;
    int rightTitle = 0;
    int rightSummary = 0;
    std::array<bool, kKeyWords> rightKeyWords{};

    int right(Group group) const; // radio groups
    QString choice(Group group, int index) const;
};

// nullopt when lines are missing, or a radio group has no right choice or
// more than one, or the key words have not exactly four right ones.
std::optional<CardContents> readCard(QByteArrayView bytes);
// The file, lines ended by "\r\n".
QByteArray encodeCard(const CardContents &card);

} // namespace odra::exo_f
