// The adult source format of the atelier, read back the way the series reads
// its question file.

#include "adult_fixture.h"
#include "records/series_t.h"
#include "series/t_adulte/activities.h"
#include "tools/atelier/atelier.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace odra {
namespace {

using namespace adult;

atelier::Book adultBook(int text)
{
    atelier::Book book;
    book.file = QStringLiteral("t0.livre");
    book.library = 2;
    book.series = 'T';
    book.text = text;
    book.title = QStringLiteral("Le marché\\r\\ndu samedi");
    book.firstSentence = QString::fromUtf8(testing::kAdultFirstSentence);
    return book;
}

std::optional<atelier::SeriesTText> compile(const QByteArray &source, atelier::Diagnostics &diagnostics)
{
    return atelier::compileAdultSeriesTText(QStringLiteral("t0.texte"), source, {adultBook(0)}, diagnostics);
}

TEST(AdultAtelier, TheSourceCompilesToTheBlocksTheSeriesReads)
{
    atelier::Diagnostics diagnostics;
    const std::optional<atelier::SeriesTText> text = compile(QByteArray(testing::kAdultSource), diagnostics);
    ASSERT_TRUE(text) << diagnostics.first().text().toStdString();
    EXPECT_TRUE(atelier::isAdultSeriesTSource(QByteArray(testing::kAdultSource)));
    EXPECT_EQ(text->library, 2);

    // The words file: the youth layout, its header values in place.
    const std::optional<TexteSerieT> tul = TexteSerieT::decode(text->tul);
    ASSERT_TRUE(tul);
    EXPECT_EQ(text->tul.size(), 204 + 35 * tul->words.size());
    EXPECT_EQ(tul->version.textValue(), 4);
    EXPECT_EQ(tul->version.referenceScore(), 60.0);
    EXPECT_EQ(tul->header.layout, EnTete_T::Justified);
    EXPECT_EQ(tul->header.title, QStringLiteral("Le marché du samedi"));
    EXPECT_EQ(tul->words.first().style, Mot_T::Title);

    // The question file, line by line.
    const QList<QByteArray> lines = text->que.split('\n');
    EXPECT_EQ(lines[0], "march\xE9*\r");
    EXPECT_EQ(lines[1], "gare\r");
    EXPECT_EQ(lines[15], "\r");    // end of the first key-words list
    EXPECT_EQ(lines[16], lines[0]); // the list again, for the second run
    EXPECT_EQ(lines[31], "\r");
    EXPECT_EQ(lines[32], "Une r\xE9union publique aura lieu \xE0 la mairie le mois prochain./\r");
    // A résumé written over two lines is one line of the file, its mark kept.
    EXPECT_TRUE(text->que.contains("Le march\xE9 du samedi fait vivre le village, et son d\xE9placement pr\xE8s de la "
                                   "gare inqui\xE8te les habitants.*/\r\n"));
    // The document: its kind and the panel of each view (bandeau, titre,
    // chapeau, mots-clés) as written, then its five panels.
    EXPECT_TRUE(text->que.contains("presse 3 1 5 4\r\nLe march\xE9 du samedi/\r\nRecette du g\xE2teau aux noix/\r\n"));
    EXPECT_TRUE(text->que.endsWith("/\r\n\r\n"));

    // Read back block after block, as the windows hand the position on.
    const AdultQuestionFile file(text->que);
    QString error;
    const std::optional<KeyWordBlock> first = readKeyWords(file, 0, 4, error);
    ASSERT_TRUE(first) << error.toStdString();
    const std::optional<KeyWordBlock> second = readKeyWords(file, first->next, 0, error);
    ASSERT_TRUE(second) << error.toStdString();
    const std::optional<ContinuationBlock> next = readContinuation(file, second->next, 2, error);
    ASSERT_TRUE(next) << error.toStdString();
    EXPECT_EQ(next->sentences[2], QStringLiteral("Une réunion publique aura lieu à la mairie le mois prochain."));
    const std::optional<LabelledBlock> labelled = readLabelled(file, next->next, error);
    ASSERT_TRUE(labelled) << error.toStdString();
    const std::optional<SummaryBlock> summaries = readSummaries(file, labelled->next, error);
    ASSERT_TRUE(summaries) << error.toStdString();
    EXPECT_EQ(summaries->rightSummary, 1);
    EXPECT_EQ(summaries->justified, (std::array<bool, 6>{true, false, true, false, true, false}));
    const std::optional<LayoutBlock> layout = readLayout(file, summaries->next, error);
    ASSERT_TRUE(layout) << error.toStdString();
    EXPECT_EQ(layout->kind, DocumentKind::Press);
    EXPECT_EQ(layout->panels[layout->panelOfView[1]], QStringLiteral("Le marché du samedi"));
    EXPECT_EQ(layout->next, text->que.size());

    // The words of the activities of the second phase.
    EXPECT_GT(tul->version.wordCount(), 150.0);
}

// The text sets French spacing round signs typed against their word; the
// book's first sentence stays as typed, and still opens the text.
TEST(AdultAtelier, TheFirstSentenceMatchesWhateverItsSpacing)
{
    const QByteArray typed = "Chaque samedi... la place s'emplit de «voix»!";
    QByteArray source(testing::kAdultSource);
    source.replace(testing::kAdultFirstSentence, typed);
    atelier::Book book = adultBook(0);
    book.firstSentence = QString::fromUtf8(typed);
    atelier::Diagnostics diagnostics;
    EXPECT_TRUE(atelier::compileAdultSeriesTText(QStringLiteral("t0.texte"), source, {book}, diagnostics))
        << diagnostics.value(0).text().toStdString();
}

TEST(AdultAtelier, MistakesAreToldInFrenchWithTheirLine)
{
    struct Case
    {
        const char *from;
        const char *to;
        const char *message;
        int line;
    };
    const Case cases[] = {
        {"marché *\n", "marché\n", "dont 7 marqués", 16},
        {"genre : presse", "genre : roman", "«\u00A0genre\u00A0: presse\u00A0»", 62},
        {"- intrus : Recette", "- bandeau : Recette", "a déjà son tableau", 65},
        {"Chaque samedi, la place", "Le samedi, la place", "première phrase de son livre", 8},
        {"mois prochain.\n", "mois prochain./\n", "ne peut pas finir par «\u00A0/\u00A0»", 34},
        {"score de référence : 60", "score de référence : 120", "de 1 à 100", 6},
        {"score de référence : 60", "score de référence : 60,5", "nombre entier", 6},
        {"mois prochain.\n", "mois → prochain.\n", "«\u00A0→\u00A0»", 34},
        {"@suite\n", "@la suite\n", "partie inconnue", 33},
    };
    for (const Case &c : cases) {
        QByteArray source(testing::kAdultSource);
        ASSERT_TRUE(source.contains(c.from)) << c.from;
        source.replace(c.from, c.to);
        atelier::Diagnostics diagnostics;
        EXPECT_FALSE(compile(source, diagnostics)) << c.from;
        ASSERT_FALSE(diagnostics.isEmpty()) << c.from;
        const atelier::Diagnostic &d = diagnostics.first();
        EXPECT_TRUE(d.message.contains(QString::fromUtf8(c.message))) << d.text().toStdString();
        EXPECT_EQ(d.line, c.line) << d.text().toStdString();
    }
    // A youth source is left to the youth compiler.
    EXPECT_FALSE(atelier::isAdultSeriesTSource("bibliothèque : jeunesse\nsérie : T\n"));
}

} // namespace
} // namespace odra

