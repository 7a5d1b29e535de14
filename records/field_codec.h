#pragma once
// Each record layout is written once, as a function that visits its fields:
//
//   void layout(auto &f, fields::Of<Resultat_A> auto &r)
//   { f.i32(0, r.spanStart); f.i32(4, r.displayStart); ... }
//
// encode() runs it with a Writer and decode() with a Reader, so reading and
// writing cannot disagree on an offset. Layouts are declared in namespace odra
// next to their record and found by argument-dependent lookup.

#include "platform/codec.h"
#include "platform/le.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace odra::fields {

// A layout takes its record const (to write) or not (to read).
template <class R, class Record>
concept Of = std::same_as<std::remove_const_t<R>, Record>;

template <class T> inline constexpr bool isArray = false;
template <class T, std::size_t N> inline constexpr bool isArray<std::array<T, N>> = true;

// Visits the elements of an array, or of an array of arrays, laid end to end
// `width` bytes apart; returns the offset just after the last.
template <class A, class Visit>
qsizetype eachOf(qsizetype offset, qsizetype width, A &values, const Visit &visit)
{
    for (auto &value : values) {
        if constexpr (isArray<std::remove_cvref_t<decltype(value)>>) {
            offset = eachOf(offset, width, value, visit);
        } else {
            visit(offset, value);
            offset += width;
        }
    }
    return offset;
}

// The composite field kinds, built on the scalar ones (u8, flag, i16, i32,
// f32, f64, text) and on shifted() that Reader and Writer each provide.
template <class Self>
class Visitor
{
public:
    template <class A> void u8s(qsizetype offset, A &values)
    {
        eachOf(offset, 1, values, [this](qsizetype o, auto &v) { self().u8(o, v); });
    }
    template <class A> void i32s(qsizetype offset, A &values)
    {
        eachOf(offset, 4, values, [this](qsizetype o, auto &v) { self().i32(o, v); });
    }
    template <class A> void f32s(qsizetype offset, A &values)
    {
        eachOf(offset, 4, values, [this](qsizetype o, auto &v) { self().f32(o, v); });
    }
    // Fixed strings of `size` bytes each.
    template <class A> void texts(qsizetype offset, qsizetype size, A &values)
    {
        eachOf(offset, size, values, [this, size](qsizetype o, auto &v) { self().text(o, size, v); });
    }

    // A record with a layout of its own, starting at offset.
    template <class R> void record(qsizetype offset, R &sub)
    {
        Self inner = self().shifted(offset);
        layout(inner, sub);
    }
    template <class A> void records(qsizetype offset, A &values)
    {
        using R = typename std::remove_cvref_t<A>::value_type;
        eachOf(offset, R::kSize, values, [this](qsizetype o, auto &v) { record(o, v); });
    }

private:
    Self &self() { return static_cast<Self &>(*this); }
};

class Reader : public Visitor<Reader>
{
public:
    explicit Reader(QByteArrayView bytes, qsizetype base = 0) : m_bytes(bytes), m_base(base) {}
    Reader shifted(qsizetype offset) const { return Reader(m_bytes, m_base + offset); }

    void u8(qsizetype o, std::uint8_t &v) const { v = le::u8(m_bytes, m_base + o); }
    void flag(qsizetype o, bool &v) const { v = le::u8(m_bytes, m_base + o) != 0; }
    void i16(qsizetype o, std::int16_t &v) const { v = le::i16(m_bytes, m_base + o); }
    void i32(qsizetype o, std::int32_t &v) const { v = le::i32(m_bytes, m_base + o); }
    void f32(qsizetype o, float &v) const { v = le::f32(m_bytes, m_base + o); }
    void f64(qsizetype o, double &v) const { v = le::f64(m_bytes, m_base + o); }
    void text(qsizetype o, qsizetype size, QString &v) const
    {
        v = readFixedString(m_bytes, m_base + o, size);
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_base;
};

class Writer : public Visitor<Writer>
{
public:
    explicit Writer(QByteArray &bytes, qsizetype base = 0) : m_bytes(&bytes), m_base(base) {}
    Writer shifted(qsizetype offset) const { return Writer(*m_bytes, m_base + offset); }

    void u8(qsizetype o, std::uint8_t v) { le::setU8(*m_bytes, m_base + o, v); }
    void flag(qsizetype o, bool v) { le::setU8(*m_bytes, m_base + o, v ? 1 : 0); }
    void i16(qsizetype o, std::int16_t v) { le::setI16(*m_bytes, m_base + o, v); }
    void i32(qsizetype o, std::int32_t v) { le::setI32(*m_bytes, m_base + o, v); }
    void f32(qsizetype o, float v) { le::setF32(*m_bytes, m_base + o, v); }
    void f64(qsizetype o, double v) { le::setF64(*m_bytes, m_base + o, v); }
    // A field that already holds this text is left as it is stored: a name
    // kept without its NUL (16 characters) is not cut to 15 by a write made
    // for another reason.
    void text(qsizetype o, qsizetype size, QStringView v)
    {
        if (readFixedString(*m_bytes, m_base + o, size) == v)
            return;
        writeFixedString(*m_bytes, m_base + o, size, v);
    }

private:
    QByteArray *m_bytes;
    qsizetype m_base;
};

// Writes the record's fields over `bytes`: kSize zeros unless the record
// keeps bytes of its own to write over.
template <class R>
QByteArray encode(const R &record, QByteArray bytes = QByteArray(R::kSize, '\0'))
{
    Writer writer(bytes);
    layout(writer, record);
    return bytes;
}

// nullopt when fewer than kSize bytes are given; bytes past it are ignored.
template <class R>
std::optional<R> decode(QByteArrayView bytes)
{
    if (bytes.size() < R::kSize)
        return std::nullopt;
    R record;
    Reader reader(bytes);
    layout(reader, record);
    return record;
}

} // namespace odra::fields

// Defines R::encode() and R::decode() from R's layout (inside namespace odra).
#define ODRA_CODEC_FROM_LAYOUT(R)                                                                  \
    QByteArray R::encode() const { return fields::encode(*this); }                                 \
    std::optional<R> R::decode(QByteArrayView bytes) { return fields::decode<R>(bytes); }
