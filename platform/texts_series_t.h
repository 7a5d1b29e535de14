#pragma once
// Series T (youth): the reading window: named texts. Included by texts.h; numbered texts of this part
// are registered by addSeriesTTexts() (texts_series_t.cpp).

#include <QStringView>

namespace odra::texts {

} // namespace odra::texts
