#pragma once
// The cover picture of a book of the collection: a coloured cover per series
// with the title, the author and the collection's name, written as a
// Windows DIB (BMP, 24 bits). Drawing text needs a QGuiApplication.

#include "tools/atelier/book_source.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace odra::atelier {

inline constexpr QSize kCoverSize{180, 250};

QImage drawCover(const Book &book);
// The picture as the bytes of a .dib file; empty when it cannot be encoded.
QByteArray coverBytes(const Book &book);

} // namespace odra::atelier