namespace odra {
namespace {

using namespace adult;

// The adult texts of the collection, one per plan of the training: of the
// right length and longer from one plan to the next, beginning with their
// catalogue's first sentence, every block complete.
TEST(AdultAtelier, TheBundledTextsCompileWithinTheirLength)
{
    constexpr int kPlans = 15;
    const atelier::Compilation result = atelier::compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    QSet<int> kinds;
    qsizetype previousWords = 0;
    for (int n = 0; n < kPlans; ++n) {
        SCOPED_TRACE(n);
        const QString base = QStringLiteral("adulte/serie_t/t%1").arg(n);
        const std::optional<TexteSerieT> tul = TexteSerieT::decode(result.tree.files().value(base + ".tul"));
        ASSERT_TRUE(tul);
        EXPECT_GE(tul->words.size(), 700);
        EXPECT_LE(tul->words.size(), 1500);
        EXPECT_GT(tul->words.size(), previousWords);
        previousWords = tul->words.size();
        EXPECT_GT(tul->version.referenceScore(), 0.0);
        EXPECT_LE(tul->version.referenceScore(), 100.0);

        const AdultQuestionFile file(result.tree.files().value(base + ".Que"));
        QString error;
        const auto first = readKeyWords(file, 0, n % 5, error);
        ASSERT_TRUE(first) << error.toStdString();
        const auto second = readKeyWords(file, first->next, 0, error);
        ASSERT_TRUE(second) << error.toStdString();
        const auto next = readContinuation(file, second->next, 0, error);
        ASSERT_TRUE(next) << error.toStdString();
        const auto labelled = readLabelled(file, next->next, error);
        ASSERT_TRUE(labelled) << error.toStdString();
        const auto summaries = readSummaries(file, labelled->next, error);
        ASSERT_TRUE(summaries) << error.toStdString();
        const auto layout = readLayout(file, summaries->next, error);
        ASSERT_TRUE(layout) << error.toStdString();
        kinds.insert(int(layout->kind));
    }
    EXPECT_EQ(kinds.size(), 3); // press, review and book all met
    // Five-line records: the first sentence is the fifth line of each.
    const QStringList catalogue = fromWin1252(result.tree.files().value("adulte/couv/serie_t/refer_t.txt"))
                                      .split(QLatin1Char('\n'));
    EXPECT_GE(catalogue.size(), kPlans * 5);
    EXPECT_EQ(catalogue.value(3 * 5), QStringLiteral("t3"));
    EXPECT_EQ(catalogue.value(3 * 5 + 4), QStringLiteral("Nul besoin d'un jardin pour récolter ses propres tomates."));
}

} // namespace
} // namespace odra

namespace odra {
namespace {

TEST(AdultAtelier, TheGuideExampleCompiles)
{
    QFile guide(QStringLiteral(ODRA_SOURCE_DIR "/docs/atelier.md"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    static const QRegularExpression block(QStringLiteral("```texte adulte\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QString example = block.match(QString::fromUtf8(guide.readAll())).captured(1);
    ASSERT_FALSE(example.isEmpty());
    atelier::Diagnostics diagnostics;
    EXPECT_TRUE(atelier::compileAdultSeriesTText(QStringLiteral("t5.texte"), example.toUtf8(), {adultBook(5)},
                                                 diagnostics))
        << diagnostics.value(0).text().toStdString();
}

} // namespace
} // namespace odra
