// The windows of the question phase one by one: labels dropped on sentences
// and their marks, the verification, the reminders, the corrections, the
// help, the messages and the backdrop.

#include "series/t/question_window/corrections.h"
#include "series/t/question_window/fond_serie_t.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/quest_serie_t.h"
#include "series/t/question_window/verification_dialog.h"
#include "series/t/question_window/youth_questions.h"
#include "series/t/question_texts.h"

#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "platform/testing/leaving_exercise.h"
#include "series/t/question_window/tests/modal_driver.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QRadioButton>

#include <memory>

namespace odra {
namespace {

using testing::child;
using testing::ModalDriver;
using testing::runModal;

// Builds a block with one placeholder sentence per sentence of the question, numbered from 0 in
// file order and carrying the question's 1-based number. Question 0 with four sentences gives
// "Phrase 0 de la question 1" up to "Phrase 3 de la question 1", so a test can tell by its text
// which rank a box shows.
QuestionBlock blockOf(int question)
{
    QuestionBlock block;
    for (int k = 0; k < kSentencesPerQuestion[question]; ++k)
        block.sentences.append(QStringLiteral("Phrase %1 de la question %2").arg(k).arg(question + 1));
    return block;
}

// Screen positions in the reverse of the file order, so that rank and
// position never agree by chance.
QList<int> reversed(int count)
{
    QList<int> positions;
    // For count 4 the loop yields {3, 2, 1, 0}: rank 0 is shown at position 3 and rank 3 at
    // position 0. Only the middle ranks of an odd count keep their place, such as rank 2 of 5.
    for (int rank = 0; rank < count; ++rank)
        positions.append(count - 1 - rank);
    return positions;
}

// The constructor registers the series' question texts before any test body builds a setup or
// looks a text up with texts::text.
class QuestionDialogTest : public testing::HouseholdTest
{
protected:
    QuestionDialogTest() { texts::registerSeriesTQuestionTexts(); }

