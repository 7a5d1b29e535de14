// A book catalogue (refer_x.txt) on any bytes: lines and typed breaks.

#include "records/book_catalogue.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &line : odra::catalogue::decodeLines(bytes))
        odra::catalogue::expandTypedBreaks(line);
    return 0;
}
