/*
 * Returns the one session, a function-local static built on first call.
 */
#include "series/t/session.h"

namespace odra {

SeriesTSession &seriesTSession()
{
    static SeriesTSession session;
    return session;
}

} // namespace odra