    // Runs question q with the labels placed as given (placement[label] =
    // sentence rank) and "OK" clicked; returns what the dialog closed with.
    int answer(int question, const QList<int> &placement, bool corrections = false)
    {
        // The fourth argument of youthQuestion turns the corrections on. The screen order is
        // always the reversed one, so the placements given here are sentence ranks, not screen
        // positions.
        Quest_Serie_T dialog(youthQuestion(question, blockOf(question), true, corrections),
                             reversed(kSentencesPerQuestion[question]));
        // Each label goes through placeLabel, the same path a drop takes, with no mouse involved.
        // The button named "1" is then clicked as "OK", and runModal returns the value the dialog
        // closed with.
        return runModal(dialog, [&] {
            for (int label = 0; label < placement.size(); ++label)
                EXPECT_TRUE(dialog.placeLabel(label, placement[label]));
            QTest::mouseClick(child<QPushButton>(dialog, 1), Qt::LeftButton);
        });
    }
};

TEST_F(QuestionDialogTest, PlacementsScoreAsTheTableSays)
{
    // Each case gives a question index, placement[label] as a sentence rank, and the score the
    // dialog must close with.
    struct Case
    {
        int question;
        QList<int> placement;
        int score;
    };
    // In question 0, sentence k is label k's place and sentence 3 is a distractor. All right gives
    // 7 + 6 + 5 = 18. Swapping labels 1 and 2 keeps only the main idea's 7. Putting the main idea
    // on the distractor keeps 6 + 5 = 11. In question 5 the placements {0, 1}, {1, 0} and {3, 1}
    // all score 4.
    const Case cases[] = {
        {0, {0, 1, 2}, 18},     // 7 + 6 + 5
        {0, {0, 2, 1}, 7},      // only the main idea
        {0, {3, 1, 2}, 11},     // main idea on the distractor
        {1, {0, 1, 2, 3}, 24},
        {1, {1, 0, 2, 3}, 12},
        {1, {4, 1, 2, 3}, 18},
        {2, {0, 1, 2, 3}, 24},
        {2, {3, 2, 1, 0}, 0},
        {3, {0}, 14},
        {3, {2}, 0},
        {4, {0}, 12},
        {4, {1}, 0},
        {5, {0, 1}, 4},
        {5, {1, 0}, 4},
        {5, {3, 1}, 4},        // one true statement found earns the 4 points
        {5, {2, 3}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "question " << c.question + 1);
        EXPECT_EQ(answer(c.question, c.placement), c.score);
    }
    // Each label placed on the sentence of its own rank is the best answer. With the table's
    // values the six questions give 18 + 24 + 24 + 14 + 12 + 4 = 96, which must equal
    // kMaxQuestionScore.
    int best = 0;
    for (int q = 0; q < 6; ++q) {
        QList<int> right;
        for (int label = 0; label < kLabelsPerQuestion[q]; ++label)
            right.append(label);
        best += answer(q, right);
    }
    EXPECT_EQ(best, kMaxQuestionScore);
}

TEST_F(QuestionDialogTest, ALabelShowsOnItsSentenceAndCanBeMovedSwappedOrPutBack)
{
    Quest_Serie_T dialog(youthQuestion(0, blockOf(0), false, false), reversed(4));
    runModal(dialog, [&] {
        auto *mainIdea = child<QLabel>(dialog, 1211);
        auto *detail = child<QLabel>(dialog, 1213);
        // True when the label's rectangle, mapped into dialog coordinates, lies wholly inside the
        // row's rectangle. With reversed(4), rank r is found in the row named after position 3 -
        // r.
        const auto shownOn = [&](QWidget *label, int rank) {
            // Sentence of rank r sits at screen position 3 - r, in edit 1206 + position.
            QWidget *row = child<QWidget>(dialog, QStringLiteral("row%1").arg(3 - rank));
            const QRect area(row->mapTo(&dialog, QPoint()), row->size());
            return area.contains(QRect(label->mapTo(&dialog, QPoint()), label->size()));
        };
        // Lets pending events run before the first text and geometry checks, so the widgets' state
        // is current.
        QApplication::processEvents();
        // Position 3 is box 1206 + 3, and under reversed(4) it holds rank 0, the first sentence in
        // file order.
        EXPECT_EQ(child<QLabel>(dialog, 1206 + 3)->text(), QStringLiteral("Phrase 0 de la question 1"));

        dialog.placeLabel(0, 2);
        QApplication::processEvents();
        EXPECT_TRUE(shownOn(mainIdea, 2));
        // Moving a placed label must free its old sentence. The check below makes sure the label
        // is no longer shown on rank 2.
        dialog.placeLabel(0, 0); // picked up again and moved
        QApplication::processEvents();
        EXPECT_TRUE(shownOn(mainIdea, 0));
        EXPECT_FALSE(shownOn(mainIdea, 2));

        dialog.placeLabel(2, 1);
        // Label 2 sits on sentence 1, and sentence 0 already carries label 0. Dropping label 2
        // there sends label 0 to sentence 1, where label 2 came from, so placement becomes {1, -1,
        // 0}.
        dialog.placeLabel(2, 0); // onto the main idea's sentence: they swap
        QApplication::processEvents();
        EXPECT_EQ(dialog.placement(), (QList<int>{1, -1, 0}));
        EXPECT_TRUE(shownOn(detail, 0));
        EXPECT_TRUE(shownOn(mainIdea, 1));

        // Sentence -1 is the tray. Only label 2 leaves its sentence; label 0 stays on sentence 1.
        dialog.placeLabel(2, -1); // back to the tray
        EXPECT_EQ(dialog.placement(), (QList<int>{1, -1, -1}));
        // Question 0 has three labels (0 to 2) and four sentences (0 to 3), so label 3 and
        // sentence 4 do not exist and placeLabel must refuse them.
        EXPECT_FALSE(dialog.placeLabel(3, 0));
        EXPECT_FALSE(dialog.placeLabel(0, 4));
        // Closes the dialog so that runModal can return.
        dialog.quit();
    });
}

TEST_F(QuestionDialogTest, RealDragEventsCarryTheLabelToTheSentenceUnderThePointer)
{
    Quest_Serie_T dialog(youthQuestion(2, blockOf(2), false, false), reversed(5));
    runModal(dialog, [&] {
        // Plays a drop by hand. It builds the label's data with labelMimeData and sends a
        // drag-enter at the target's centre. If the enter is refused, it returns false. Otherwise
        // it sends the drop and reports whether it was accepted. No QDrag takes the data, so the
        // unique_ptr owns it.
        const auto drop = [&](QWidget *target, int label) {
            std::unique_ptr<QMimeData> data(Quest_Serie_T::labelMimeData(label));
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent dropped(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropped);
            return dropped.isAccepted();
        };
        // Label 1 ("Un bon titre") on the row at screen position 3: sentence rank 1.
        EXPECT_TRUE(drop(child<QWidget>(dialog, QStringLiteral("row3")), 1));
        // With reversed(5), screen position 3 holds rank 5 - 1 - 3 = 1, so label 1 lies on
        // sentence 1.
        EXPECT_EQ(dialog.placement(), (QList<int>{-1, 1, -1, -1}));
        // Dropping on the tray sends the label back to -1, just as placeLabel(label, -1) does.
        EXPECT_TRUE(drop(child<QWidget>(dialog, QStringLiteral("tray")), 1));
        EXPECT_EQ(dialog.placement(), (QList<int>{-1, -1, -1, -1}));

        // Something else than a label is refused.
        QMimeData words;
        // Data with only plain text must be refused at the drag-enter, even text that reads like a
        // label number.
        words.setText(QStringLiteral("1"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &words, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(child<QWidget>(dialog, QStringLiteral("row3")), &enter);
        EXPECT_FALSE(enter.isAccepted());
        dialog.quit();
    });
}

// The whole way of the mouse: press on a label, move it (the drag starts),
// then, inside the drag, move over a sentence and release. The offscreen
// platform has no drag at all: run under X, e.g.
//   QT_QPA_PLATFORM=xcb xvfb-run exo_t_question_tests --gtest_filter='*Dragged*'
TEST_F(QuestionDialogTest, ALabelDraggedWithTheMouseLandsOnTheSentenceUnderIt)
{
    // The offscreen platform starts no drag at all, so the test is skipped there rather than
    // failing.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "no drag and drop on the offscreen platform";
    // Question 3 has three sentences and one label, so the expected placement has one entry.
    Quest_Serie_T dialog(youthQuestion(3, blockOf(3), false, false), reversed(3));
    runModal(dialog, [&] {
        auto *label = child<QLabel>(dialog, 1211);
        // Under reversed(3), position 0 holds rank 2.
        QWidget *row = child<QWidget>(dialog, QStringLiteral("row0")); // the sentence of rank 2
        const QPoint start = label->rect().center();
        // Set before the press. The move event below starts the drag, and sendEvent does not
        // return until the drop. This timer fires inside the drag's own event loop, moves the
        // pointer to the row's centre and releases the button there.
        QTimer::singleShot(50, &dialog, [&] {
            const QPoint target = row->mapTo(&dialog, row->rect().center());
            QTest::mouseMove(dialog.windowHandle(), target);
            QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, target);
        });
        QTest::mousePress(label, Qt::LeftButton, {}, start);
        const QPoint moved = start + QPoint(30, 0);
        // A move 30 pixels to the right with the left button held, sent straight to the label,
        // begins the drag.
        QMouseEvent move(QEvent::MouseMove, moved, label->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move); // starts the drag; returns once it is dropped
        QApplication::processEvents();
        // The only label now lies on rank 2, the sentence under the release point.
        EXPECT_EQ(dialog.placement(), QList<int>{2});
        dialog.quit();
    });
}

TEST_F(QuestionDialogTest, OkBeforeEveryLabelIsPlacedRemindsAndKeepsTheDialogOpen)
{
    // Question 1 has four labels and five sentences.
    Quest_Serie_T dialog(youthQuestion(1, blockOf(1), false, false), reversed(5));
    QStringList reminders;
    int result = 0;
    {
        // The driver lives only inside these braces. Its timers use its own QObject as context, so
        // no single shot fires once the driver is destroyed. The handler answers only Message_T
        // windows: it records the text, checks the button is "899" and clicks it.
        ModalDriver driver([&](QWidget *window) {
            if (auto *message = qobject_cast<Message_T *>(window)) {
                reminders.append(message->text());
                EXPECT_EQ(message->button()->objectName(), QStringLiteral("899"));
                message->button()->click();
            }
        });
        result = runModal(dialog, [&] {
            dialog.placeLabel(0, 0);
            dialog.placeLabel(1, 1);
            dialog.placeLabel(2, 2);
            // Three of the four labels are placed. The confirm brings up the reminder, and the
            // dialog must stay visible.
            dialog.confirm();
            EXPECT_TRUE(dialog.isVisible());
            dialog.placeLabel(3, 3);
            dialog.confirm();
        });
    }
    // Exactly one reminder, in the informal form because the setup was built with false. After the
    // fourth label, all four are right and the dialog closes with 24.
    EXPECT_EQ(reminders, QStringList{QStringLiteral("\nTu n'as pas terminé.")});
    EXPECT_EQ(result, 24);
}

TEST_F(QuestionDialogTest, EnterGoesOnAndQuittingAsksFirst)
{
    // Each case runs once per form of address: Enter on "OK" closes a finished question, while
    // quitting closes with -5 after a "no" and then a "yes".
    for (const bool formal : {false, true}) {
        SCOPED_TRACE(formal);
        Quest_Serie_T finished(youthQuestion(3, blockOf(3), formal, false), reversed(3));
        EXPECT_EQ(runModal(finished, [&] {
                      finished.placeLabel(0, 0);
                      // Question 3's single label on its own sentence scores 14, as in the table.
                      testing::pressEnter(finished, child<QPushButton>(finished, 1));
                  }),
                  14);
        Quest_Serie_T left(youthQuestion(3, blockOf(3), formal, false), reversed(3));
        EXPECT_EQ(runModal(left, [&] { testing::quitAfterNoThenYes(left, prompts, formal); }), -5);
    }
    // The verification dialog gets the same two checks. The second argument is the one this test
    // passes as formal to quitAfterNoThenYes.
    Verification_Serie_T check(VerificationBlock{}, false, false);
    EXPECT_EQ(runModal(check, [&] {
                  for (int i = 0; i < 3; ++i)
                      check.setAnswer(i, Verdict::True);
                  testing::pressEnter(check, child<QPushButton>(check, 1));
              }),
              verificationScore(VerificationBlock{}.expected, {Verdict::True, Verdict::True, Verdict::True}));
    Verification_Serie_T leftCheck(VerificationBlock{}, true, false);
    EXPECT_EQ(runModal(leftCheck, [&] { testing::quitAfterNoThenYes(leftCheck, prompts, true); }), -5);
}

// The keyboard alone places the labels: a label picked with Enter or Space,
// then its sentence; Tab runs through the labels, then the sentences from
// the top, then the buttons.
TEST_F(QuestionDialogTest, TheKeyboardPlacesTheLabelsInReadingOrder)
{
    Quest_Serie_T dialog(youthQuestion(1, blockOf(1), false, false), reversed(5));
    const int result = runModal(dialog, [&] {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget *first = QApplication::focusWidget();
        ASSERT_EQ(first, child<QLabel>(dialog, 1211)) << "the first label has the focus";
        QStringList order;
        QWidget *w = first;
        // Walks ten steps along the focus chain from the first label. It skips widgets that take
        // no Tab focus or are hidden, so the order lists only what Tab really reaches.
        for (int i = 0; i < 10; ++i) {
            order.append(w->objectName());
            w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
                w = w->nextInFocusChain();
        }
        // Question 1 gives four labels, then rows 0 to 4 from the top, then the tray.
        EXPECT_EQ(order, (QStringList{"1211", "1212", "1213", "1214", "row0", "row1", "row2", "row3", "row4", "tray"}));
        // Each label onto the sentence of its own rank, shown at position 4 - rank.
        for (int label = 0; label < 4; ++label) {
            QWidget *chip = child<QLabel>(dialog, 1211 + label);
            chip->setFocus();
            // Return and Space swap roles from label to label. Label 0 is picked with Return and
            // placed with Space, label 1 the other way round, so both keys are tried for both
            // steps.
            QTest::keyClick(chip, label % 2 ? Qt::Key_Space : Qt::Key_Return);
            EXPECT_EQ(dialog.selectedLabel(), label);
            // Under reversed(5), the sentence of the same rank as the label is at position 4 -
            // label.
            QWidget *row = dialog.findChild<QWidget *>(QStringLiteral("row%1").arg(4 - label));
            QTest::keyClick(row, label % 2 ? Qt::Key_Return : Qt::Key_Space);
            EXPECT_EQ(dialog.placement().value(label), label);
            // Enter on a sentence must place the label and not trigger "OK" as a default button
            // would.
            EXPECT_TRUE(dialog.isVisible()) << "Enter on a sentence places the label, it does not go on";
        }
        // All placed: the focus is on "OK" and Enter goes on.
        EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(dialog, 1));
        testing::pressEnter(dialog, child<QPushButton>(dialog, 1));
    });
    // All four labels on their own sentences: the 24 of the table.
    EXPECT_EQ(result, 24);
}

// A click picks a label and a click on a sentence puts it there, as a drag does.
TEST_F(QuestionDialogTest, AClickOnALabelThenOnASentencePlacesIt)
{
    Quest_Serie_T dialog(youthQuestion(0, blockOf(0), false, false), reversed(4));
    runModal(dialog, [&] {
        // 1212 is label 1. Under reversed(4), row0 holds rank 3, so placement becomes {-1, 3, -1}
        // and the selection is cleared afterwards.
        QTest::mouseClick(child<QLabel>(dialog, 1212), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QWidget *>(QStringLiteral("row0")), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(dialog.placement(), (QList<int>{-1, 3, -1}));
        EXPECT_EQ(dialog.selectedLabel(), -1);
        // Scripts a "Yes" for the question that quit asks before closing.
        prompts.script({Button::Yes});
        dialog.quit();
    });
}

TEST_F(QuestionDialogTest, TextsFollowTheFormOfAddress)
{
    struct Case
    {
        bool formal;
        const char *instruction;
        const char *help;
        const char *kind;
        const char *freeText;
    };
    const Case cases[] = {
        {false, "Fais glisser", "Pour t'aider, voilà quelques explications\u00A0:",
         "D'après toi, quel est le genre du texte que tu viens de lire\u00A0?", "selon toi"},
        {true, "Faites glisser", "Pour vous aider, voilà quelques explications\u00A0:",
         "D'après vous, quel est le genre du texte que vous venez de lire\u00A0?", "selon vous"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formal);
        // Index 4 is the fifth question, and index 3 the fourth. The fourth is the only one with a
        // free-text explanation.
        const QuestionSetup fifth = youthQuestion(4, blockOf(4), c.formal, false);
        EXPECT_TRUE(fifth.instruction.startsWith(QLatin1String(c.instruction)));
        EXPECT_TRUE(fifth.instruction.endsWith(QStringLiteral("étiquettes\nsur la phrase qui convient.")));
        EXPECT_TRUE(fifth.help.startsWith(QString::fromUtf8(c.help)));
        EXPECT_EQ(fifth.heading, QString::fromUtf8(c.kind));
        const QuestionSetup fourth = youthQuestion(3, blockOf(3), c.formal, false);
        EXPECT_TRUE(fourth.freeTextExplanation.contains(QLatin1String(c.freeText)));
        // In the formal form, the explanation must not contain "toi" anywhere.
        EXPECT_FALSE(c.formal && fourth.freeTextExplanation.contains(QLatin1String("toi")));
    }
    // Levels, dialogs and labels of the six questions.
    const int dialogs[] = {1260, 1261, 1261, 1262, 1262, 1263};
    // Questions 1 and 2 share dialog 1261, and 3 and 4 share 1262. Each question must have exactly
    // kLabelsPerQuestion labels, none of them empty.
    for (int q = 0; q < 6; ++q) {
        const QuestionSetup setup = youthQuestion(q, blockOf(q), false, false);
        EXPECT_EQ(setup.dialogNumber, dialogs[q]);
        EXPECT_EQ(setup.labels.size(), kLabelsPerQuestion[q]);
        for (const QString &label : setup.labels)
            EXPECT_FALSE(label.isEmpty()) << q;
    }
    EXPECT_EQ(youthQuestion(2, blockOf(2), false, false).heading, QStringLiteral("Un de ces titres\u00A0:"));
    const QuestionSetup sixth = youthQuestion(5, blockOf(5), false, false);
    // The sixth question's two labels carry the same text. The table also gives {0, 1} and {1, 0}
    // the same 4.
    EXPECT_EQ(sixth.labels[0], sixth.labels[1]);
}

TEST_F(QuestionDialogTest, EachQuestionShowsItsOwnControls)
{
    for (int q = 0; q < 6; ++q) {
        SCOPED_TRACE(q);
        Quest_Serie_T dialog(youthQuestion(q, blockOf(q), false, false), reversed(kSentencesPerQuestion[q]));
        EXPECT_EQ(dialog.objectName(), QString::number(youthQuestion(q, blockOf(q), false, false).dialogNumber));
        for (int p = 0; p < kSentencesPerQuestion[q]; ++p)
            EXPECT_NE(dialog.findChild<QLabel *>(QString::number(1206 + p)), nullptr);
        // With five sentences, box 1206 + 5 would be 1211, the first label's name. The box after
        // the last sentence is therefore checked to be absent only below five.
        if (kSentencesPerQuestion[q] < 5) { // 1211 is the first label
            EXPECT_EQ(dialog.findChild<QLabel *>(QString::number(1206 + kSentencesPerQuestion[q])), nullptr);
        }
        for (int k = 0; k < kLabelsPerQuestion[q]; ++k)
            EXPECT_NE(dialog.findChild<QLabel *>(QString::number(1211 + k)), nullptr);
        // Button 14899 belongs to question 1 only. The free-text edit and its button belong to
        // question 3 only, and heading 1259 to questions 2, 4 and 5.
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("14899")) != nullptr, q == 1);
        EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("1258")) != nullptr, q == 3);
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("998")) != nullptr, q == 3);
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("1259")) != nullptr, q == 2 || q == 4 || q == 5);
    }
    // Sentences one point smaller in the second question.
    Quest_Serie_T first(youthQuestion(0, blockOf(0), false, false), reversed(4));
    Quest_Serie_T second(youthQuestion(1, blockOf(1), false, false), reversed(5));
    // Sentence boxes of the second question use a font one point smaller than those of the first.
    EXPECT_EQ(child<QLabel>(second, 1206)->font().pointSize() + 1, child<QLabel>(first, 1206)->font().pointSize());
}

