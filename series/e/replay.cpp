/*
 * Steps through a stored history hole by hole and proposal by proposal, reading the layout that
 * Exercise writes: proposal k (1-based) at index k - 1, and both the help asked after it and its
 * comment at index k.
 */
#include "series/e/replay.h"

#include "series/e/e_texts.h"
#include "series/e/exercise.h"

#include <QLocale>

namespace odra::exo_e {

Replay::Replay(const Historique_E &history, const Aide_E &help) : m_history(history), m_help(help) {}

void Replay::nextHole()
{
    if (hasNext()) {
        ++m_hole;
        m_proposal = 1;
    }
}

void Replay::previousHole()
{
    if (hasPrevious()) {
        --m_hole;
        m_proposal = 1;
    }
}

int Replay::proposalCount() const
{
    int count = 0;
    for (const QString &p : record().proposals)
        count += p.isEmpty() ? 0 : 1;
    return count;
}

// The proposal is kept between 1 and the count, and stays 1 for a hole with no proposal.
void Replay::setProposal(int proposal) { m_proposal = std::clamp(proposal, 1, std::max(1, proposalCount())); }

QString Replay::pointsText() const
{
    return texts::text(texts::kSeriesEPoints) + QString::number(record().score);
}

QString Replay::proposalText() const { return record().proposals[std::size_t(m_proposal - 1)]; }

QString Replay::timeText() const
{
    if (proposalCount() == 0)
        return QString();
    const double seconds = record().times[std::size_t(m_proposal - 1)];
    // Seconds are formatted with the French locale and 3 significant digits.
    return texts::kSeriesEAfter.toString() + QLocale(QLocale::French).toString(seconds, 'g', 3) + texts::kSeriesESeconds.toString();
}

int Replay::helpKind() const
{
    // Index k is where the help asked after proposal k, or the four-word choice, is stored; -1
    // outside the array.
    const std::size_t after = std::size_t(m_proposal);
    return after < record().helps.size() ? record().helps[after] : -1;
}

QString Replay::commentText() const
{
    if (proposalCount() == 0)
        return QString();
    // When the choice took this slot, its label replaces the comment.
    if (helpKind() == kChoiceMark)
        return texts::text(texts::kSeriesEFourWordChoice);
    const int comment = record().comments[std::size_t(m_proposal)];
    // Only comment values 0..11 map to a text; any other gives an empty string.
    return comment >= 0 && comment <= 11 ? texts::text(texts::kSeriesECommentFirst + comment) : QString();
}

} // namespace odra::exo_e
