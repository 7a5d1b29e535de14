#pragma once
// History files of the series (historiq/serie_x/res<N>.his / .cho) and the
// Series A free-choice file the charts read.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace odra {

// Series B: eleven int32 and three answers (56 bytes).
struct Historique_B
{
    static constexpr qsizetype kSize = 56;
    std::int32_t stage1Size = 0;   // 0
    std::int32_t stage1Time = 0;   // 4  display time + 40
    std::int32_t stage2Size = 0;   // 8
    std::int32_t stage2Time = 0;   // 12
    std::int32_t stage3Size = 0;   // 16
    std::int32_t stage3Time = 0;   // 20
    std::int32_t errors = 0;       // 24
    std::int32_t learner = 0;      // 28
    std::int32_t text = 0;         // 32
    std::array<std::int32_t, 3> answers{}; // 36, 40, 44 (0..3)
    std::int32_t speedStart = 0;   // 48
    std::int32_t speedEnd = 0;     // 52

    QByteArray encode() const;
    static std::optional<Historique_B> decode(QByteArrayView bytes);
    friend bool operator==(const Historique_B &, const Historique_B &) = default;
};

// Series D: the whole run (278 bytes).
struct Historique_D
{
    static constexpr qsizetype kSize = 278;
    static constexpr int kQuestions = 10;
    static constexpr int kParts = 15;
    std::array<std::array<std::uint8_t, kParts>, kQuestions> visited{}; // 0
    std::array<std::uint8_t, kQuestions> reformulationUsed{};            // 150
    std::int32_t text = 0;             // 160
    std::int32_t speed = 0;            // 164 words per hour
    std::int32_t zoneSet = 0;          // 168
    std::int32_t explorationLimit = 0; // 172 tenths of a second
    std::array<std::int32_t, kQuestions> questionLimit{}; // 176
    std::int32_t marker = -1;          // 216 always -1
    std::array<std::int32_t, kQuestions> timeUsed{};      // 220; -1 never reached
    std::array<std::uint8_t, kQuestions> found{};         // 260
    std::int32_t textValue = 0;        // 270
    std::int32_t score = 0;            // 274 0..100

    QByteArray encode() const;
    static std::optional<Historique_D> decode(QByteArrayView bytes);
    friend bool operator==(const Historique_D &, const Historique_D &) = default;
};

// Series E: one record per hole (748 bytes); a history file holds 12.
struct Historique_E_Trou
{
    static constexpr qsizetype kSize = 748;
    static constexpr int kProposals = 20;
    static constexpr qsizetype kProposalSize = 25;
    std::array<float, kProposals> times{};          // 0   seconds
    std::array<std::int32_t, kProposals> helps{};   // 80  -1 none, 0..6, 20
    std::array<std::int32_t, kProposals> comments{}; // 160 -1 none, 0..11
    std::array<QString, kProposals> proposals;      // 240 25 bytes each
    std::int32_t text = 0;                          // 740
    std::int32_t score = 10;                        // 744

    // The state of a hole at the start of an exercise.
    static Historique_E_Trou fresh(int text);

    QByteArray encode() const;
    static std::optional<Historique_E_Trou> decode(QByteArrayView bytes);
    friend bool operator==(const Historique_E_Trou &, const Historique_E_Trou &) = default;
};

struct Historique_E
{
    static constexpr int kHoles = 12;
    static constexpr qsizetype kSize = kHoles * Historique_E_Trou::kSize; // 8,976
    std::array<Historique_E_Trou, kHoles> holes;

    QByteArray encode() const;
    static std::optional<Historique_E> decode(QByteArrayView bytes);
    friend bool operator==(const Historique_E &, const Historique_E &) = default;
};

// Series F: 67 int32 (268 bytes).
struct Historique_F
{
    static constexpr qsizetype kSize = 268;
    static constexpr int kPasses = 4;
    static constexpr int kKeyWords = 13;
    std::int32_t text = 0;                              // 0
    std::array<std::int32_t, kPasses> summary{};        // 4   -1: pass not made
    std::array<std::int32_t, kPasses> support{};        // 20
    std::array<std::int32_t, kPasses> title{};          // 36
    std::array<std::array<std::int32_t, kKeyWords>, kPasses> keyWords{}; // 52 + 52p + 4j
    std::int32_t speed = 0;                             // 260
    std::int32_t spanSize = 0;                          // 264

    int passesMade() const; // highest pass whose summary is not -1

    QByteArray encode() const;
    static std::optional<Historique_F> decode(QByteArrayView bytes);
    friend bool operator==(const Historique_F &, const Historique_F &) = default;
};

// Series A training history (historiq/serie_a/res<N>.his): the words each
// list showed, in the conditions of that list, and the first answers, so a
// replay shows the same words for the same times (3,520 bytes).
struct Historique_A_Mot
{
    static constexpr qsizetype kSize = 72;
    static constexpr qsizetype kTextSize = 32;
    QString word;                  // 0  32 bytes, zero-terminated
    QString answer;                // 32 32 bytes: the answer typed, cut to fit
    std::int32_t correct = 0;      // 64 non-zero: the answer was right
    std::int32_t shownMicros = 0;  // 68 exposure measured on screen (µs)

    friend bool operator==(const Historique_A_Mot &, const Historique_A_Mot &) = default;
};

struct Historique_A_Liste
{
    static constexpr int kWords = 8;
    static constexpr qsizetype kSize = 8 + kWords * Historique_A_Mot::kSize; // 584
    std::int32_t displayTime = 0; // 0 ms
    std::int32_t spanSize = 0;    // 4 characters
    std::array<Historique_A_Mot, kWords> words; // 8 + 72k

    friend bool operator==(const Historique_A_Liste &, const Historique_A_Liste &) = default;
};

struct Historique_A
{
    static constexpr int kLists = 6;
    static constexpr qsizetype kSize = 16 + kLists * Historique_A_Liste::kSize; // 3,520
    std::int32_t learner = 0;   // 0
    std::int32_t library = 0;   // 4
    std::int32_t lists = kLists; // 8  lists in the file
    std::int32_t wordsPerList = Historique_A_Liste::kWords; // 12
    std::array<Historique_A_Liste, kLists> list; // 16 + 584k

    QByteArray encode() const;
    static std::optional<Historique_A> decode(QByteArrayView bytes);
    friend bool operator==(const Historique_A &, const Historique_A &) = default;
};

// Series A free-choice file: a count byte and 15 list records of 80 bytes.
struct Liste_A
{
    static constexpr qsizetype kSize = 80;
    std::int32_t displayTime = 0;  // 0  ms
    std::int32_t spanSize = 0;     // 4
    std::int32_t items = 0;        // 8  words shown
    std::int32_t errors = 0;       // 12
    QString firstWord;             // 16 60 bytes, zero-terminated
    std::int32_t withoutError = 0; // 76 non-zero: list without error

    friend bool operator==(const Liste_A &, const Liste_A &) = default;
};

struct Choix_A
{
    static constexpr int kLists = 15;
    static constexpr qsizetype kSize = 1 + kLists * Liste_A::kSize; // 1,201
    std::uint8_t listsDone = 0;    // 0
    std::array<Liste_A, kLists> lists; // 1 + 80k

    QByteArray encode() const;
    static std::optional<Choix_A> decode(QByteArrayView bytes);
    friend bool operator==(const Choix_A &, const Choix_A &) = default;
};

} // namespace odra