TEST_F(QuestionDialogTest, FreeTextStopsAtSixHundredCharactersAndPutBackEmptiesTheSentences)
{
    Quest_Serie_T fourth(youthQuestion(3, blockOf(3), false, false), reversed(3));
    auto *edit = child<QPlainTextEdit>(fourth, 1258);
    edit->setFocus();
    // 598 'a's plus "bcdef" is 603 characters. The edit keeps only 600 of them, 598 'a's then
    // "bc", so the text ends in "abc".
    edit->insertPlainText(QString(598, QLatin1Char('a')));
    edit->insertPlainText(QStringLiteral("bcdef"));
    EXPECT_EQ(fourth.freeText().size(), 600);
    EXPECT_TRUE(fourth.freeText().endsWith(QLatin1String("abc")));
    // Button 998 empties the free text.
    child<QPushButton>(fourth, 998)->click();
    EXPECT_TRUE(fourth.freeText().isEmpty());

    Quest_Serie_T second(youthQuestion(1, blockOf(1), false, false), reversed(5));
    second.placeLabel(0, 0);
    second.placeLabel(3, 4);
    // Button 14899 sends every label back to the tray, whichever sentences they were on.
    child<QPushButton>(second, 14899)->click();
    EXPECT_EQ(second.placement(), (QList<int>{-1, -1, -1, -1}));
}

