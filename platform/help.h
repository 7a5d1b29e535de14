#pragma once
// Opening a page of the program's help (aides/<name>.hlp) at a topic. A page
// that cannot be shown is reported by the help viewer itself, once, so
// callers add no message of their own.

#include <QString>

namespace odra {

bool showHelp(const QString &name, const QString &topic = {});

} // namespace odra
