#pragma once
// The program's warning beep. Every beep goes through beep(), so a window
// that must stay silent (the question phase of a series) can turn it off for
// as long as it exists.

namespace odra {

// Beeps unless a BeepSilencer is alive.
void beep();
bool beepsSilenced();

// Silences beep() from construction to destruction; silencers nest.
class BeepSilencer
{
public:
    BeepSilencer();
    ~BeepSilencer();
    BeepSilencer(const BeepSilencer &) = delete;
    BeepSilencer &operator=(const BeepSilencer &) = delete;
};

} // namespace odra
