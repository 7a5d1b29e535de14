/*
 * Checks instructionWords without any window: every series in both forms and both modes, the
 * replay wording, the Series T library switch and the fallback for an index outside the table. The
 * form-of-address check runs over each returned text, so a new InstructionWords field must be
 * added to allTexts to be covered.
 */
#include "outside/consignes/instruction_words.h"
#include "platform/testing/form_of_address.h"

#include <QSet>

#include <gtest/gtest.h>

namespace odra::consignes {
namespace {


// Includes lead, which is empty outside a replay.
QStringList allTexts(const InstructionWords &w)
{
    return {w.caption, w.title, w.subtitle, w.lead, w.steps, w.duration, w.atTheEnd};
}

TEST(InstructionWords, EverySeriesInBothFormsAndBothModes)
{
    const QString letters = QStringLiteral("ABCDEFT");
    QSet<QString> steps;
    // 7 is the number of table entries; library 1 keeps Series T on its youth words.
    for (int series = 0; series < 7; ++series) {
        for (bool history : {false, true}) {
            for (bool formal : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1 history %2 formal %3")
                                 .arg(letters[series]).arg(history).arg(formal).toStdString());
                const InstructionWords w = instructionWords(series, formal, history, 1);
                EXPECT_EQ(w.title, QStringLiteral("Série ") + letters[series]);
                EXPECT_TRUE(w.caption.endsWith(w.title)) << w.caption.toStdString();
                EXPECT_TRUE(w.duration.startsWith(QStringLiteral("Durée\u00A0: ")));
                EXPECT_FALSE(w.subtitle.isEmpty());
                // Lower bounds on length: ordinary steps must exceed 250 characters and replay
                // steps 80.
                EXPECT_GT(w.steps.size(), history ? 80 : 250);
                EXPECT_FALSE(w.atTheEnd.isEmpty());
                // lead is filled exactly in replay mode.
                EXPECT_EQ(w.lead.isEmpty(), !history);
                for (const QString &text : allTexts(w))
                    testing::expectAddressedAs(text, formal);
                steps.insert(w.steps);
            }
        }
    }
    // No series borrows another's words, nor a form the other's.
    EXPECT_EQ(steps.size(), 7 * 2 * 2);
}

TEST(InstructionWords, HistorySaysTheSameExerciseIsReplayedAndCompared)
{
    for (bool formal : {true, false}) {
        const InstructionWords w = instructionWords(1, formal, true, 1);
        EXPECT_TRUE(w.caption.startsWith(QStringLiteral("Historique")));
        EXPECT_TRUE(w.lead.contains(QStringLiteral("mêmes conditions")));
        EXPECT_TRUE(w.lead.contains(QStringLiteral("comparer")));
        EXPECT_TRUE(w.lead.contains(formal ? QStringLiteral("vos premières réponses")
                                           : QStringLiteral("tes premières réponses")));
        EXPECT_TRUE(w.atTheEnd.contains(QStringLiteral("ne bouge pas")));
    }
    EXPECT_TRUE(instructionWords(1, true, false, 1).caption.startsWith(QStringLiteral("Consignes")));
}

// Only library 2 switches Series T; the title stays "Série T" either way.
TEST(InstructionWords, SeriesTFollowsTheLibraryAndOddIndexesStayPlain)
{
    const InstructionWords youth = instructionWords(6, true, false, 1);
    const InstructionWords adult = instructionWords(6, true, false, 2);
    EXPECT_EQ(adult.title, youth.title);
    EXPECT_NE(adult.steps, youth.steps);
    EXPECT_TRUE(adult.steps.contains(QStringLiteral("mots-clés")));
    EXPECT_TRUE(youth.steps.contains(QStringLiteral("six questions")));
    // A learner the roster does not know reads the youth words.
    EXPECT_EQ(instructionWords(6, true, false, -1).steps, youth.steps);
    // The library only matters to Series T.
    EXPECT_EQ(instructionWords(1, false, false, 2).steps, instructionWords(1, false, false, 1).steps);

    // -1 and 7 lie just outside the table on each side, and 99 far beyond it; all three take the
    // fallback entry.
    for (int series : {-1, 7, 99}) {
        const InstructionWords w = instructionWords(series, false, false, 1);
        EXPECT_EQ(w.title, QStringLiteral("Exercice"));
        EXPECT_FALSE(w.steps.isEmpty());
        // The familiar pick of the fallback must not contain formal wording.
        EXPECT_FALSE(w.steps.contains(testing::formalWords()));
    }
}

} // namespace
} // namespace odra::consignes
