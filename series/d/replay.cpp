/*
 * Steps the learner through each unfound question in turn; every call checks the current step, and
 * only a right answer moves it on.
 */
#include "series/d/replay.h"

#include "series/d/zone_layout.h"

namespace odra::exo_d {

Replay::Replay(const TextData &data, const Historique_D &history) : m_data(data)
{
    // Questions are kept in ascending order, so the replay follows the exercise's order.
    for (int q = 0; q < kQuestions; ++q) {
        if (!history.found[std::size_t(q)])
            m_questions.append(q);
    }
}

void Replay::advance()
{
    switch (step()) {
    case Step::Read: m_step = Step::Reformulate; break;
    case Step::Clues: m_step = Step::FindPart; break;
    default: break;
    }
}

bool Replay::chooseReformulation(int choice)
{
    if (step() != Step::Reformulate || choice != m_data.questions.questions[std::size_t(question())].right)
        return false;
    m_step = Step::Clues;
    return true;
}

// The word data is queried with the question's 1-based number.
int Replay::answerPart() const { return done() ? -1 : exo_d::answerPart(m_data.text.words, question() + 1); }

bool Replay::clickPart(int part)
{
    if (step() != Step::FindPart || part != answerPart())
        return false;
    m_step = Step::FindPlace;
    return true;
}

bool Replay::clickPlace(int word)
{
    if (step() != Step::FindPlace || !isAnswerPlace(m_data.text.words, word, answerPart(), question() + 1))
        return false;
    nextQuestion();
    return true;
}

void Replay::nextQuestion()
{
    // Once the index passes the last question, done() makes step() report Done.
    ++m_index;
    m_step = Step::Read;
}

} // namespace odra::exo_d
