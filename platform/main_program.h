#pragma once
// What a library may ask of the main program without knowing it: the form of
// address of a learner, and commands posted to the work area.

namespace odra {

// The message a library sends the main program to learn the form of address.
inline constexpr int kAddressFormQuery = 29001; // learner number -> 0..3

class MainProgram
{
public:
    virtual ~MainProgram() = default;
    // 0 or 1: formal "vous"; 2 or 3: familiar "tu".
    virtual int addressForm(int learner) = 0;
    // Posts a command to the work area; it runs once the caller returns.
    virtual void postCommand(int command, long param1 = 0, long param2 = 0) = 0;
};

// True when the address code selects the formal wording.
constexpr bool isFormal(int addressCode) { return addressCode < 2; }

// True when the address code is that of a woman or a girl (codes 1 and 3):
// the words that refer to the learner then take the feminine.
constexpr bool isFemale(int addressCode) { return addressCode == 1 || addressCode == 3; }

} // namespace odra
