// The atelier's readers of what a teacher writes: a book declaration and a
// youth Series T text source, on any bytes.

#include "tools/atelier/book_source.h"
#include "tools/atelier/series_t_source.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace odra::atelier;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Diagnostics diagnostics;
    QList<Book> books;
    if (std::optional<Book> book = readBook(QStringLiteral("t0.livre"), bytes, diagnostics))
        books << *book;
    compileSeriesTText(QStringLiteral("t0.texte"), bytes, books, diagnostics);
    return 0;
}
