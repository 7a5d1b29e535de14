#pragma once
// Result records of the series, as the results store keeps them and the
// charts read them. All fields are little-endian, without padding.

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>

namespace odra {

// Series A (our own library): five int32.
struct Resultat_A
{
    static constexpr qsizetype kSize = 20;
    std::int32_t spanStart = 0;        // 0  span size at the start of the series
    std::int32_t displayStart = 0;     // 4  display time at the start (ms)
    std::int32_t spanEnd = 0;          // 8  span size at the end
    std::int32_t displayEnd = 0;       // 12 display time at the end (ms)
    std::int32_t listsWithoutError = 0; // 16

    QByteArray encode() const;
    static std::optional<Resultat_A> decode(QByteArrayView bytes);
    friend bool operator==(const Resultat_A &, const Resultat_A &) = default;
};

// Series B: ten int32 and a trailing flag byte.
struct Resultat_B
{
    static constexpr qsizetype kSize = 41;
    std::int32_t score = 0;        // 0  100, 66, 33 or 0
    std::int32_t stage1Size = 0;   // 4
    std::int32_t stage1Time = 0;   // 8  display time + 40
    std::int32_t stage2Size = 0;   // 12
    std::int32_t stage2Time = 0;   // 16
    std::int32_t stage3Size = 0;   // 20
    std::int32_t stage3Time = 0;   // 24
    std::int32_t speedStart = 0;   // 28 words per hour
    std::int32_t speedEnd = 0;     // 32
    std::int32_t text = 0;         // 36
    std::uint8_t flag = 0;         // 40

    QByteArray encode() const;
    static std::optional<Resultat_B> decode(QByteArrayView bytes);
    friend bool operator==(const Resultat_B &, const Resultat_B &) = default;
};

// Series C: nine int32 (also the layout of its free-choice file).
struct Resultat_C
{
    static constexpr qsizetype kSize = 36;
    std::int32_t paramA = 0;             // 0
    std::int32_t paramB = 0;             // 4
    std::int32_t paramC = 0;             // 8
    std::int32_t paramD = 0;             // 12
    std::int32_t listsWithoutError = 0;  // 16
    std::int32_t missedSignals = 0;      // 20 percent
    std::int32_t signalConfusions = 0;   // 24
    std::int32_t missedSynonyms = 0;     // 28
    std::int32_t synonymConfusions = 0;  // 32

    QByteArray encode() const;
    static std::optional<Resultat_C> decode(QByteArrayView bytes);
    friend bool operator==(const Resultat_C &, const Resultat_C &) = default;
};

// Series D: five int32, a float64 at byte 20, two int32.
struct Resultat_D
{
    static constexpr qsizetype kSize = 36;
    std::int32_t explorationLimit = 0;    // 0  tenths of a second
    std::int32_t timeAllQuestions = 0;    // 4
    std::int32_t timeFoundQuestions = 0;  // 8
    std::int32_t found = 0;               // 12
    std::int32_t lastQuestionPercent = 0; // 16
    double score = 0.0;                   // 20
    std::int32_t textValue = 0;           // 28
    std::int32_t text = 0;                // 32

    QByteArray encode() const;
    static std::optional<Resultat_D> decode(QByteArrayView bytes);
    friend bool operator==(const Resultat_D &, const Resultat_D &) = default;
};

// Series E: twelve int32.
struct Resultat_E
{
    static constexpr qsizetype kSize = 48;
    static constexpr int kCategories = 10;
    std::int32_t text = 0;  // 0
    std::int32_t total = 0; // 4  sum of the 12 hole scores
    std::array<std::int32_t, kCategories> categories{}; // 8 + 4k; -1 when absent

    QByteArray encode() const;
    static std::optional<Resultat_E> decode(QByteArrayView bytes);
    friend bool operator==(const Resultat_E &, const Resultat_E &) = default;
};

// Series F: seven int32 (also its free-choice file).
struct Resultat_F
{
    static constexpr qsizetype kSize = 28;
    std::int32_t overall = 0;   // 0  percent
    std::int32_t title = 0;     // 4
    std::int32_t keyWords = 0;  // 8
    std::int32_t summary = 0;   // 12
    std::int32_t textValue = 0; // 16
    std::int32_t text = 0;      // 20
    std::int32_t speed = 0;     // 24 words per hour

    QByteArray encode() const;
    static std::optional<Resultat_F> decode(QByteArrayView bytes);
    friend bool operator==(const Resultat_F &, const Resultat_F &) = default;
};

// Series T: nine int32 (also its free-choice file).
struct Resultat_T
{
    static constexpr qsizetype kSize = 36;
    std::int32_t readingSpeed = 0;      // 0  words per hour
    std::int32_t questionSpeed = 0;     // 4
    std::int32_t overallSpeed = 0;      // 8
    std::int32_t questionScore = 0;     // 12
    std::int32_t verificationScore = 0; // 16
    std::int32_t comprehension = 0;     // 20 weighted comprehension, percent
    std::int32_t finalMark = 0;         // 24
    std::int32_t textValue = 0;         // 28
    std::int32_t text = 0;              // 32

    QByteArray encode() const;
    static std::optional<Resultat_T> decode(QByteArrayView bytes);
    friend bool operator==(const Resultat_T &, const Resultat_T &) = default;
};

} // namespace odra
