#pragma once
// Series T adult: named texts. Included by texts.h; numbered texts of this part
// are registered by addSeriesTAdultTexts() (texts_series_t_adult.cpp).

#include <QStringView>

namespace odra::texts {

} // namespace odra::texts
