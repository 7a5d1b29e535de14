/*
 * Drives the reading window end to end inside a household fixture: each test installs a text file,
 * runs the reading phase through `read` and checks what comes back. `read` accepts the cover
 * window, then hands the built book to a lambda, and the test afterwards checks the returned
 * value, the speed, the stored results, the session and any messages. Texts come either from the
 * bundled sources, which are compiled once, or are made of plain words, so that minimum times and
 * speeds can be worked out by hand. Timer seconds are fed by calling secondElapsed directly, while
 * the time read comes from the fixture's clock, so the two advance independently.
 */
#include "series/t/reading_window/reading_dialog.h"

#include "cover/couverture.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/t/exo_t.h"
#include "series/t/reading_texts.h"
#include "series/t/reading_window/text_pages.h"
#include "series/t/session.h"
#include "tools/atelier/atelier.h"
#include "tools/atelier/series_t_source.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace odra {
namespace {

using testing::child;

constexpr int kLearner = 0;
// Written into every made-up text's version and expected back in the stored result and in the
// session.
constexpr int kTextValue = 7;

// The bundled sources compiled once: texts, catalogue and covers.
const atelier::Compilation &bundled()
{
    // Compiled on first use and kept for the whole run, so every test reads the same bytes without
    // compiling again.
    static const atelier::Compilation compiled = atelier::compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    return compiled;
}

// A text of `count` plain words.
TexteSerieT wordsText(int count, int layout)
{
    TexteSerieT text;
    text.version.setTextValue(kTextValue);
    text.header.layout = std::int16_t(layout);
    for (int i = 0; i < count; ++i) {
        Mot_T word;
        // Every ninth word ends a sentence (i = 8, 17, 26, …); the word count is what the speed is
        // divided from.
        word.text = i % 9 == 8 ? QStringLiteral("lecture. ") : QStringLiteral("mot ");
        text.words.append(word);
    }
    return text;
}

// A household whose children's library holds the bundled Series T books
// (catalogue and covers, so the cover window has nothing to complain about).
class ReadingTest : public testing::HouseholdTest
{
protected:
    ReadingTest()
    {
        // seriesTSession() hands back the same object to every test, so it is reset to keep one
        // test's reading out of the next.
        seriesTSession() = SeriesTSession{};
        const auto &files = bundled().tree.files();
        for (auto it = files.begin(); it != files.end(); ++it) {
            if (it.key().startsWith(QLatin1String("jeunesse/couv/serie_t/")))
                writeFile(library(1) + it.key().mid(8), it.value());
        }
    }

    void installBundled(int text)
    {
        const QByteArray bytes = bundled().tree.files().value(QStringLiteral("jeunesse/serie_t/t%1.tul").arg(text));
        // Empty bytes mean the bundled sources hold no such text.
        ASSERT_FALSE(bytes.isEmpty());
        writeFile(tul(text), bytes);
    }
    void install(int number, const TexteSerieT &text) { writeFile(tul(number), text.encode()); }
    static QString tul(int text) { return paths::seriesText(1, 'T', text, QStringLiteral("tul")); }

