// The youth Series T text file (t<N>.tul) reader on any bytes.

#include "records/series_t.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<odra::TexteSerieT> text = odra::TexteSerieT::decode(bytes))
        text->encode();
    return 0;
}
