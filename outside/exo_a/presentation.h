#pragma once
// The presentation of an exercise as a state machine:
//
//   Ready --start--> Fixation --(fixation time)--> Exposure --(display time)-->
//   Erasing --> Answer --submit--> Feedback --(feedback time)--> Fixation ...
//   ... after the last word of a list: ListDone --start--> Fixation,
//   after the last list: Finished.
//
// Every change is shown at once through `show` (the window repaints before it
// returns), and the exposure is measured from the end of the paint that shows
// the word to the end of the paint that erases it. Answers are taken only in
// Answer; anything else is ignored.

#include "outside/exo_a/exercise.h"
#include "outside/exo_a/scheduler.h"

#include <functional>

namespace odra::exo_a {

enum class Phase { Ready, Fixation, Exposure, Erasing, Answer, Feedback, ListDone, Finished };

struct Timings
{
    int fixationMs = 800;
    int feedbackMs = 1200;
};

class Presentation
{
public:
    Presentation(Exercise &exercise, Scheduler &scheduler, std::function<void(Phase)> show,
                 Timings timings = {});

    Phase phase() const { return m_phase; }
    const Exercise &exercise() const { return m_exercise; }

    // Ready or ListDone: the next list begins with its first fixation.
    bool start();
    // Answer only: records the answer and shows the feedback.
    bool submit(const QString &typed);
    void stop() { m_scheduler.cancel(); }

    bool lastCorrect() const { return m_lastCorrect; }
    QString lastWord() const { return m_lastWord; }
    // The last exposure as measured on screen.
    qint64 lastExposureNs() const { return m_lastExposureNs; }

private:
    void enter(Phase phase);
    void fixation();
    void exposure();
    void erase();
    void afterFeedback();

    Exercise &m_exercise;
    Scheduler &m_scheduler;
    std::function<void(Phase)> m_show;
    Timings m_timings;
    Phase m_phase = Phase::Ready;
    qint64 m_shownAt = 0;
    qint64 m_erasePaintNs = 0; // how long an erase takes to paint (estimate)
    int m_erasePaints = 0;
    qint64 m_lastExposureNs = 0;
    bool m_lastCorrect = false;
    QString m_lastWord;
};

} // namespace odra::exo_a