    // Runs the reading phase. The cover window that opens first is closed
    // as the learner would; once the pages are built, `drive` acts on the
    // book. A book left open is closed with -100.
    int read(bool official, int chosen, long &speed, const std::function<void(Dial_Serie_T &)> &drive)
    {
        // The cover's and the book's exec loops block this call, so a 5 ms poll of the active
        // modal widget is what acts on them.
        QTimer poll;
        bool driven = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *cover = qobject_cast<TCouv *>(modal)) {
                ++covers;
                // A cover showing up after the book has been driven would be a second cover.
                EXPECT_FALSE(driven);
                cover->accept();
                return;
            }
            auto *book = qobject_cast<Dial_Serie_T *>(modal);
            // Waits until the book has laid out its pages, which it does only once it is on
            // screen.
            if (driven || !book || !book->pagesBuilt())
                return;
            // Set and stopped before drive, so the events the lambda processes cannot drive the
            // book a second time.
            driven = true;
            poll.stop();
            drive(*book);
            if (book->isVisible())
                book->done(-100);
        });
        poll.start(5);
        // A chosen text of -1 leaves the pick to the program, as the official tests do.
        return Execute_Dial_Serie_T(nullptr, 1, kLearner, official, speed, chosen);
    }

    static void key(Dial_Serie_T &book, int key)
    {
        QWidget *focus = book.focusWidget();
        ASSERT_NE(focus, nullptr);
        // Keys go to whichever widget holds focus, which in the book is the unseen control that
        // forwards them.
        QTest::keyClick(focus, Qt::Key(key));
    }
    static QString label(const Dial_Serie_T &book) { return child<QLabel>(book, 1256)->text(); }
    static bool enabled(const Dial_Serie_T &book, int id) { return child<QPushButton>(book, id)->isEnabled(); }
    static void ticks(Dial_Serie_T &book, int count)
    {
        for (int i = 0; i < count; ++i)
            book.secondElapsed();
    }

    static QList<Resultat_T> stored()
    {
        QList<Resultat_T> results;
        Resultat_T r;
        // Index 0 answers with the number of records; the records themselves are numbered from 1.
        const int count = Resultat().Get_Serie_T(kLearner, 0, r);
        for (int i = 1; i <= count; ++i) {
            Resultat().Get_Serie_T(kLearner, i, r);
            results.append(r);
        }
        return results;
    }

    int covers = 0;
};

TEST_F(ReadingTest, TurnsThePagesOfABundledTextWithTheKeys)
{
    installBundled(0);
    // A sentinel: a free reading that is quit must leave the speed untouched.
    long speed = 1234;
    const int result = read(false, 0, speed, [&](Dial_Serie_T &book) {
        const int count = book.pageCount();
        ASSERT_GE(count, 2);
        EXPECT_EQ(label(book), QStringLiteral("page 1 sur %1").arg(count));
        EXPECT_FALSE(enabled(book, 707));
        EXPECT_TRUE(enabled(book, 706));
        EXPECT_FALSE(enabled(book, 708));
        EXPECT_TRUE(child<QPushButton>(book, 1500)->isVisible());
        EXPECT_FALSE(child<QWidget>(book, 1301)->isVisible()) << "one page at a time";
        EXPECT_EQ(child<QPushButton>(book, 706)->text(), QStringLiteral("&Suivante"));
        EXPECT_EQ(child<QPushButton>(book, 707)->text(), QStringLiteral("&Précédente"));
        EXPECT_EQ(child<QPushButton>(book, 708)->text(), QStringLiteral("&Fin"));
        // The keys go to an unseen control, not to a button.
        EXPECT_EQ(qobject_cast<QPushButton *>(book.focusWidget()), nullptr);

        struct Step { int key; int page; };
        // PageUp and Up on page 1 check that turning back stops at the first page.
        for (const Step step : {Step{Qt::Key_PageUp, 1}, Step{Qt::Key_Right, 2}, Step{Qt::Key_Left, 1},
                                Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1}, Step{Qt::Key_PageDown, 2},
                                Step{Qt::Key_PageUp, 1}, Step{Qt::Key_Up, 1}}) {
            key(book, step.key);
            EXPECT_EQ(book.page(), step.page) << step.key;
            EXPECT_EQ(label(book), QStringLiteral("page %1 sur %2").arg(step.page).arg(count));
            EXPECT_EQ(enabled(book, 707), step.page > 1) << step.key;
            EXPECT_EQ(enabled(book, 706), step.page < count) << step.key;
        }
        // Runs to the end with PageDown, whatever the page count.
        while (book.page() < count)
            key(book, Qt::Key_PageDown);
        EXPECT_TRUE(book.lastPageReached());
        EXPECT_FALSE(enabled(book, 706));
        EXPECT_FALSE(enabled(book, 708)) << "the minimum time has not passed";
        // End, Escape and the close command must all leave the book open: Fin is still disabled
        // and reject does nothing.
        key(book, Qt::Key_End);
        key(book, Qt::Key_Escape);
        book.close();
        EXPECT_TRUE(book.isVisible());
        EXPECT_TRUE(book.pointerConfined());
        // Button 1500 is shown only in a free reading; clicking it ends the book with -5, stores
        // nothing and must release the pointer.
        child<QPushButton>(book, 1500)->click();
        EXPECT_FALSE(book.pointerConfined());
    });
    EXPECT_EQ(result, -5);
    EXPECT_EQ(speed, 1234);
    EXPECT_EQ(covers, 1);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());
    // -1 means no reading was handed on to the session.
    EXPECT_EQ(seriesTSession().text, -1);
}