TEST_F(QuestionDialogTest, HelpShowsTheExplanationsInTheLearnersForm)
{
    Quest_Serie_T dialog(youthQuestion(0, blockOf(0), false, false), reversed(4));
    QString shown;
    {
        // Reacts only to the help window "1270". It reads the label named "text" and closes the
        // window with its button "1".
        ModalDriver driver([&](QWidget *window) {
            if (window->objectName() == QLatin1String("1270")) {
                shown = child<QLabel>(*window, QStringLiteral("text"))->text();
                child<QPushButton>(*window, 1)->click();
            }
        });
        runModal(dialog, [&] {
            // Button "9" opens the help. The help runs in its own exec, and the driver closes it
            // before quit is reached.
            QTest::mouseClick(child<QPushButton>(dialog, 9), Qt::LeftButton);
            dialog.quit();
        });
    }
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Pour t'aider, voilà quelques explications\u00A0:\n\n")));
    // The help text must contain each of the texts numbered 1244 to 1247.
    for (int id = 1244; id <= 1247; ++id)
        EXPECT_TRUE(shown.contains(texts::text(id))) << id;
}

// The verification: a reminder while a statement is unjudged, then V.
TEST_F(QuestionDialogTest, VerificationCountsTheStatementsJudgedAsExpected)
{
    VerificationBlock block;
    block.statements = {QStringLiteral("Le chat grimpe."), QStringLiteral("Il pleut."), QStringLiteral("Il a dix ans.")};
    block.expected = {Verdict::True, Verdict::False, Verdict::NotSaid};
    struct Case
    {
        std::array<Verdict, 3> answers;
        int score;
    };
    // The score counts statements judged as expected. Against {True, False, NotSaid}, the answers
    // {True, NotSaid, NotSaid} match at indices 0 and 2, which gives 2.
    const Case cases[] = {
        {{Verdict::True, Verdict::False, Verdict::NotSaid}, 3},
        {{Verdict::True, Verdict::NotSaid, Verdict::NotSaid}, 2},
        {{Verdict::False, Verdict::True, Verdict::True}, 0},
    };
    for (const Case &c : cases) {
        Verification_Serie_T dialog(block, true, false);
        // The second statement is shown in box 1207.
        EXPECT_EQ(child<QLabel>(dialog, 1207)->text(), QStringLiteral("Il pleut."));
        EXPECT_EQ(child<QRadioButton>(dialog, 7512)->text(), QStringLiteral("Le texte ne le dit pas"));
        const int result = runModal(dialog, [&] {
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(child<QRadioButton>(dialog, Verification_Serie_T::buttonId(i, c.answers[i])),
                                  Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(dialog, 1), Qt::LeftButton);
        });
        EXPECT_EQ(result, c.score);
    }

    Verification_Serie_T unfinished(block, true, false);
    QStringList reminders;
    int result = 0;
    {
        ModalDriver driver([&](QWidget *window) {
            if (auto *message = qobject_cast<Message_T *>(window)) {
                reminders.append(message->text());
                message->button()->click();
            }
        });
        result = runModal(unfinished, [&] {
            unfinished.setAnswer(0, Verdict::True);
            unfinished.setAnswer(2, Verdict::NotSaid);
            // Statement 1 is unjudged, so confirm shows the reminder, in the "Vous" form here, and
            // the dialog stays open until the scripted quit closes it with -5.
            unfinished.confirm();
            EXPECT_TRUE(unfinished.isVisible());
            prompts.script({Button::Yes});
            unfinished.quit();
        });
    }
    EXPECT_EQ(reminders, QStringList{QStringLiteral("\nVous n'avez pas terminé.")});
    EXPECT_EQ(result, -5);
}

