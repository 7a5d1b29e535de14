// Every exercise window on a small screen: 1280 x 800 at a scale of 1.5
// (853 x 533 logical pixels). Each window lies within the available area of
// the screen, and so does every button it shows.

#include "adult_fixture.h"
#include "cover/couverture.h"
#include "outside/exo_a/exercise.h"
#include "outside/exo_a/exercise_window.h"
#include "platform/testing/manual_scheduler.h"
#include "outside/exo_a/tests/test_words.h"
#include "platform/testing/widget_helpers.h"
#include "series/t/question_window/corrections.h"
#include "series/t/question_window/fond_serie_t.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/quest_serie_t.h"
#include "series/t/question_window/verification_dialog.h"
#include "series/t/question_window/youth_questions.h"
#include "series/t/reading_window/reading_dialog.h"
#include "series/t_adulte/window/activity_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>

#include <functional>
#include <memory>

namespace odra {
namespace {

using namespace adult;
using testing::runModal;

// A sentence long enough to take two or three lines in any of the windows.
QString longSentence(int n)
{
    // Each call gives a different sentence by putting n into the same text, which runs to well
    // over a hundred characters so that it wraps in every sentence box.
    return QStringLiteral("Phrase %1 : les habitants du village se sont réunis sur la place pour dire à la mairie "
                          "qu'ils tenaient à leur marché du samedi, sous les tilleuls.")
        .arg(n);
}

// Shows the dialog modally through runModal and checks it from inside the running loop, so the
// geometry is what the window has on screen; done(0) at the end closes it so the test can go on.
void expectWithinScreen(QDialog &dialog)
{
    runModal(dialog, [&] {
        const QRect area = dialog.screen()->availableGeometry();
        // This confirms that main's screen setup took effect: 1280 x 800 device pixels at a scale
        // of 1.5 give 853 x 533 logical pixels.
        EXPECT_EQ(area.size(), QSize(853, 533)) << "the screen of the test";
        // A full-screen window has no frame (the offscreen platform still
        // reports one of a pixel).
        const QRect outline = dialog.windowState() & Qt::WindowFullScreen ? dialog.geometry() : dialog.frameGeometry();
        // The message gives the frame, the smallest size the layout allows and the window state,
        // so a failure shows whether the minimum size or the placement pushed the window off the
        // screen.
        EXPECT_TRUE(area.contains(outline))
            << dialog.objectName().toStdString() << " at " << dialog.frameGeometry().x() << ","
            << dialog.frameGeometry().y() << " " << dialog.frameGeometry().width() << "x"
            << dialog.frameGeometry().height() << ", smallest " << dialog.minimumSizeHint().width() << "x"
            << dialog.minimumSizeHint().height() << ", state " << int(dialog.windowState());
        // Long contents scroll: their area is on the screen, and the buttons
        // outside it.
        for (QScrollArea *scrolled : dialog.findChildren<QScrollArea *>()) {
            // The scroll area's top-left corner is mapped to global coordinates, the same space as
            // availableGeometry(), so the two rectangles can be compared.
            const QRect at(scrolled->mapToGlobal(QPoint(0, 0)), scrolled->size());
            EXPECT_TRUE(area.contains(at)) << dialog.objectName().toStdString() << ": scrolled area off the screen";
        }
        for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            bool scrolled = false;
            // Walks up the parent chain until it finds a QScrollArea or reaches the top. A button
            // inside a scrolled area may lie outside its visible part, so only the area itself is
            // checked.
            for (QWidget *up = button->parentWidget(); up && !scrolled; up = up->parentWidget())
                scrolled = qobject_cast<QScrollArea *>(up) != nullptr;
            // isVisibleTo(&dialog) skips buttons the window keeps hidden in its current state,
            // which need not fit.
            if (!button->isVisibleTo(&dialog) || scrolled)
                continue;
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(area.contains(at)) << dialog.objectName().toStdString() << ": button "
                                           << button->objectName().toStdString() << " off the screen";
        }
        dialog.done(0);
    });
}

class ScreenFitTest : public testing::AdultHousehold
{
};

TEST_F(ScreenFitTest, TheYouthWindowsFit)
{
    TexteSerieT text;
    // Nine hundred copies of one word give the reading window far more text than the small screen
    // can show at once.
    for (int i = 0; i < 900; ++i) {
        Mot_T word;
        word.text = QStringLiteral("lecture ");
        text.words.append(word);
    }
    Dial_Serie_T book(nullptr, 1, 1, false, 0, text, 10);
    expectWithinScreen(book);

    // Only the backdrop's frame is checked here; its buttons and scroll areas are not examined.
    Fond_Serie_T backdrop(nullptr, [](Fond_Serie_T &) { return 1; });
    runModal(backdrop, [&] { EXPECT_TRUE(backdrop.screen()->availableGeometry().contains(backdrop.frameGeometry())); });

    VerificationBlock check;
    for (int i = 0; i < 3; ++i)
        check.statements[std::size_t(i)] = longSentence(i);
    Verification_Serie_T verification(check, false, false);
    expectWithinScreen(verification);

    // Builds one question window for each entry of kSentencesPerQuestion, filled with that many
    // long sentences at positions 0, 1, 2 and so on. SCOPED_TRACE tags any failure with q.
    for (int q = 0; q < int(kSentencesPerQuestion.size()); ++q) {
        SCOPED_TRACE(q);
        QuestionBlock block;
        for (int k = 0; k < kSentencesPerQuestion[q]; ++k)
            block.sentences.append(longSentence(k));
        QList<int> positions;
        for (int k = 0; k < kSentencesPerQuestion[q]; ++k)
            positions.append(k);
        Quest_Serie_T question(youthQuestion(q, block, true, true), positions);
        expectWithinScreen(question);
    }
    Message_T message(QStringLiteral("\r\nNous allons maintenant passer aux questions..."), Message_T::Kind::Announcement);
    expectWithinScreen(message);
    Controle_Reponses control;
    expectWithinScreen(control);
    Aide_Serie_T help(longSentence(1) + QStringLiteral("\r\n") + longSentence(2));
    expectWithinScreen(help);
}

TEST_F(ScreenFitTest, TheAdultWindowsAndTheCoverFit)
{
    KeyWordBlock words;
    for (int p = 0; p < kKeyWordPlaces; ++p)
        words.words[std::size_t(p)] = QStringLiteral("déménagement %1").arg(p);
    KeyWordsDialog keyWords(words, Run::Later, true, true);
    expectWithinScreen(keyWords);

    ContinuationBlock next;
    for (int p = 0; p < kContinuationSentences; ++p)
        next.sentences.append(longSentence(p));
    ContinuationDialog continuation(next, true, true);
    expectWithinScreen(continuation);

    SummaryBlock summary;
    for (int i = 0; i < kSummaries; ++i)
        summary.summaries[std::size_t(i)] = longSentence(i) + QLatin1Char(' ') + longSentence(i);
    for (int i = 0; i < kReactions; ++i)
        summary.reactions[std::size_t(i)] = longSentence(i);
    SummariesDialog summaries(summary, true, true);
    expectWithinScreen(summaries);

    LayoutBlock layout;
    for (int p = 0; p < kPanels; ++p)
        layout.panels[std::size_t(p)] = longSentence(p);
    // -1 builds the first-mode window, with the whole page and the naming buttons. 2 builds a
    // later window about the third view, with the panel choices, so both shapes of the left column
    // are checked.
    for (const int view : {-1, 2}) {
        LayoutViewsDialog views(layout, view, true, true);
        expectWithinScreen(views);
    }
    CorrectionsChoice choice;
    expectWithinScreen(choice);

    TCouv cover(nullptr, 2, 7, 0, true, cover::kModeFirstSentence);
    expectWithinScreen(cover);
}

TEST_F(ScreenFitTest, TheSeriesAWindowFits)
{
    const exo_a::WordBank bank(exo_a::testing::testWords());
    QRandomGenerator random(7);
    exo_a::Exercise exercise = exo_a::Exercise::fresh(1, 1, exo_a::Conditions{}, bank, random);
    ManualScheduler scheduler;
    exo_a::ExerciseWindow window(exercise, scheduler, 1);
    expectWithinScreen(window);
}

} // namespace
} // namespace odra

// The screen is set before the application starts: 1280 x 800 device
// pixels at a scale of 1.5.
int main(int argc, char **argv)
{
    // The offscreen platform reads its screens from the file named after "configfile=", so the
    // file is written to the temporary folder before anything else.
    const QString config = QDir::temp().filePath(QStringLiteral("odra_ecran_1280x800.json"));
    QFile file(config);
    // If the file cannot be opened or written, the program exits with 2 before any test runs,
    // because the screen would not be the small one.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens":[{"name":"ecran","x":0,"y":0,"width":1280,"height":800,"logicalDpi":96}]})") < 0)
        return 2;
    file.close();
    // Both variables must be set before QApplication is constructed, because the platform plugin
    // and the scale factor are read when the application starts.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KVB-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
