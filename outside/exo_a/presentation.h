#pragma once
// The presentation of an exercise as a state machine:
//
//   Ready --start--> Fixation --(fixation time)--> Exposure --(display time)-->
//   Erasing --> Answer --submit--> Feedback --(feedback time)--> Fixation ...
//   ... after the last word of a list: ListDone --start--> Fixation,
//   after the last list: Finished.
//
// A word is one timed presentation (platform/timed_presentation.h): the
// cross, the word as an exposure, the erase. Every change is shown at once
// through `show` (the window repaints before it returns), and the exposure is
// measured from the end of the paint that shows the word to the end of the
// paint that erases it. Answers are taken only in Answer; anything else is
// ignored.

#include "outside/exo_a/exercise.h"
#include "platform/timed_presentation.h"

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
    void stop() { m_timed.stop(); }

    bool lastCorrect() const { return m_lastCorrect; }
    QString lastWord() const { return m_lastWord; }
    // The last exposure as measured on screen.
    qint64 lastExposureNs() const { return m_lastExposureNs; }

private:
    void enter(Phase phase);
    // The next word: cross, word, erase, then the answer.
    void fixation();
    void afterFeedback();

    Exercise &m_exercise;
    TimedPresentation m_timed;
    std::function<void(Phase)> m_show;
    Timings m_timings;
    Phase m_phase = Phase::Ready;
    qint64 m_lastExposureNs = 0;
    bool m_lastCorrect = false;
    QString m_lastWord;
};

} // namespace odra::exo_a