// 700 words: 36 seconds at the default target of 70000 words per hour; 336
// after a reading at 3000 whose questions scored 80 (target 7500).
struct FinCase
{
    // The worked minimums: 700 / 70000 h = 0.01 h = 36 s; 700 / 7500 h ≈ 0.0933 h = 336 s.
    const char *name;
    bool earlierResult;
    int minimum;
    // Whether the last page is reached before the minimum has passed or after it.
    bool lastPageFirst;
    friend void PrintTo(const FinCase &c, std::ostream *os) { *os << c.name; }
};

class FinTest : public ReadingTest, public ::testing::WithParamInterface<FinCase>
{
};

TEST_P(FinTest, FinOpensOnTheLastPageOnceTheMinimumHasPassed)
{
    const FinCase c = GetParam();
    if (c.earlierResult) {
        Resultat_T earlier;
        earlier.readingSpeed = 3000;
        // A stored speed of 3000 followed by questions scoring 80 is what moves the target down to
        // 7500.
        ASSERT_TRUE(Resultat().Set_Serie_T_Vitesse(kLearner, earlier));
        ASSERT_TRUE(Resultat().Set_Serie_T_Question(kLearner, 80, 3, 3000, 60));
    }
    install(4, wordsText(700, EnTete_T::Ragged));
    long speed = 0;
    read(false, 4, speed, [&](Dial_Serie_T &book) {
        ASSERT_GT(book.pageCount(), 1);
        // The one-second reading timer is found by its object name.
        auto *timer = book.findChild<QTimer *>(QStringLiteral("13251"));
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 1000);
        if (c.lastPageFirst) {
            while (book.page() < book.pageCount())
                book.nextPage();
            // One tick short of the minimum keeps Fin closed even on the last page; the next tick
            // opens it.
            ticks(book, c.minimum - 1);
            EXPECT_FALSE(enabled(book, 708));
            ticks(book, 1);
            EXPECT_TRUE(enabled(book, 708));
        } else {
            ticks(book, c.minimum);
            EXPECT_FALSE(enabled(book, 708)) << "not on the last page";
            // With the minimum already passed, Fin stays closed until the last page itself is
            // shown.
            while (book.page() < book.pageCount() - 1)
                book.nextPage();
            EXPECT_FALSE(enabled(book, 708));
            book.nextPage();
            EXPECT_TRUE(enabled(book, 708)) << "at once";
            // Going back leaves it open: the last page has been read.
            book.previousPage();
            EXPECT_TRUE(enabled(book, 708));
        }
        // After the minimum the timer stops, so the counted seconds never exceed it.
        EXPECT_FALSE(timer->isActive()) << "the count stops at the minimum";
        book.quit();
    });
}

