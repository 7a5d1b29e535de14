#pragma once
// The household's choice about the first-advice window: the single byte of
// pr_co.ini in the start directory, non-zero to show the window at start-up.

namespace odra::welcome {

// True when the window is to be shown: no file, or a file whose byte is not
// zero. An existing file that cannot be read (or is empty) asks for the
// window too, which then writes the file again.
bool firstAdviceWanted();

// Creates or replaces the file with the single byte 1 (wanted) or 0. False
// when it could not be written.
bool saveFirstAdviceWanted(bool wanted);

} // namespace odra::welcome
