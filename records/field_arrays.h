/*
 * Reads or writes N consecutive little-endian fields through the le:: helpers, starting at offset.
 * Int32 fields sit 4 bytes apart and uint8 fields 1 byte apart, so element i goes to offset plus
 * stride times i, and N int32 values span 4N bytes.
 */
#pragma once
// Runs of equal fields laid end to end, shared by the record codecs.

#include "platform/le.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace odra::fields {

template <std::size_t N>
void readI32s(QByteArrayView bytes, qsizetype offset, std::array<std::int32_t, N> &out)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = le::i32(bytes, offset + qsizetype(4 * i));
}

template <std::size_t N>
void writeI32s(QByteArray &bytes, qsizetype offset, const std::array<std::int32_t, N> &values)
{
    for (std::size_t i = 0; i < N; ++i)
        le::setI32(bytes, offset + qsizetype(4 * i), values[i]);
}

template <std::size_t N>
void readU8s(QByteArrayView bytes, qsizetype offset, std::array<std::uint8_t, N> &out)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = le::u8(bytes, offset + qsizetype(i));
}

template <std::size_t N>
void writeU8s(QByteArray &bytes, qsizetype offset, const std::array<std::uint8_t, N> &values)
{
    for (std::size_t i = 0; i < N; ++i)
        le::setU8(bytes, offset + qsizetype(i), values[i]);
}

} // namespace odra::fields
