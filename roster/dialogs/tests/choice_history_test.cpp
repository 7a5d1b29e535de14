// The choice of a series to replay: which buttons the learner's history files
// leave, and what the dialog answers.

#include "choice_fixture.h"
#include "roster/dialogs/choix_historique.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace odra::testing {
namespace {

// Object names of the series buttons. Read in this order they give the series A, B, D, E, F, and
// each name is also the number the dialog returns when that button is pressed.
constexpr const char *kSeriesButtons[] = {"56", "55", "53", "51", "61"};

class ChoiceHistoryTest : public ChoiceTest
{
protected:
    void SetUp() override
    {
        // Marie is learner 0 and Léo is learner 1. The button-visibility tests look at learner 1,
        // whose only files from SetUp are ones that must not show.
        ASSERT_EQ(enrol(QStringLiteral("Dupont"), QStringLiteral("Marie"), 1), 0);
        ASSERT_EQ(enrol(QStringLiteral("Martin"), QStringLiteral("Léo"), 1), 1);
        // Files that must not count for learner 1: another learner's
        // histories, a free-choice file, and Series C (no button).
        for (char series : {'A', 'B', 'D', 'E', 'F'})
            writeHistory(series, 0);
        writeHistory('B', 1, paths::HistoryKind::FreeChoice);
        writeHistory('C', 1);
    }

    static QStringList shownButtons(Choix_Historique &dialog)
    {
        QStringList texts;
        for (const char *name : kSeriesButtons) {
            auto *button = child<QPushButton>(dialog, name);
            // A button that is missing or hidden counts as not offered.
            if (button && !button->isHidden())
                texts.append(button->text());
        }
        return texts;
    }
};

TEST_F(ChoiceHistoryTest, ButtonsFollowTheLearnersHistoryFiles)
{
    struct Case
    {
        QList<char> histories;
        QStringList shown;
    };
    const Case cases[] = {
        {{}, {}},
        {{'A', 'E'}, {QStringLiteral("Série &A"), QStringLiteral("Série &E")}},
        {{'F'}, {QStringLiteral("Série &F")}},
        {{'A', 'B', 'D', 'E', 'F'},
         {QStringLiteral("Série &A"), QStringLiteral("Série &B"), QStringLiteral("Série &D"),
          QStringLiteral("Série &E"), QStringLiteral("Série &F")}},
    };
    for (const Case &c : cases) {
        // Each case starts with no Training history for learner 1, or files left by the previous
        // case would still count.
        for (char series : {'A', 'B', 'D', 'E', 'F'})
            QFile::remove(paths::history(series, 1, paths::HistoryKind::Training));
        for (char series : c.histories)
            writeHistory(series, 1);

        Choix_Historique dialog(nullptr, 1);
        // The streamed count tells which case failed.
        EXPECT_EQ(shownButtons(dialog), c.shown) << c.histories.size();
        // Object name "2" is the Cancel button. It stays visible in every case.
        auto *cancel = child<QPushButton>(dialog, "2");
        ASSERT_NE(cancel, nullptr);
        EXPECT_FALSE(cancel->isHidden());
        // With nothing to replay the learner is told why only Cancel is left.
        auto *none = child<QLabel>(dialog, "aucun");
        ASSERT_NE(none, nullptr);
        // The "aucun" label is visible exactly when the list of shown buttons is empty.
        EXPECT_EQ(none->isHidden(), !c.shown.isEmpty());
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ChoiceHistoryTest, HistoryFileFoundWhateverItsCase)
{
    // Histories copied from another system may be spelled in capitals.
    QDir(start() + QStringLiteral("/historiq")).removeRecursively();
    // Removing the lower-case tree also removes SetUp's files. The D button can therefore only
    // come from this capitalised path.
    writeFile(start() + QStringLiteral("/HISTORIQ/SERIE_D/RES1.HIS"), QByteArray(8, '\0'));
    Choix_Historique dialog(nullptr, 1);
    EXPECT_EQ(shownButtons(dialog), QStringList{QStringLiteral("Série &D")});
}

TEST_F(ChoiceHistoryTest, ClosesWithTheIdOfTheButtonPressed)
{
    for (const char *name : kSeriesButtons) {
        // Learner 0 has a Training history for all five series from SetUp, so every button is
        // there to click.
        Choix_Historique dialog(nullptr, 0);
        const int result = runModal(dialog, [&] { QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton); });
        EXPECT_EQ(result, QString::fromLatin1(name).toInt()) << name;
    }

    Choix_Historique cancelled(nullptr, 0);
    EXPECT_EQ(runModal(cancelled, [&] { child<QPushButton>(cancelled, "2")->click(); }), Choix_Historique::kCancel);

    Choix_Historique escaped(nullptr, 0);
    // Escape gives the same answer as the Cancel button.
    EXPECT_EQ(runModal(escaped, [&] { QTest::keyClick(&escaped, Qt::Key_Escape); }), Choix_Historique::kCancel);
}

TEST_F(ChoiceHistoryTest, OpensCentredInTheWorkingArea)
{
    Choix_Historique dialog(nullptr, 0);
    EXPECT_LE(distanceFromWorkingAreaCentre(dialog), 4);
}

} // namespace
} // namespace odra::testing