INSTANTIATE_TEST_SUITE_P(Minimum, FinTest,
                         ::testing::Values(FinCase{"DefaultTargetLastPageFirst", false, 36, true},
                                           FinCase{"DefaultTargetMinimumFirst", false, 36, false},
                                           FinCase{"AfterASlowReading", true, 336, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReadingTest, AnOfficialReadingStoresItsSpeedAndLeavesTheSessionToTheQuestions)
{
    install(3, wordsText(700, EnTete_T::Justified));
    // Text 5 is installed too, yet the program picks text 3, as the result shows.
    install(5, wordsText(20, EnTete_T::Justified));
    long speed = 0;
    int pages = 0;
    const int result = read(true, -1, speed, [&](Dial_Serie_T &book) {
        EXPECT_FALSE(child<QPushButton>(book, 1500)->isVisible()) << "no quitting a training";
        ASSERT_GE(book.pageCount(), 2);
        // 20'400 ms is 20.4 s; the fraction checks that the speed keeps milliseconds.
        clock.advance(20'400); // page 1
        book.nextPage();
        while (book.page() < book.pageCount()) {
            clock.advance(30'000);
            book.nextPage();
        }
        clock.advance(15'000); // the last page, then back a page and on again
        book.previousPage();
        clock.advance(5'000);
        book.nextPage();
        pages = book.pageCount();
        // 40 ticks pass the 36 s minimum, yet the session expects 36 counted seconds, since the
        // count stops there.
        ticks(book, 40);
        clock.advance(20'000);
        QTest::mouseClick(child<QPushButton>(book, 708), Qt::LeftButton);
        EXPECT_FALSE(book.pointerConfined());
    });
    // 20.4 s on page 1 (milliseconds count), 30 s on each page between,
    // 15 + 5 + 20 s around the last one; less 5 s.
    const double seconds = 20.4 + 30 * (pages - 2) + 15 + 5 + 20 - 5;
    // With 3 pages: 20.4 + 30 + 15 + 5 + 20 − 5 = 85.4 s, so 700 × 3600 / 85.4 ≈ 29508 words per
    // hour.
    const double expected = 700 / (seconds / 3600.0);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(speed, long(expected));
    ASSERT_EQ(stored().size(), 1);
    const Resultat_T r = stored().first();
    EXPECT_EQ(r.readingSpeed, std::int32_t(expected));
    // Only the speed part of the record is written; the question fields stay at -1 and 0.
    EXPECT_EQ(r.questionScore, -1);
    EXPECT_EQ(r.finalMark, -1);
    EXPECT_EQ(r.textValue, kTextValue);
    EXPECT_EQ(r.text, 3);
    EXPECT_EQ(r.questionSpeed, 0);
    EXPECT_EQ(r.comprehension, 0);

    const SeriesTSession &session = seriesTSession();
    EXPECT_EQ(session.text, 3);
    EXPECT_EQ(session.library, 1);
    EXPECT_DOUBLE_EQ(session.speed, expected);
    EXPECT_EQ(session.minimumSeconds, 36);
    EXPECT_EQ(session.secondsCounted, 36);
    EXPECT_TRUE(session.lastPageReached);
    EXPECT_EQ(session.version.textValue(), kTextValue);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A one-page text of 60 words (minimum 3 s): the speed over the time read,
// less 5 seconds, within 15000 and 100000.
TEST_F(ReadingTest, AOnePageTextCanEndOnceTheMinimumHasPassed)
{
    struct Case { int ms; long speed; };
    // 60 words: 65 s − 5 = 60 s gives 3600; 10 − 5 = 5 s gives 43200; 3 − 5 s falls to the floor
    // of 15000; 6 − 5 = 1 s would give 216000 and is capped at 100000.
    const Case cases[] = {{65'000, 3600}, {10'000, 43200}, {3'000, 15000}, {6'000, 100000}};
    // 60 / 70000 h ≈ 3.09 s is the 3 s minimum the ticks below wait for.
    install(0, wordsText(60, EnTete_T::Centred));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ms);
        // Each case from no earlier result: the default minimum.
        QFile::remove(paths::learnerResults(kLearner));
        long speed = 0;
        const int result = read(true, -1, speed, [&](Dial_Serie_T &book) {
            EXPECT_EQ(book.pageCount(), 1);
            EXPECT_EQ(label(book), QStringLiteral("page 1 sur 1"));
            EXPECT_FALSE(enabled(book, 706));
            EXPECT_FALSE(enabled(book, 707));
            ticks(book, 2);
            EXPECT_FALSE(enabled(book, 708));
            ticks(book, 1);
            EXPECT_TRUE(enabled(book, 708));
            clock.advance(c.ms);
            // End finishes the reading once Fin is enabled.
            key(book, Qt::Key_End);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(speed, c.speed);
        ASSERT_EQ(stored().size(), 1);
        EXPECT_EQ(stored().first().readingSpeed, c.speed);
    }
}

TEST_F(ReadingTest, WithoutANextTextTheProgramStopsAfterItsMessage)
{
    long speed = 99;
    // No text file is installed at all, so the program has none to pick.
    EXPECT_EQ(read(true, -1, speed, [](Dial_Serie_T &) { ADD_FAILURE() << "no book"; }), -5);
    ASSERT_EQ(prompts.shown().size(), 1);
    const Message &message = prompts.shown().first();
    EXPECT_EQ(message.text,
              QStringLiteral("Un problème de fichier est survenu avec \r\nRES_T.RES\r\nODRA va s'arrêter !! "));
    EXPECT_EQ(message.title, QStringLiteral("Pb de fichiers"));
    EXPECT_EQ(message.icon, Icon::Stop);
    // The program is stopped with code 1 after the message.
    EXPECT_EQ(terminatedWith, 1);
    EXPECT_EQ(speed, 99);
    EXPECT_EQ(covers, 0);
}

TEST_F(ReadingTest, ATextFileThatCannotBeReadIsNamedAndNothingOpens)
{
    struct Case { const char *name; std::function<void()> prepare; QStringView message; };
    const Case cases[] = {
        {"missing", [] {}, texts::kReadingTextMissing},
        {"refused",
         [&] {
             install(6, wordsText(30, 1));
             files.failOn(testing::FileOp::Read, QStringLiteral("t6.tul"));
         },
         texts::kReadingTextMissing},
        {"shorter than its headers", [&] { writeFile(tul(6), QByteArray(150, 'x')); }, texts::kReadingTextDamaged},
        {"without a word", [&] { writeFile(tul(6), wordsText(0, 1).encode() + QByteArray(20, '\0')); },
         texts::kReadingTextDamaged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no file, no injected faults and no prompts, so one case cannot
        // colour the next.
        QFile::remove(tul(6));
        files.clearFaults();
        prompts.clear();
        c.prepare();
        long speed = 5;
        EXPECT_EQ(read(false, 6, speed, [](Dial_Serie_T &) { ADD_FAILURE() << "no book"; }), -5);
        EXPECT_EQ(speed, 5);
        // The message names the text file's full path after its fixed text.
        EXPECT_EQ(prompts.texts(), QStringList{c.message.toString() + tul(6)});
        EXPECT_EQ(prompts.shown().value(0).title, QStringLiteral("Pb de fichiers"));
    }
    // A text that fails to load stops the run before any cover opens, and the program is not
    // terminated.
    EXPECT_EQ(covers, 0);
    EXPECT_EQ(terminatedWith, -1);
}

TEST_F(ReadingTest, ASpeedTheStoreCannotKeepEndsTheReadingWithoutQuestions)
{
    install(0, wordsText(30, EnTete_T::Ragged));
    // Learner 0's results file refuses to save, so the speed cannot be stored.
    files.failOn(testing::FileOp::Save, QStringLiteral("0.RES"));
    long speed = 8;
    const int result = read(true, -1, speed, [&](Dial_Serie_T &book) {
        ticks(book, 2);
        clock.advance(30'000);
        book.finish();
        EXPECT_FALSE(book.pointerConfined());
    });
    EXPECT_EQ(result, -5);
    EXPECT_EQ(speed, 8);
    EXPECT_EQ(prompts.texts(), QStringList{texts::kResultsNotSaved.toString() + paths::learnerResults(kLearner)});
    EXPECT_EQ(seriesTSession().text, -1);
    // Faults are cleared first, so that stored() can read the results file back.
    files.clearFaults();
    EXPECT_TRUE(stored().isEmpty());
}

// Counts the presses that reach the book's widgets; the book's own filter,
// installed later, sees them first.
class PressProbe : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // Returning false lets every event pass on unchanged.
        return false;
    }
    int presses = 0;
};

TEST_F(ReadingTest, OnlyTheButtonFrameTakesClicks)
{
    install(1, wordsText(1500, EnTete_T::Ragged));
    PressProbe probe;
    // Installed before the book exists; Qt runs the filter installed last first, so the book's
    // filter sees each press before this probe.
    qApp->installEventFilter(&probe);
    long speed = 0;
    read(false, 1, speed, [&](Dial_Serie_T &book) {
        probe.presses = 0;
        // A click on the page area is swallowed while the pointer is confined; one on the Suivante
        // button gets through and turns the page.
        QTest::mouseClick(child<QWidget>(book, 301), Qt::LeftButton);
        EXPECT_EQ(probe.presses, 0);
        QTest::mouseClick(child<QPushButton>(book, 706), Qt::LeftButton);
        EXPECT_EQ(probe.presses, 1);
        EXPECT_EQ(book.page(), 2);
        book.quit();
    });
    qApp->removeEventFilter(&probe);
}

// The centred fixture: a poem, one verse a line.
TexteSerieT centredPoem()
{
    QFile source(QStringLiteral(ODRA_SOURCE_DIR "/series/t/reading_window/tests/centred_poem.texte"));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    atelier::Book book;
    book.library = 1;
    book.series = 'T';
    book.text = 8;
    atelier::Diagnostics diagnostics;
    const std::optional<atelier::SeriesTText> compiled =
        atelier::compileSeriesTText(source.fileName(), source.readAll(), {book}, diagnostics);
    EXPECT_TRUE(compiled);
    // Falls back to an empty text when compiling fails, after the EXPECT above has already failed.
    return compiled ? *TexteSerieT::decode(compiled->tul) : TexteSerieT{};
}

// Every kind of layout with the real fonts: each word inside its page area,
// justified lines flush with the right limit, centred lines centred, facing
// pages side by side in the smaller size.
TEST_F(ReadingTest, EveryLayoutKeepsItsWordsInsideThePage)
{
    for (const int layout : {EnTete_T::Ragged, EnTete_T::Justified, EnTete_T::Centred, EnTete_T::TwoPages}) {
        SCOPED_TRACE(layout);
        TexteSerieT text =
            layout == EnTete_T::Centred
                ? centredPoem()
                : *TexteSerieT::decode(bundled().tree.files().value(QStringLiteral("jeunesse/serie_t/t0.tul")));
        // Only the poem is centred in its source; the check runs before the layout is overwritten.
        ASSERT_EQ(text.header.layout == EnTete_T::Centred, layout == EnTete_T::Centred);
        text.header.layout = std::int16_t(layout);
        install(2, text);
        long speed = 0;
        read(false, 2, speed, [&](Dial_Serie_T &book) {
            const bool twoPages = layout == EnTete_T::TwoPages;
            EXPECT_EQ(child<QWidget>(book, 1301)->isVisible(), twoPages);
            const FontMetricsT &metrics = book.pages()->metrics();
            EXPECT_EQ(metrics.font(Mot_T::Plain).pointSize(), twoPages ? 12 : 13);
            EXPECT_EQ(metrics.font(Mot_T::Title).pointSize(), 14);
            EXPECT_TRUE(metrics.font(Mot_T::Title).bold());
            const PageLayout &placed = book.pages()->pageLayout();
            EXPECT_EQ(placed.pageCount, book.pageCount());
            bool rightSide = false;
            int justified = 0;
            for (qsizetype i = 0; i < placed.words.size(); ++i) {
                const PlacedWord &word = placed.words[i];
                const QRect area = book.pages()->area(word.side);
                rightSide |= word.side == 1;
                // The ink end leaves out trailing spaces, so that a word's space is not counted
                // against the 20-pixel margin.
                const int inkEnd = word.x + metrics.width(word.text.trimmed(), word.style);
                EXPECT_GE(word.x, 20) << word.text.toStdString();
                EXPECT_LE(inkEnd, area.width() - 20) << word.text.toStdString();
                EXPECT_LE(word.line * metrics.lineHeight(), area.height() - 20) << word.text.toStdString();
                if (!word.endOfLine)
                    continue;
                // A line counts as justified when the word before its last one on the same line
                // carries extra width.
                const bool widened = i > 0 && placed.words[i - 1].line == word.line && placed.words[i - 1].extra > 0;
                if (widened) {
                    ++justified;
                    // Flushness is measured with the full text, trailing space included, against
                    // the right limit.
                    EXPECT_EQ(word.x + metrics.width(word.text, word.style), area.width() - 20)
                        << word.text.toStdString();
                }
                if (layout == EnTete_T::Centred) {
                    // Walks back to the first word of the same line and page, then compares the
                    // left and right gaps to within 1 pixel.
                    qsizetype first = i;
                    while (first > 0 && placed.words[first - 1].line == word.line &&
                           placed.words[first - 1].page == word.page)
                        --first;
                    const int before = placed.words[first].x - 20;
                    const int after = area.width() - 20 - inkEnd;
                    EXPECT_LE(std::abs(before - after), 1) << word.text.toStdString();
                }
            }
            EXPECT_EQ(rightSide, twoPages);
            // More than 10 widened lines are expected only from the justified layout.
            EXPECT_EQ(justified > 10, layout == EnTete_T::Justified) << justified;
            book.quit();
        });
    }
}

} // namespace
} // namespace odra
