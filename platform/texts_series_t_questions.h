#pragma once
// Series T (youth): the question phase: named texts. Included by texts.h; numbered texts of this part
// are registered by addSeriesTQuestionTexts() (texts_series_t_questions.cpp).

#include <QStringView>

namespace odra::texts {

} // namespace odra::texts
