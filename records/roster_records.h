#pragma once
// Records of the roster file (LES_NOMS.GES, 1,982 bytes per learner slot)
// and of the group list (GROUPES.GES, 14 bytes per group).

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace odra {

// A date as the roster stores it: int32 year, uint8 day, uint8 month.
struct DateSlot
{
    static constexpr qsizetype kSize = 6;
    std::int32_t year = -1; // -1: free slot (stored with day 13, month 12)
    std::uint8_t day = 13;
    std::uint8_t month = 12;

    bool isFree() const { return year == -1; }
    // Invalid for a free slot (Qt would otherwise read year -1 as 1 BC).
    QDate toDate() const { return isFree() ? QDate() : QDate(year, month, day); }
    static DateSlot from(QDate date);
    static DateSlot free() { return {}; }
    friend bool operator==(const DateSlot &, const DateSlot &) = default;
};

struct Donnees_Nom
{
    static constexpr qsizetype kSize = 1982;
    static constexpr int kDateSlots = 105;
    static constexpr int kTextBlocks = 7;     // one per series, in "TADEBCF" order
    static constexpr int kTextsPerBlock = 60;
    static constexpr int kNameLength = 15;    // characters kept of a name

    // Field offsets, pinned by the tests.
    enum Offset : qsizetype {
        InUse = 0, FamilyName = 1, FirstName = 17, BirthYear = 33, Familiar = 38,
        Male = 40, Library = 45, CompletedPlans = 49, Learner = 53, Group = 57,
        NextSeries = 61, Enrolment = 65, Dates = 71, Advice = 1541, TrainingSeconds = 1553,
        TextUsed = 1561, Finished = 1981,
    };

    bool inUse = false;
    QString familyName;  // "NOM"
    QString firstName;   // "Prénom"
    QString birthYear;   // four digits
    bool familiar = false; // addressed with "tu"
    bool male = false;
    std::int32_t library = 1;
    std::int32_t completedPlans = 0;
    std::int32_t learner = -1;
    std::int32_t group = -1;
    std::int32_t nextSeries = 0;
    DateSlot enrolment;
    std::array<DateSlot, kDateSlots> dates{};
    std::int32_t advice = 1;
    double trainingSeconds = 0.0;
    std::array<std::uint8_t, kTextBlocks * kTextsPerBlock> textUsed{};
    std::uint8_t finished = 0;

    // The bytes the record was decoded from; encode() writes the known fields
    // over them, so areas this system does not use are kept as they were.
    QByteArray raw;

    bool isTextUsed(int block, int text) const;
    void setTextUsed(int block, int text, bool used = true);
    // Dated series, counted from the first slot up to the first free one.
    int datedSeries() const;
    // Date of the last dated series; invalid when none.
    QDate lastDate() const;

    QByteArray encode() const;
    // nullopt when fewer than kSize bytes are given.
    static std::optional<Donnees_Nom> decode(QByteArrayView bytes);
};

struct Donnees_Groupe
{
    static constexpr qsizetype kSize = 14;
    enum Offset : qsizetype { Name = 0, InUse = 9, Number = 10 };

    QString name; // at most 8 characters
    bool inUse = false;
    std::int32_t number = -1;

    QByteArray encode() const;
    static std::optional<Donnees_Groupe> decode(QByteArrayView bytes);
};

} // namespace odra
