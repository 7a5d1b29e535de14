/*
 * Counts live silencers in one function-local counter, and beep() calls QApplication::beep only
 * while that count is zero.
 */
#include "platform/widgets/beep.h"

#include <QApplication>

namespace odra {

namespace {

int &silencers()
{
    static int count = 0;
    return count;
}

} // namespace

void beep()
{
    if (!beepsSilenced())
        QApplication::beep();
}

bool beepsSilenced() { return silencers() > 0; }

BeepSilencer::BeepSilencer() { ++silencers(); }

BeepSilencer::~BeepSilencer() { --silencers(); }

} // namespace odra