// Free choice: marks drawn while "Contrôle des réponses" asks whether to go on.
TEST_F(QuestionDialogTest, CorrectionsAreDrawnThenKeptOrTurnedOff)
{
    VerificationBlock block;
    block.statements = {QStringLiteral("Un."), QStringLiteral("Deux."), QStringLiteral("Trois.")};
    block.expected = {Verdict::True, Verdict::False, Verdict::NotSaid};
    // Choice 1 keeps the corrections and choice 2 turns them off. Both must draw the marks while
    // the question is asked.
    for (int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        Verification_Serie_T dialog(block, false, true);
        QList<CorrectionMark> marks;
        QImage drawn;
        QString buttons;
        {
            ModalDriver driver([&](QWidget *window) {
                // Only window "31004" is handled. The marks and a picture of the dialog are taken
                // while it is still up, because the marks are gone once it is answered.
                if (window->objectName() != QLatin1String("31004"))
                    return;
                marks = dialog.overlay().marks();
                drawn = dialog.grab().toImage();
                buttons = child<QPushButton>(*window, 1)->text() + QLatin1Char('|') + child<QPushButton>(*window, 2)->text();
                child<QPushButton>(*window, choice)->click();
            });
            runModal(dialog, [&] {
                dialog.setAnswer(0, Verdict::True);
                // The second statement expects False, so this True is the one wrong answer.
                dialog.setAnswer(1, Verdict::True); // wrong
                dialog.setAnswer(2, Verdict::NotSaid);
                dialog.confirm();
            });
        }
        EXPECT_EQ(buttons, QStringLiteral("&Afficher les corrections|&Ne pas afficher les corrections"));
        EXPECT_EQ(dialog.correctionsOn(), choice == 1);
        // Three right answers circled, the wrong choice crossed out.
        ASSERT_EQ(marks.size(), 4);
        EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](const CorrectionMark &m) { return m.right; }), 3);
        const QWidget *wrong = child<QWidget>(dialog, 7506); // "Vrai" of the second statement
        const QRect wrongArea(wrong->mapTo(&dialog, QPoint()), wrong->size());
        EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                                [&](const CorrectionMark &m) { return !m.right && m.area == wrongArea; }));
        // The cross is drawn: black on the diagonal of the wrong choice.
        const QPoint middle = wrongArea.center() * drawn.devicePixelRatio();
        EXPECT_EQ(QColor(drawn.pixel(middle)).lightness() < 80, true);
        EXPECT_TRUE(dialog.overlay().marks().isEmpty()); // gone once answered
    }

    // A question dialog with corrections off asks nothing.
    Quest_Serie_T quiet(youthQuestion(4, blockOf(4), false, false), reversed(3));
    bool asked = false;
    {
        // Records whether window "31004" ever came up while the quiet dialog ran.
        ModalDriver driver([&](QWidget *window) { asked = asked || window->objectName() == QLatin1String("31004"); });
        EXPECT_EQ(runModal(quiet, [&] {
                      quiet.placeLabel(0, 0);
                      quiet.confirm();
                  }),
                  12);
    }
    EXPECT_FALSE(asked);

    // With corrections on: the right label circled, the wrong one crossed.
    Quest_Serie_T corrected(youthQuestion(0, blockOf(0), false, true), reversed(4));
    QList<CorrectionMark> marks;
    QStringList notes;
    QList<QRect> chips;
    {
        ModalDriver driver([&](QWidget *window) {
            if (window->objectName() == QLatin1String("31004")) {
                marks = corrected.overlay().marks();
                for (int position = 0; position < 4; ++position)
                    notes.append(corrected.correctionAt(position));
                for (int label = 0; label < 3; ++label) {
                    const QWidget *chip = child<QWidget>(corrected, 1211 + label);
                    chips.append(QRect(chip->mapTo(&corrected, QPoint()), chip->size()));
                }
                child<QPushButton>(*window, 2)->click();
            }
        });
        EXPECT_EQ(runModal(corrected, [&] {
                      corrected.placeLabel(0, 0);
                      corrected.placeLabel(1, 2);
                      corrected.placeLabel(2, 1);
                      corrected.confirm();
                  }),
                  7);
    }
    // One mark per label: label 0 circled, labels 1 and 2 crossed.
    ASSERT_EQ(marks.size(), 3);
    EXPECT_TRUE(marks[0].right);
    EXPECT_FALSE(marks[1].right);
    EXPECT_FALSE(marks[2].right);
    // The wrong labels stay readable: their crosses lie beside them.
    for (const CorrectionMark &mark : marks) {
        // No cross may overlap a wrong label's chip, so the wrong labels can still be read.
        if (!mark.right)
            EXPECT_FALSE(mark.area.intersects(chips[1]) || mark.area.intersects(chips[2]));
    }
    // Under each wrong label, the label that belonged there (sentence k at
    // position 3 - k: the third label's sentence at 1, the second's at 2);
    // nothing under the right one.
    const QString secondLabel = texts::text(1221), thirdLabel = texts::text(1222);
    // Under reversed(4), position 0 holds the distractor and gets no note. Position 1 is rank 2,
    // which needed the third label. Position 2 is rank 1, which needed the second. Position 3 is
    // rank 0, rightly placed.
    EXPECT_EQ(notes, (QStringList{QString(), QStringLiteral("Il fallait\u00A0: «\u00A0%1\u00A0»").arg(thirdLabel),
                                  QStringLiteral("Il fallait\u00A0: «\u00A0%1\u00A0»").arg(secondLabel), QString()}));
    // Button 2 was clicked, so the corrections are now off.
    EXPECT_FALSE(corrected.correctionsOn());
}

