/*
 * Chooses a learner's wording by asking the environment's main program for the address form on
 * every call, without caching it.
 */
#include "series/toolkit/address_form.h"

#include "platform/environment.h"
#include "platform/main_program.h"

namespace odra {

bool formalAddress(int learner)
{
    return isFormal(env().addressForm(learner));
}

QString byAddress(int learner, const QString &familiar, const QString &formal)
{
    return formalAddress(learner) ? formal : familiar;
}

} // namespace odra
