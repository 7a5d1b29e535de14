#pragma once
// A small card: the right support is the third, the right title the first,
// the right summary the fifth (the last), the right key words 0, 4, 7 and 9.

#include "series/f/card_file.h"

namespace odra::exo_f::testing {

inline CardContents smallCard()
{
    CardContents c;
    c.supportCaption = QStringLiteral("Support");
    c.keyWordCaption = QStringLiteral("Mots-Clés");
    c.summaryCaption = QStringLiteral("Résumé");
    for (int i = 0; i < kSupports; ++i)
        c.supports[std::size_t(i)] = QStringLiteral("support %1").arg(i);
    for (int i = 0; i < kTitles; ++i)
        c.titles[std::size_t(i)] = QStringLiteral("titre %1").arg(i);
    for (int i = 0; i < kKeyWords; ++i)
        c.keyWords[std::size_t(i)] = QStringLiteral("mot %1").arg(i);
    for (int i = 0; i < kSummaries; ++i)
        c.summaries[std::size_t(i)] = QStringLiteral("Un résumé, le %1.").arg(i);
    c.rightSupport = 2;
    c.rightTitle = 0;
    c.rightSummary = 4;
    for (int j : {0, 4, 7, 9})
        c.rightKeyWords[std::size_t(j)] = true;
    return c;
}

inline constexpr int kRightKeyWordList[] = {0, 4, 7, 9};

} // namespace odra::exo_f::testing
