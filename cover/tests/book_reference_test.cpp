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
    QString text;
    for (int t = 0; t < records; ++t)
        for (int l = 0; l < perRecord; ++l)
            text += QStringLiteral("%1:%2").arg(t).arg(l) + end;
    return text;
}

struct RecordCase {
    int text;
    long mode;
};

class RecordTest : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(RecordTest, ReadsTheLinesOfItsOwnRecord)
{
    const auto [text, mode] = GetParam();
    const BookReference reference = readReference(catalogue(6, linesPerRecord(mode)), text, mode);
    const QString n = QString::number(text);
    EXPECT_EQ(reference.title, n + QStringLiteral(":1"));
    EXPECT_EQ(reference.author, n + QStringLiteral(":2"));
    EXPECT_EQ(reference.publisher, n + QStringLiteral(":3"));
    EXPECT_EQ(reference.firstSentence, mode == kModeFirstSentence ? n + QStringLiteral(":4") : QString());
    EXPECT_TRUE(reference.complete);
}

INSTANTIATE_TEST_SUITE_P(TextsAndModes, RecordTest,
                         ::testing::Values(RecordCase{0, kModeOrdinary}, RecordCase{3, kModeOrdinary},
                                           RecordCase{0, kModeFirstSentence}, RecordCase{3, kModeFirstSentence}));

TEST(BookReference, CarriageReturnsBeforeLineFeedsAreDropped)
{
    const BookReference reference = readReference(catalogue(2, 4, QStringLiteral("\r\n")), 1, kModeOrdinary);
    EXPECT_EQ(reference.title, QStringLiteral("1:1"));
    EXPECT_EQ(reference.publisher, QStringLiteral("1:3"));
}

TEST(BookReference, ACatalogueEndingInsideTheRecordGivesWhatItHasAndSaysSo)
{
    // Text 1 of a five-line catalogue read with four-line records, and texts
    // past the end: no crash, empty fields, incomplete.
    const QString text = QStringLiteral("b0.dib\nTitre\nAuteur\nÉditeur\nb1.dib\nSeul titre");
    const BookReference partial = readReference(text, 1, kModeOrdinary);
    EXPECT_EQ(partial.title, QStringLiteral("Seul titre"));
    EXPECT_TRUE(partial.author.isEmpty());
    EXPECT_FALSE(partial.complete);
    EXPECT_FALSE(readReference(text, 7, kModeFirstSentence).complete);
    EXPECT_FALSE(readReference(text, -1, kModeOrdinary).complete);
    EXPECT_FALSE(readReference(QString(), 0, kModeOrdinary).complete);
    // A last line without its line feed still completes the record.
    EXPECT_TRUE(readReference(text.left(text.indexOf(QStringLiteral("\nb1"))), 0, kModeOrdinary).complete);
}

TEST(BookReference, TypedLineBreaksBecomeLineBreaksThreeAtMost)
{
    const QString file = QStringLiteral("x\nLe Jardin\\r\\nsecret\nA\\r\\nB\\r\\nC\\r\\nD\\r\\nE\nÉd.\n");
    const BookReference reference = readReference(file, 0, kModeOrdinary);
    EXPECT_EQ(reference.title, QStringLiteral("Le Jardin\nsecret"));
    EXPECT_EQ(reference.author, QStringLiteral("A\nB\nC\nD\\r\\nE"));
    EXPECT_EQ(expandTypedBreaks(QStringLiteral("\\r\\n\\r\\n")), QStringLiteral("\n\n"));
    EXPECT_EQ(expandTypedBreaks(QStringLiteral("a\\rb\\n")), QStringLiteral("a\\rb\\n"));
}

TEST(BookReference, LabelsPublisherAndPrintedLines)
{
    EXPECT_EQ(extractLabel(true), QStringLiteral("Le texte qui va suivre est extrait de :"));
    EXPECT_EQ(extractLabel(false), QStringLiteral("Le texte précédent est extrait de :"));
    EXPECT_EQ(publisherLine(QStringLiteral("Éditions du Marronnier")), QString(QChar(0xA9)) + QStringLiteral(" Éditions du Marronnier"));

    const BookReference reference{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("E"), {}, true};
    EXPECT_EQ(printLines(reference, 2), (QStringList{QStringLiteral("Titre\t: T"), QStringLiteral("Auteur\t: A"),
                                                     QStringLiteral("Éditeur\t: E"), QStringLiteral("Série\t: B")}));
    EXPECT_EQ(printLines(reference, 7).last(), QStringLiteral("Série\t: T"));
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
        QStringLiteral("\r\n\r\n  ") + QString(9, QChar(0x2014)) + QStringLiteral("\r\nRÉSEAU : \r\n");
    const QString bullet = QStringLiteral("\r\n") + QChar(0x2022) + QLatin1Char(' ');
    EXPECT_EQ(networkText(questions),
              heading + bullet + QStringLiteral("Le loup a faim.") + bullet + QStringLiteral("Le loup dort.") + bullet +
                  QStringLiteral("Le loup a dix ans.") + bullet + QStringLiteral("Le loup part dans la forêt.") +
                  bullet + QStringLiteral("Il revient.") + bullet + QStringLiteral("Il mange."));
    EXPECT_EQ(networkText(QString()), heading);
}

} // namespace
} // namespace odra::cover
