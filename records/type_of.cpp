/*
 * Reads and writes a few little-endian fields inside the raw 52-byte header held in
 * type_of::bytes. Getters return zero when the array is too short for the field, and setters first
 * pad it to 52 bytes with zeros. decode copies exactly the first 52 bytes of its input and refuses
 * anything shorter.
 */
#include "records/type_of.h"

#include "platform/le.h"

namespace odra {

// Every accessor works on a full header, whatever was assigned to `bytes`.
namespace {
QByteArray &fullSize(QByteArray &bytes)
{
    // Padding keeps the bytes already there: a 10-byte array grows to 52 before the setter writes
    // at its fixed offset.
    if (bytes.size() < type_of::kSize)
        bytes.append(type_of::kSize - bytes.size(), '\0');
    return bytes;
}

bool holds(const QByteArray &bytes, qsizetype offset, qsizetype size)
{
    return bytes.size() >= offset + size;
}
} // namespace

std::int16_t type_of::textValue() const
{
    return holds(bytes, TextValue, 2) ? le::i16(bytes, TextValue) : 0;
}

void type_of::setTextValue(std::int16_t value)
{
    le::setI16(fullSize(bytes), TextValue, value);
}

double type_of::wordCount() const
{
    return holds(bytes, WordCount, 8) ? le::f64(bytes, WordCount) : 0.0;
}

void type_of::setWordCount(double value)
{
    le::setF64(fullSize(bytes), WordCount, value);
}

double type_of::referenceScore() const
{
    return holds(bytes, ReferenceScore, 8) ? le::f64(bytes, ReferenceScore) : 0.0;
}

void type_of::setReferenceScore(double value)
{
    le::setF64(fullSize(bytes), ReferenceScore, value);
}

std::optional<type_of> type_of::decode(QByteArrayView data)
{
    if (data.size() < kSize)
        return std::nullopt;
    type_of header;
    header.bytes = data.first(kSize).toByteArray();
    return header;
}

} // namespace odra
