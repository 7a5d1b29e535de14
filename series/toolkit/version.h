#pragma once
// The 52-byte header opening every binary text file of the series, read and
// written whole right after the file is opened.

#include "records/type_of.h"

class QIODevice;

namespace odra {

// Reads the header and moves past it. False, with the header untouched, when
// the read fails or the file holds fewer than 52 bytes.
bool Get_Version(QIODevice &file, type_of &header);
// Writes exactly 52 bytes (a shorter header is padded with NUL).
bool Set_Version(QIODevice &file, const type_of &header);

} // namespace odra
