// Every adult activity window: Enter goes on with the answer given, and
// "&Quitter" asks first ("Non" stays, "Oui" closes with -5). The résumé
// markers answer a click like their sentences.

#include "series/t_adulte/window/activity_dialogs.h"

#include "adult_fixture.h"
#include "platform/testing/leaving_exercise.h"
#include "platform/testing/widget_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace odra {
namespace {

using namespace adult;
using testing::child;
using testing::runModal;

// Builds a block directly, without reading a file: distinct words, with the first kTrueKeyWords
// places as key words.
KeyWordBlock keyWords()
{
    KeyWordBlock block;
    for (int p = 0; p < kKeyWordPlaces; ++p) {
        block.words[std::size_t(p)] = QStringLiteral("mot %1").arg(p);
        block.isKey[std::size_t(p)] = p < kTrueKeyWords;
    }
    return block;
}

// The sentences are long enough to wrap in a narrow window. The true one is at place 2.
ContinuationBlock continuation()
{
    ContinuationBlock block;
    for (int p = 0; p < kContinuationSentences; ++p)
        block.sentences.append(QStringLiteral("Suite possible numéro %1, assez longue pour passer sur deux lignes "
                                              "quand la fenêtre est étroite.")
                                   .arg(p));
    block.truePlace = 2;
    return block;
}

// Summary 1 is the faithful one. justified keeps its default, so with no reaction ticked every
// reaction counts as judged right, which gives the full reaction points in the expected score.
SummaryBlock summaries()
{
    SummaryBlock block;
    for (int i = 0; i < kSummaries; ++i)
        block.summaries[std::size_t(i)] = QStringLiteral("Résumé %1 du texte.").arg(i + 1);
    for (int i = 0; i < kReactions; ++i)
        block.reactions[std::size_t(i)] = QStringLiteral("Réaction %1 au texte.").arg(i + 1);
    block.rightSummary = 1;
    return block;
}

LayoutBlock layout()
{
    LayoutBlock block;
    for (int p = 0; p < kPanels; ++p)
        block.panels[std::size_t(p)] = QStringLiteral("Tableau de texte %1").arg(p + 1);
    // View order as stored 0-based by readLayout: view 1 shows panel 3.
    block.panelOfView = {1, 3, 0, 4};
    return block;
}

// One activity window: how it is made, how it is answered, what it scores.
struct Activity
{
    const char *name;
    // The flag picks the vous texts when true and the tu texts when false.
    std::function<std::unique_ptr<AdultActivityDialog>(bool formal)> make;
    std::function<void(AdultActivityDialog &)> answer;
    int goOn; // object name of the button Enter presses
    // What the modal run must return after answer and Enter: the full score of each activity, and
    // 1 for the key-words answer.
    int score;
};

QList<Activity> activities()
{
    return {
        {"mots-clés",
         [](bool formal) { return std::make_unique<KeyWordsDialog>(keyWords(), Run::First, formal, false); },
         [](AdultActivityDialog &d) { child<QCheckBox>(d, 1220)->setChecked(true); }, 1, 1},
        {"suite du texte", [](bool formal) { return std::make_unique<ContinuationDialog>(continuation(), formal, false); },
         [](AdultActivityDialog &d) {
             child<QCheckBox>(d, 31212)->setChecked(true);
             child<QRadioButton>(d, 7504)->click();
         },
         14898, kContinuationScore},
        {"résumés et réactions", [](bool formal) { return std::make_unique<SummariesDialog>(summaries(), formal, false); },
         [](AdultActivityDialog &d) { static_cast<SummariesDialog &>(d).select(1); }, 14900,
         kSummaryPoints + kReactions * kReactionPoints},
        {"mise en page", [](bool formal) { return std::make_unique<LayoutViewsDialog>(layout(), 1, formal, false); },
         [](AdultActivityDialog &d) {
             child<QCheckBox>(d, 31212)->setChecked(true);
             child<QRadioButton>(d, 25074)->click();
         },
         14905, kPanelPoints},
    };
}

class ActivityKeysTest : public testing::AdultHousehold
{
};

// For every activity and both forms of address, a window that is answered and confirmed with Enter
// returns its score. A fresh window returns -5 once the quit prompt has been refused and then
// accepted.
TEST_F(ActivityKeysTest, EnterGoesOnAndQuittingAsksFirst)
{
    for (const Activity &activity : activities()) {
        for (const bool formal : {false, true}) {
            SCOPED_TRACE(std::string(activity.name) + (formal ? " vous" : " tu"));
            const std::unique_ptr<AdultActivityDialog> answered = activity.make(formal);
            EXPECT_EQ(runModal(*answered, [&] {
                          activity.answer(*answered);
                          testing::pressEnter(*answered, child<QPushButton>(*answered, activity.goOn));
                      }),
                      activity.score);
            const std::unique_ptr<AdultActivityDialog> left = activity.make(formal);
            // A second window is made because the first has already ended its modal run.
            EXPECT_EQ(runModal(*left, [&] { testing::quitAfterNoThenYes(*left, prompts, formal); }), -5);
        }
    }
}

TEST_F(ActivityKeysTest, AMarkerAnswersAClickLikeItsSentence)
{
    // The marker labels follow the sentence labels: 25155 + i for summary i, then the reactions
    // after kSummaries.
    SummariesDialog dialog(summaries(), true, false);
    runModal(dialog, [&] {
        QTest::mouseClick(child<QLabel>(dialog, 25155 + 2), Qt::LeftButton); // "Rés. 3"
        EXPECT_EQ(dialog.chosenSummary(), 2);
        // Clicking a reaction marker toggles that reaction, not the chosen summary.
        QTest::mouseClick(child<QLabel>(dialog, 25155 + kSummaries), Qt::LeftButton); // "Réac. 1"
        EXPECT_TRUE(dialog.reactions()[0]);
        // Space on a sentence that has the focus picks it too.
        QWidget *second = child<QLabel>(dialog, 25141);
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Space);
        EXPECT_EQ(dialog.chosenSummary(), 1);
    });
}

} // namespace
} // namespace odra
