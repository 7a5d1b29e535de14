#pragma once
// Three small questions whose right answers are 1, 2 and 3 (0-based).

#include "series/b/text_files.h"

namespace odra::exo_b::testing {

inline Questions smallQuestions()
{
    Questions questions;
    for (int k = 0; k < kQuestions; ++k) {
        Question &q = questions[std::size_t(k)];
        q.text = QStringLiteral("Question %1\u00A0?").arg(k + 1);
        for (int a = 0; a < kAnswers; ++a)
            q.answers << QStringLiteral("Réponse %1.%2").arg(k + 1).arg(a + 1);
        q.right = k + 1;
    }
    return questions;
}

} // namespace odra::exo_b::testing
