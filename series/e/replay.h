#pragma once
// The replay of the last training without a window: the hole shown, the
// proposal chosen in it, and what the dialog says about that proposal.

#include "records/histories.h"
#include "records/series_e_help.h"

#include <QString>

namespace odra::exo_e {

class Replay
{
public:
    Replay(const Historique_E &history, const Aide_E &help);

    int text() const { return m_history.holes[0].text; }
    int hole() const { return m_hole; }
    bool hasNext() const { return m_hole + 1 < Historique_E::kHoles; }
    bool hasPrevious() const { return m_hole > 0; }
    void nextHole();
    void previousHole();

    // The proposals of the hole: its non-empty slots; 1-based.
    int proposalCount() const;
    int proposal() const { return m_proposal; }
    void setProposal(int proposal);

    QString pointsText() const;   // "Points obtenus : " + the hole's score
    QString proposalText() const; // the word typed (or chosen)
    QString timeText() const;     // "au bout de " + seconds, 3 significant digits (French decimal comma), " s"
    QString commentText() const;  // the comment, or the four-word choice
    int helpKind() const;         // help asked after the proposal; -1 none, 20 the choice
    const Aide_E_Trou &holeHelp() const { return m_help.holes[std::size_t(m_hole)]; }

private:
    const Historique_E_Trou &record() const { return m_history.holes[std::size_t(m_hole)]; }

    Historique_E m_history;
    Aide_E m_help;
    int m_hole = 0;
    int m_proposal = 1;
};

} // namespace odra::exo_e
