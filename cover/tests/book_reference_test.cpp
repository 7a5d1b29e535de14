/*
 * Unit tests for the window-free reference helpers: mode-dependent record length, labels,
 * publisher line, printed lines, series codes and the network text built from a question file.
 */
#include "cover/book_reference.h"

#include "platform/testing/widget_helpers.h"

#include <gtest/gtest.h>

namespace odra::cover
{
namespace
{

// A catalogue of `records` records whose lines name their text and rank:
// "3:0" is the line not shown of text 3, "3:1" its title, and so on.
QString catalogue(int records, int perRecord, const QString &end = QStringLiteral("\n"))
{
    // For example, catalogue(2, 2) gives "0:0\n0:1\n1:0\n1:1\n", so every field read back names
    // its record and its rank.
    QString text;
    for (int t = 0; t < records; ++t)
        for (int l = 0; l < perRecord; ++l)
            text += QStringLiteral("%1:%2").arg(t).arg(l) + end;
    return text;
}

// The catalogue's format is tested in records; here only how the mode
// chooses the record length.
TEST(BookReference, TheModeChoosesTheRecordLength)
{
    // Six five-line records. Text 3 reads the fourth record, so its title is rank 1 and its first
    // sentence rank 4.
    const BookReference withSentence = readReference(catalogue(6, 5), 3, kModeFirstSentence);
    EXPECT_EQ(withSentence.title, QStringLiteral("3:1"));
    EXPECT_EQ(withSentence.firstSentence, QStringLiteral("3:4"));
    EXPECT_TRUE(withSentence.complete);

    // With four-line records the publisher is the last rank and no first sentence is read.
    const BookReference ordinary = readReference(catalogue(6, 4), 3, kModeOrdinary);
    EXPECT_EQ(ordinary.title, QStringLiteral("3:1"));
    EXPECT_EQ(ordinary.publisher, QStringLiteral("3:3"));
    EXPECT_TRUE(ordinary.firstSentence.isEmpty());
    EXPECT_TRUE(ordinary.complete);
}

TEST(BookReference, LabelsPublisherAndPrintedLines)
{
    EXPECT_EQ(extractLabel(true), QStringLiteral("Le texte qui va suivre est extrait de\u00A0:"));
    EXPECT_EQ(extractLabel(false), QStringLiteral("Le texte précédent est extrait de\u00A0:"));
    EXPECT_EQ(publisherLine(QStringLiteral("Éditions du Marronnier")), QString(QChar(0xA9)) + QStringLiteral(" Éditions du Marronnier"));

    // Aggregate order: title, author, publisher, first sentence, complete.
    const BookReference reference{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("E"), {}, true};
    EXPECT_EQ(printLines(reference, 2), (QStringList{QStringLiteral("Titre\t\u00A0: T"), QStringLiteral("Auteur\t\u00A0: A"),
                                                     QStringLiteral("Éditeur\t\u00A0: E"), QStringLiteral("Série\t\u00A0: B")}));
    EXPECT_EQ(printLines(reference, 7).last(), QStringLiteral("Série\t\u00A0: T"));
    // Series 9 has no letter, so the series line is dropped and three lines remain.
    EXPECT_EQ(printLines(reference, 9).size(), 3);
}

TEST(BookReference, SeriesCodes)
{
    EXPECT_EQ(seriesLetter(1), 'A');
    EXPECT_EQ(seriesLetter(4), 'D');
    EXPECT_EQ(seriesLetter(7), 'T');
    EXPECT_EQ(seriesLetter(0), '\0');
    EXPECT_EQ(seriesLetter(8), '\0');
}

TEST(NetworkText, HeadingThenOneBulletPerStatementAndSentence)
{
    // Three statements whose last two characters (space and answer letter) are removed, then
    // sentences. One of them spans two lines joined by a space, and blank lines separate the
    // lists.
    const QString questions = QStringLiteral("Le loup a faim. V\r\n"
                                             "Le loup dort. F\r\n"
                                             "Le loup a dix ans. N\r\n"
                                             "\r\n"
                                             "Le loup part\r\n"
                                             "dans la forêt./\r\n"
                                             "Il revient./\r\n"
                                             "\r\n"
                                             "Il mange./\r\n");
    const QString heading =
        QStringLiteral("\r\n\r\n  ") + QString(9, QChar(0x2014)) + QStringLiteral("\r\nRÉSEAU\u00A0: \r\n");
    const QString bullet = QStringLiteral("\r\n") + QChar(0x2022) + QLatin1Char(' ');
    EXPECT_EQ(networkText(questions),
              heading + bullet + QStringLiteral("Le loup a faim.") + bullet + QStringLiteral("Le loup dort.") + bullet +
                  QStringLiteral("Le loup a dix ans.") + bullet + QStringLiteral("Le loup part dans la forêt.") +
                  bullet + QStringLiteral("Il revient.") + bullet + QStringLiteral("Il mange."));
    // An empty file still yields the heading and no bullets.
    EXPECT_EQ(networkText(QString()), heading);
}

} // namespace
} // namespace odra::cover