TEST_F(QuestionDialogTest, MessageTShowsItsTextWithThePictureOfItsKind)
{
    Message_T announcement(QStringLiteral("\r\nNous allons maintenant passer aux questions…"),
                           Message_T::Kind::Announcement);
    EXPECT_EQ(announcement.objectName(), QStringLiteral("599"));
    // The leading "\r\n" is shown as a single "\n".
    EXPECT_EQ(child<QLabel>(announcement, 898)->text(), QStringLiteral("\nNous allons maintenant passer aux questions…"));
    EXPECT_NE(announcement.findChild<QAbstractButton *>(QStringLiteral("14897")), nullptr);
    EXPECT_EQ(announcement.findChild<QAbstractButton *>(QStringLiteral("899")), nullptr);
    // The announcement's text uses a 17-pixel font at least as heavy as ExtraBold.
    const QFont font = child<QLabel>(announcement, 898)->font();
    EXPECT_EQ(font.pixelSize(), 17);
    EXPECT_GE(font.weight(), QFont::ExtraBold);
    // Its button, 14897 here rather than 899, closes it as Accepted.
    EXPECT_EQ(runModal(announcement, [&] { announcement.button()->click(); }), QDialog::Accepted);

    Message_T reminder(QStringLiteral("\r\nTu n'as pas terminé."));
    EXPECT_NE(reminder.findChild<QAbstractButton *>(QStringLiteral("899")), nullptr);
}

