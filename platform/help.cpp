/*
 * Asks the environment's launcher to open the named help file at topic and returns its answer.
 */
#include "platform/help.h"

#include "platform/environment.h"
#include "platform/paths.h"

namespace odra {

bool showHelp(const QString &name, const QString &topic)
{
    return env().launcher().openDocument(paths::helpFile(name), topic);
}

} // namespace odra
