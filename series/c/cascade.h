#pragma once
// The cascade of a list as a state machine on the platform's timed
// presentations. For each item p = 0..19:
//
//   Bullet (line p - 1 erased, "•" on line p, 500 ms) --> Item (the item in
//   clear on line p, 180 ms, responses open) --> Silhouette (70 ms) --> ...
//
// then Pause (every line blank, 500 ms) and ListDone, or Finished after the
// sixth list. The item in clear is an exposure: measured from the end of
// its paint to the end of the paint of its silhouette. One response is
// taken per item display; anything outside a display is ignored.

#include "platform/timed_presentation.h"
#include "series/c/scoring.h"

#include <QList>

#include <functional>

namespace odra::exo_c {

enum class Phase { Ready, Bullet, Item, Silhouette, Pause, ListDone, Finished };

struct Timings
{
    int bulletMs = 500;
    int itemMs = 180;
    int silhouetteMs = 70;
    int pauseMs = 500;
};

class Cascade
{
public:
    Cascade(Exercise &exercise, Scheduler &scheduler, std::function<void(Phase)> show, Timings timings = {});

    Phase phase() const { return m_phase; }
    // The line of the item being presented (0..19).
    int position() const { return m_position; }
    bool responsesOpen() const { return m_open; }
    bool running() const { return m_phase != Phase::Ready && m_phase != Phase::ListDone && m_phase != Phase::Finished; }
    const Exercise &exercise() const { return m_exercise; }
    Timings timings() const { return m_timings; }

    // Ready: presents the current list. False otherwise.
    bool start();
    // ListDone: the next list becomes current, Ready to start.
    bool nextList();
    // The signal or synonym key: taken once per item display.
    bool respond(Key key);
    void stop() { m_timed.stop(); }

    // Every item exposure measured on screen, in order.
    const QList<qint64> &exposuresNs() const { return m_exposures; }

private:
    void enter(Phase phase, int position);

    Exercise &m_exercise;
    TimedPresentation m_timed;
    std::function<void(Phase)> m_show;
    Timings m_timings;
    Phase m_phase = Phase::Ready;
    int m_position = 0;
    bool m_open = false;
    QList<qint64> m_exposures;
};

} // namespace odra::exo_c
