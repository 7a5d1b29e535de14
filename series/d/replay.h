#pragma once
// The history mode without a window: the questions the learner did not find
// in the last training, each replayed through its steps (read the question,
// choose its reformulation, read the clues, find the part, find the place).

#include "records/histories.h"
#include "series/d/run.h"

#include <QList>

namespace odra::exo_d {

class Replay
{
public:
    enum class Step { Read, Reformulate, Clues, FindPart, FindPlace, Done };

    Replay(const TextData &data, const Historique_D &history);

    const QList<int> &questions() const { return m_questions; } // 0-based, not found
    bool done() const { return m_index >= m_questions.size(); }
    int question() const { return done() ? -1 : m_questions.at(m_index); }
    Step step() const { return done() ? Step::Done : m_step; }

    // Read → Reformulate → Clues → FindPart: each step passed in order.
    void advance();
    // Reformulate: true when `choice` is the right one (then Clues).
    bool chooseReformulation(int choice);
    // FindPart: true when the answer lies in `part` (then FindPlace).
    bool clickPart(int part);
    // FindPlace: the answer rule of the exercise, in the answer's part; true
    // moves on to the next question.
    bool clickPlace(int word);
    int answerPart() const;

private:
    void nextQuestion();

    const TextData &m_data;
    QList<int> m_questions;
    qsizetype m_index = 0;
    Step m_step = Step::Read;
};

} // namespace odra::exo_d
