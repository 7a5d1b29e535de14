#pragma once
// The 52-byte header that opens every binary text file of the series. It is
// moved whole; the few fields some series read have accessors.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace odra {

struct type_of
{
    static constexpr qsizetype kSize = 52;
    enum Offset : qsizetype { TextValue = 2, WordCount = 4, ReferenceScore = 44 };

    QByteArray bytes = QByteArray(kSize, '\0');

    std::int16_t textValue() const;       // copied into results and histories
    void setTextValue(std::int16_t value);
    double wordCount() const;             // Series T: words read in the question phase
    void setWordCount(double value);
    double referenceScore() const;        // Series T: reference question score
    void setReferenceScore(double value);

    QByteArray encode() const { return bytes; }
    static std::optional<type_of> decode(QByteArrayView data);
};

} // namespace odra