TEST_F(QuestionDialogTest, TheBackdropRunsItsPhaseOnceSilentAndIgnoresClosing)
{
    int runs = 0;
    bool silentDuring = false;
    EXPECT_FALSE(beepsSilenced());
    {
        // The phase callback runs inside run(). A close during the phase must leave the backdrop
        // visible, and the phase's -5 becomes run()'s result.
        Fond_Serie_T backdrop(nullptr, [&](Fond_Serie_T &self) {
            ++runs;
            silentDuring = beepsSilenced();
            EXPECT_TRUE(self.isVisible());
            self.close(); // ignored while the phase runs
            EXPECT_TRUE(self.isVisible());
            return -5;
        });
        EXPECT_EQ(backdrop.objectName(), QStringLiteral("1273"));
        EXPECT_EQ(backdrop.run(), -5);
        // Beeps stay silenced until the backdrop is destroyed at the closing brace, not just until
        // run() returns.
        EXPECT_TRUE(beepsSilenced()); // as long as the backdrop exists
    }
    EXPECT_FALSE(beepsSilenced());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(silentDuring);
}

TEST_F(QuestionDialogTest, TheBackdropIsFramedByItsFourBands)
{
    Fond_Serie_T backdrop(nullptr, [](Fond_Serie_T &) { return 1; });
    backdrop.resize(200, 120);
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::black);
    // render() draws the backdrop without showing it, so the phase callback never runs.
    backdrop.render(&image); // drawn without being shown, so the phase never runs
    // Each band is 14 pixels wide: pixels 0 to 13 from an edge carry its colour and pixel 14 is
    // white. On a 200 × 120 image the right band covers x = 186 to 199 and the bottom band y = 106
    // to 119.
    EXPECT_EQ(QColor(image.pixel(100, 0)), colours::lightBlue);
    EXPECT_EQ(QColor(image.pixel(100, 13)), colours::lightBlue);
    EXPECT_EQ(QColor(image.pixel(199, 60)), colours::lightGreen);
    EXPECT_EQ(QColor(image.pixel(186, 60)), colours::lightGreen);
    EXPECT_EQ(QColor(image.pixel(100, 119)), colours::lightRed);
    EXPECT_EQ(QColor(image.pixel(100, 106)), colours::lightRed);
    EXPECT_EQ(QColor(image.pixel(0, 60)), colours::lightYellow);
    EXPECT_EQ(QColor(image.pixel(13, 60)), colours::lightYellow);
    EXPECT_EQ(QColor(image.pixel(14, 60)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(100, 60)), QColor(Qt::white));
}

} // namespace
} // namespace odra
