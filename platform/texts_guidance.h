#pragma once
// Instructions of the series and the advice page: named texts. Included by texts.h; numbered texts of this part
// are registered by addGuidanceTexts() (texts_guidance.cpp).

#include <QStringView>

namespace odra::texts {

} // namespace odra::texts
