#include "tools/atelier/readability.h"
#include "tools/atelier/atelier.h"
#include "tools/atelier/series_t_source.h"

#include <gtest/gtest.h>

#include <QMap>

namespace odra::atelier {
namespace {

QList<Mot_T> words(const QStringList &lines)
{
    QList<std::pair<int, QString>> numbered;
    for (const QString &line : lines)
        numbered.append({int(numbered.size()) + 1, line});
    Diagnostics diagnostics;
    const QList<Mot_T> result = compileTextPart(QStringLiteral("essai.texte"), numbered, diagnostics);
    EXPECT_TRUE(diagnostics.isEmpty());
    return result;
}

TEST(Readability, CountsWordsSentencesAndLongWordsTheFrenchWay)
{
    // A title, then sentences closed by a full stop, a question mark in
    // French spacing and a full stop after a quotation that does not end
    // its sentence. Long: "Aujourd'hui" (10 letters) and "extraordinaire"
    // behind its "l'"; "canapé", "chaton" and "joue-t-il" are short.
    const Readability r = measureReadability(words({
        QStringLiteral("@titre Le chat"),
        QStringLiteral("Le chat dort sur le canapé. Aujourd'hui, l'extraordinaire"),
        QStringLiteral("chaton joue-t-il ? « Non... », répond maman."),
    }));
    EXPECT_EQ(r.words, 15);
    EXPECT_EQ(r.sentences, 4);
    EXPECT_EQ(r.longWords, 2);
    EXPECT_NEAR(r.lix(), 15.0 / 4 + 100.0 * 2 / 15, 1e-9); // 17.08
    EXPECT_EQ(readabilityBand(r.lix()), QStringLiteral("très facile"));

    // A paragraph without a final stop still ends its sentence.
    const Readability open = measureReadability(words({QStringLiteral("Une phrase sans point"), QString(),
                                                       QStringLiteral("Puis une autre.")}));
    EXPECT_EQ(open.sentences, 2);
    EXPECT_EQ(measureReadability({}).lix(), 0.0);
}

TEST(Readability, TheTableGoesBetweenTheMarkersOfTheGuide)
{
    const QList<TextReadability> texts{
        {1, 0, QStringLiteral("La clé"), {100, 10, 20}},
        {2, 0, QStringLiteral("Le café | du port"), {300, 15, 120}},
        {2, 1, QStringLiteral("La montre"), {400, 16, 160}},
    };
    const QString table = readabilityTable(texts);
    // Text by text, youth beside adult; a text one library lacks is a dash.
    EXPECT_TRUE(table.contains(QStringLiteral(
        "| t0 | La clé | 100 | 10,0 | **30,0** (facile) | Le café / du port | 300 | 20,0 | **60,0** (très difficile) |\n")));
    EXPECT_TRUE(table.contains(QStringLiteral("| t1 | — | | | | La montre | 400 | 25,0 | **65,0** (très difficile) |\n")));

    const QString guide = QStringLiteral("avant\n%1\nvieille table\n%2\naprès\n")
                              .arg(QString::fromUtf8(kTableStart), QString::fromUtf8(kTableEnd));
    const QString updated = withReadabilityTable(guide, table);
    EXPECT_TRUE(updated.startsWith(QStringLiteral("avant\n") + QString::fromUtf8(kTableStart)));
    EXPECT_TRUE(updated.endsWith(QString::fromUtf8(kTableEnd) + QStringLiteral("\naprès\n")));
    EXPECT_TRUE(updated.contains(table));
    EXPECT_FALSE(updated.contains(QStringLiteral("vieille table")));
    // Run twice, the same document.
    EXPECT_EQ(withReadabilityTable(updated, table), updated);
    EXPECT_TRUE(withReadabilityTable(QStringLiteral("sans repères\n"), table).isEmpty());
}

// The reading-speed texts follow the training plans: each library reads
// harder from t0 to t14, and the children's text of a plan reads easier
// than the adults' text of the same plan.
TEST(Readability, TheBundledLibrariesClimbALadder)
{
    const Compilation result = compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    ASSERT_TRUE(result.ok());
    QMap<int, double> lix[3];
    for (const TextReadability &text : result.readability)
        lix[text.library][text.text] = text.figures.lix();
    for (int library : {1, 2}) {
        ASSERT_EQ(lix[library].size(), 15) << "library " << library;
        for (int n = 1; n < 15; ++n)
            EXPECT_GT(lix[library][n], lix[library][n - 1]) << "library " << library << ", t" << n;
    }
    for (int n = 0; n < 15; ++n)
        EXPECT_LT(lix[1][n], lix[2][n]) << "t" << n;
}


} // namespace
} // namespace odra::atelier
