#pragma once
// Series C: the record of one list of an exercise, and the list files
// serie_c/c<a>_<b>.txt the atelier writes and the exercise reads.
//
// A list file is Windows-1252 text, lines ended by "\r\n": three blocks of
// twenty lines, each line the item text, one space and a role letter
// (B the signal group, S a synonym, D, F or M another word; any other letter
// gives the item no role).

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace odra {

// One list of an exercise: 47 int32.
struct Liste_C
{
    static constexpr int kItems = 20;
    static constexpr qsizetype kSize = 47 * 4;

    // What a response recorded for an item says.
    enum Response : std::int32_t {
        NoResponse = -1,
        SignalRight = 0,     // signal key on the signal group
        SignalConfused = 1,  // signal key on another item
        SynonymRight = 2,    // synonym key on a synonym
        SynonymConfused = 3, // synonym key on an item that is no synonym
    };
    enum Role : std::int32_t { NoRole = -1, Signal = 0, Synonym = 1, Other = 2 };

    std::int32_t paramA = 0;                            // 0
    std::array<std::int32_t, 3> unused{-1, -1, -1};     // 4
    std::int32_t list = 0;                              // 16 0..5
    std::array<std::int32_t, kItems> responses{};       // 20 Response of item 0..19
    std::array<std::int32_t, kItems> roles{};           // 100 Role of item 0..19
    std::int32_t synonymCount = 0;                          // 180
    std::int32_t signalCount = 0;                           // 184

    Liste_C() { responses.fill(NoResponse); roles.fill(NoRole); }

    QByteArray encode() const;
    static std::optional<Liste_C> decode(QByteArrayView bytes);
    friend bool operator==(const Liste_C &, const Liste_C &) = default;
};

namespace series_c_lists {

inline constexpr int kBlocks = 3;
inline constexpr int kItemsPerBlock = Liste_C::kItems;

struct Item
{
    QString text;
    QChar letter;
    friend bool operator==(const Item &, const Item &) = default;
};

struct Block
{
    std::array<Item, kItemsPerBlock> items;
    // The text of the signal group (of its last "B" line); empty without one.
    QString signal() const;
    friend bool operator==(const Block &, const Block &) = default;
};

using Blocks = std::array<Block, kBlocks>;

Liste_C::Role roleOf(QChar letter);

QByteArray encode(const Blocks &blocks);

// The three blocks; nullopt with a French reason when the file is too short
// or a block has no signal group. Lines past the sixtieth are ignored.
std::optional<Blocks> decode(QByteArrayView bytes, QString *reason = nullptr);

} // namespace series_c_lists
} // namespace odra
