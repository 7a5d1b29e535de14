#pragma once
// The training driver, history and free choice: named texts. Included by texts.h; numbered texts of this part
// are registered by addTrainingTexts() (texts_training.cpp).

#include <QStringView>

namespace odra::texts {

} // namespace odra::texts
