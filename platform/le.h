/*
 * Reads and writes fixed-width integers and IEEE floats at byte offsets, converting to and from
 * little-endian order whatever the host's order is. Every typed accessor goes through get or put.
 * The float accessors move the raw bits through an unsigned integer of the same width with memcpy,
 * so the bits are reinterpreted rather than converted numerically.
 */
#pragma once
// Little-endian fields at fixed offsets of a byte buffer. Every record layout
// of the system is read and written through these, never by copying structs.

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace odra::le {

// The caller must keep offset + sizeof(T) within the buffer. The check is an assertion, active
// only in debug builds.
template <typename T>
inline T get(QByteArrayView bytes, qsizetype offset)
{
    Q_ASSERT(offset >= 0 && offset + qsizetype(sizeof(T)) <= bytes.size());
    return qFromLittleEndian<T>(bytes.data() + offset);
}

// put never grows the buffer: it must already be sized to hold the field.
template <typename T>
inline void put(QByteArray &bytes, qsizetype offset, T value)
{
    Q_ASSERT(offset >= 0 && offset + qsizetype(sizeof(T)) <= bytes.size());
    qToLittleEndian<T>(value, bytes.data() + offset);
}

inline std::uint8_t u8(QByteArrayView b, qsizetype o) { return std::uint8_t(b[o]); }
inline std::int16_t i16(QByteArrayView b, qsizetype o) { return get<std::int16_t>(b, o); }
inline std::int32_t i32(QByteArrayView b, qsizetype o) { return get<std::int32_t>(b, o); }

inline double f64(QByteArrayView b, qsizetype o)
{
    // The eight bytes are read as an integer first; for example, bytes 00 00 00 00 00 00 F0 3F
    // give 1.0.
    const std::uint64_t bits = get<std::uint64_t>(b, o);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline float f32(QByteArrayView b, qsizetype o)
{
    const std::uint32_t bits = get<std::uint32_t>(b, o);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Like put, this writes into an existing byte and needs o within the buffer.
inline void setU8(QByteArray &b, qsizetype o, std::uint8_t v) { b[o] = char(v); }
inline void setI16(QByteArray &b, qsizetype o, std::int16_t v) { put(b, o, v); }
inline void setI32(QByteArray &b, qsizetype o, std::int32_t v) { put(b, o, v); }

inline void setF64(QByteArray &b, qsizetype o, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put(b, o, bits);
}

inline void setF32(QByteArray &b, qsizetype o, float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put(b, o, bits);
}

} // namespace odra::le
