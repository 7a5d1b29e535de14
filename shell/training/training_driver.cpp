/*
 * Runs the three commands that open a period (training, history, free choice) and the launch
 * requests they post. Each command identifies a learner and records it, with the library, in
 * m_period. It then ends by posting a launch message or history command through Services rather
 * than running anything itself. launch() and replay() later read the learner back from m_period.
 * runRequest shows the instructions, times the exercise run through SeriesEntryPoints, moves the
 * cycle and charts, then may offer one more series. m_period.learner is cleared on every way out
 * unless that follow-up was posted.
 */
#include "shell/training/training_driver.h"

#include "platform/clock.h"
#include "platform/main_program.h"
#include "platform/texts.h"
#include "shell/training/training_texts.h"

namespace odra::training {

namespace {

// Identification modes and its answer for a chosen learner.
constexpr int kIdentifyTraining = 0;
constexpr int kIdentifyHistory = 1;
constexpr int kIdentifyFreeChoice = 2;
// An answer of 1003 is learner 3; any answer below 1000 means nobody was chosen, and the command
// returns at once.
constexpr int kChosen = 1000;

constexpr int kStart = 1; // the instruction dialog's "go"
// launch and runRequest read any negative source as training, while the free choice posts its
// exercise number, which is 0 or more.
constexpr long kTrainingSource = -1;

// The end window's text for a learner who has done the whole training.
constexpr auto kTrainingFinishedText = "FININI";

} // namespace

TrainingDriver::TrainingDriver(Services &services, SeriesEntryPoints &series)
    : m_services(services), m_entries(&series)
{
}

// One Ok button under the next-series title; the answer is not used.
void TrainingDriver::tell(const QString &text, Icon icon)
{
    Message message;
    message.title = texts::text(texts::kNextSeriesTitle);
    message.text = text;
    message.icon = icon;
    message.buttons = Button::Ok;
    m_services.ask(message);
}

void TrainingDriver::tellNotAvailable(Series series, bool training)
{
    // The series letter fills %1; in training, the sentence saying the training does not move on
    // is added after a line break.
    const QChar letter = QLatin1Char(info(series).letter);
    QString text = texts::kSeriesNotAvailable.toString().arg(letter);
    if (training)
        text += QStringLiteral("\r\n") + texts::kSeriesNotAvailableTraining.toString().arg(letter);
    tell(text, Icon::Information);
}

void TrainingDriver::training()
{
    // Reset at each period's start so that runRequest's single follow-up offer counts only this
    // period's series.
    m_period.seriesDone = 0;
    const int chosen = m_services.identify(kIdentifyTraining);
    m_services.repaint();
    if (chosen < kChosen)
        return;
    const int learner = chosen - kChosen;
    m_period.learner = learner;
    // The flag is set before the position is read, so each early return below goes through stop to
    // clear it and forget the learner.
    m_services.setBusy(learner, true);
    m_period.busy = true;

    // Every way out before the series is requested frees the learner again.
    const auto stop = [&] {
        m_services.setBusy(learner, false);
        m_period.busy = false;
        m_period.learner = -1;
    };

    const Position position = m_services.position(learner);
    m_period.nextSeries = position.nextSeries;
    m_period.library = position.library;
    if (position.library < 0) { // deleted from another workstation meanwhile
        stop();
        tell(texts::kTrainingLearnerGone.toString(), Icon::Stop);
        return;
    }
    // A finished record gets the end window with the fixed finished text, while a next-series code
    // of kTrainingFinished gets it with an empty text.
    if (position.finished) {
        stop();
        m_services.endWindow(QString::fromLatin1(kTrainingFinishedText), learner, position.library);
        return;
    }
    m_services.hideFollowUp();
    m_services.repaint();
    if (position.nextSeries == kTrainingFinished) {
        stop();
        m_services.endWindow(QString(), learner, position.library);
        return;
    }
    const std::optional<Series> next = seriesOfCode(position.nextSeries);
    if (!next) { // a damaged record: nothing sensible to run
        stop();
        tell(texts::kTrainingPositionUnreadable.toString().arg(position.nextSeries), Icon::Stop);
        return;
    }
    // Said before the advice page, which would otherwise move on for nothing.
    if (!m_entries->isAvailable(*next)) {
        stop();
        tellNotAvailable(*next, true);
        return;
    }

    // daysSinceLastTraining fills advice with the stored one; the advice page turns it, the
    // address form and the day count into the advice stored back.
    int advice = 0;
    const int days = m_services.daysSinceLastTraining(learner, advice);
    const int addressCode = m_services.addressForm(learner);
    const int newAdvice = m_services.advice(advice, addressCode, days);
    m_services.storeAdvice(learner, newAdvice);

    // Nothing runs here: the launch message comes back to launch with source -1, which reads the
    // learner and library from m_period.
    m_services.post(info(*next).launchMessage, kTrainingSource);
}

void TrainingDriver::launch(Series series, long source)
{
    const bool training = source < 0;
    const int learner = m_period.learner;
    // A request without a learner (posted twice, or after the period) has
    // nobody to run for.
    const bool followUpPosted = learner >= 0 && runRequest(series, source);

    // Done whatever happened, so a grab left by an exercise is released and the main window told
    // even when nothing ran.
    m_services.releasePointer();
    m_services.notifyMainWindow(kAfterSeriesMessage);
    // Only a training launch clears the busy flag, since only training() sets it.
    if (training && learner >= 0) {
        m_services.setBusy(learner, false);
        m_period.busy = false;
    }
    // After a posted follow-up the learner stays current, so the next launch finds him or her in
    // m_period.
    if (!followUpPosted)
        m_period.learner = -1;
}

bool TrainingDriver::runRequest(Series series, long source)
{
    const bool training = source < 0;
    const SeriesInfo &s = info(series);
    const int learner = m_period.learner;
    const int library = m_period.library;

    if (!m_entries->isAvailable(series)) {
        tellNotAvailable(series, training);
        return false;
    }
    int text = 0;
    bool zoneSet = false;
    // In training the results store gives Series D its next text and zone flag; in free choice the
    // exercise number is the text, with no zone.
    if (series == Series::D) {
        if (training) {
            m_services.nextSeriesD(learner, text, zoneSet);
        } else {
            m_services.readSeriesD(learner, int(source));
            text = int(source);
            zoneSet = false;
        }
    }
    // Series T has exercises only for the youth and adult libraries; any other library returns
    // before the instructions are shown.
    if (series == Series::T && library != kLibraryYouth && library != kLibraryAdult)
        return false;
    const int addressCode = m_services.addressForm(learner);
    // Any answer but kStart cancels the launch: nothing runs, moves or counts.
    if (m_services.instructions(s.instructionIndex, addressCode, learner, false) != kStart)
        return false;
    // Only the adult Series T asks the results store for a test number; every other case passes 0.
    const int testNumber = series == Series::T && library == kLibraryAdult ? m_services.nextTest(learner) : 0;

    // Only the exercise is timed: 90500 ms gives 90.5 seconds for advanceCycle.
    const qint64 started = m_services.clock().elapsedMs();
    const int result = run(series, text, zoneSet, testNumber, training, source);
    const double seconds = double(m_services.clock().elapsedMs() - started) / 1000.0;

    // An abandoned exercise neither moves the cycle nor shows a chart; a training run charts as
    // official, a free choice as free choice.
    if (result != kAbandoned) {
        if (training)
            m_services.advanceCycle(learner, s.codeAfter, seconds);
        m_services.chart(series, learner, library, training, !training);
    }
    // Free-choice runs and series without a follow-up question stop here and do not count toward
    // seriesDone.
    if (!training || !s.asksFollowUp)
        return false;
    // Asked after the first series of the period only, even when it was
    // abandoned.
    ++m_period.seriesDone;
    const Series next = following(series);
    // Offering a series this version cannot run would only lead to a refusal.
    if (m_period.seriesDone >= 2 || !m_entries->isAvailable(next) || !askNextSeries(addressCode))
        return false;
    // The follow-up takes the same posted path with the training source.
    m_services.post(info(next).launchMessage, kTrainingSource);
    return true;
}

int TrainingDriver::run(Series series, int text, bool zoneSet, int testNumber, bool training, long source)
{
    SeriesEntryPoints &e = *m_entries;
    const int learner = m_period.learner;
    const int library = m_period.library;
    // In training this is -1; in free choice it is the chosen exercise number.
    const int chosen = int(source);
    switch (series) {
    case Series::A: return e.Execute_Serie_A(library, learner, training, false);
    // Series B writes its text into m_period.seriesBText.
    case Series::B: return e.Execute_Serie_B(library, learner, training, false, m_period.seriesBText, chosen);
    case Series::C: return e.Execute_Serie_C(library, learner, training, chosen);
    case Series::D:
        return e.Execute_Serie_D(library, learner, text, zoneSet, training, false, seriesDOffset(library));
    case Series::E: return e.Execute_Serie_E(library, learner, training, chosen);
    case Series::F: return e.Execute_Serie_F(library, learner, training, false, chosen);
    case Series::T:
        // Youth Series T runs in two steps: the reading phase returns the text read and sets the
        // speed, and both go to the second step. Abandoning the first step skips the second.
        if (library == kLibraryYouth) {
            long speed = 0;
            const int read = e.Execute_Dial_Serie_T(library, learner, training, speed, chosen);
            if (read == kAbandoned)
                return kAbandoned;
            long answer = 0;
            return e.Execute_Fond_Serie_T(library, read, learner, training, speed, answer);
        }
        // The chosen exercise reaches the adult exercise only in free choice; training passes -1.
        return e.Execute_Serie_T_Adulte(testNumber, kLibraryAdult, learner, training, 0,
                                        training ? -1 : chosen);
    }
    // Reached only for a value outside the enumerators, which counts as abandoned.
    return kAbandoned;
}

bool TrainingDriver::askNextSeries(int addressCode)
{
    Message message;
    message.title = texts::text(texts::kNextSeriesTitle);
    // The wording follows the learner's address form; only Yes accepts.
    message.text = texts::text(isFormal(addressCode) ? texts::kNextSeriesFormal : texts::kNextSeriesFamiliar);
    message.icon = Icon::Question;
    message.buttons = Button::Yes | Button::No;
    return m_services.ask(message) == Button::Yes;
}

void TrainingDriver::history()
{
    const int chosen = m_services.identify(kIdentifyHistory);
    if (chosen < kChosen)
        return;
    const int learner = chosen - kChosen;
    m_period.learner = learner;
    // The button picks the series; a button without a series ends with no learner current.
    const int button = m_services.chooseHistory(learner);
    m_period.library = m_services.library(learner);
    m_services.repaint();
    m_services.hideFollowUp();
    const std::optional<Series> series = seriesOfHistoryButton(button);
    if (!series) {
        m_period.learner = -1;
        return;
    }
    // The history command carries source 0 and later reaches replay, which reads the learner and
    // library from m_period.
    m_services.post(info(*series).historyCommand, 0);
}

void TrainingDriver::replay(Series series)
{
    // Without a current learner a replay only releases the pointer and clears the period.
    const int learner = m_period.learner;
    if (learner >= 0) {
        if (!m_entries->isAvailable(series)) {
            tellNotAvailable(series, false);
        } else {
            const int addressCode = m_services.addressForm(learner);
            // Instructions open in history mode, and a chart follows only a replay that was not
            // abandoned, marked neither official nor free choice.
            if (m_services.instructions(info(series).instructionIndex, addressCode, learner, true) == kStart
                && runHistory(series) != kAbandoned)
                m_services.chart(series, learner, m_period.library, false, false);
        }
    }
    m_services.releasePointer();
    // Each replay ends the period, whatever happened.
    m_period.learner = -1;
}

int TrainingDriver::runHistory(Series series)
{
    SeriesEntryPoints &e = *m_entries;
    const int learner = m_period.learner;
    const int library = m_period.library;
    switch (series) {
    // Every history run passes training false and history true; B gets a throwaway text, while C
    // and F get source -1.
    case Series::A: return e.Execute_Serie_A(library, learner, false, true);
    case Series::B: {
        int text = 0;
        return e.Execute_Serie_B(library, learner, false, true, text, -1);
    }
    case Series::C: return e.Execute_Serie_C(library, learner, false, -1);
    // In history mode Series D takes the learner in its text argument and
    // finds the text in the history record.
    case Series::D: return e.Execute_Serie_D(library, 0, learner, false, false, true, seriesDOffset(library));
    case Series::E: return e.Execute_Historique_Serie_E(library, learner);
    case Series::F: return e.Execute_Serie_F(library, learner, false, true, -1);
    case Series::T: break; // no history of its own
    }
    // Series T counts as abandoned, so replay shows no chart for it.
    return kAbandoned;
}

void TrainingDriver::freeChoice()
{
    const int chosen = m_services.identify(kIdentifyFreeChoice);
    if (chosen < kChosen)
        return;
    const int learner = chosen - kChosen;
    m_period.learner = learner;
    m_period.library = m_services.library(learner);
    const Choice choice = m_services.chooseExercise(learner, m_period.library);
    m_services.repaint();
    const std::optional<Series> series = seriesOfTab(choice.tab);
    // An unknown tab or a negative exercise number means the choice was given up.
    if (!series || choice.exercise < 0) {
        m_period.learner = -1;
        return;
    }
    // Read again after the choice dialog, so the launch uses what the roster holds at that point.
    m_period.library = m_services.library(learner);
    m_services.hideFollowUp();
    if (!m_entries->isAvailable(*series)) {
        tellNotAvailable(*series, false);
        m_period.learner = -1;
        return;
    }
    // Exercise 0 shows the advice page with no stored advice and -1 days, and its answer is not
    // stored.
    if (choice.exercise == 0)
        m_services.advice(0, m_services.addressForm(learner), -1);
    // The exercise number travels as the launch source, which launch reads as free choice because
    // it is not negative.
    m_services.post(info(*series).launchMessage, choice.exercise);
}

} // namespace odra::training
