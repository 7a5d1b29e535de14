/*
 * Checks that each roster, schedule, header, result and history record encodes to its exact size
 * with fields at fixed offsets, and that decode then encode gives back the same bytes. Each layout
 * is one LayoutCase: a sample with distinctive values, the size it must have, and hex pins at
 * chosen offsets. Three parameterised tests run over every case. The pins show little-endian
 * integers and doubles and one byte per character for Windows-1252 text. Further tests cover
 * roster edge cases, the type_of accessors, Series E holes, Series F passes, and the Series E help
 * and text files.
 */
#include "records/histories.h"
#include "records/results.h"
#include "records/roster_records.h"
#include "records/schedule.h"
#include "records/type_of.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace odra {
namespace {

// Bytes as upper-case hex digits, so a failing comparison reads like a dump.
std::string hexOf(QByteArrayView bytes)
{
    return bytes.toByteArray().toHex().toUpper().toStdString();
}

std::string hexAt(const QByteArray &bytes, qsizetype offset, qsizetype size)
{
    // mid stops at the end, so a pin that runs past the record compares a shorter string and fails
    // instead of reading out of range.
    return hexOf(bytes.mid(offset, size));
}

template <typename Record>
std::optional<QByteArray> reencode(QByteArrayView bytes)
{
    // Gives nullopt when decode refuses the bytes, and otherwise the record's own encoding, so the
    // tests can compare bytes instead of fields.
    const auto record = Record::decode(bytes);
    if (!record)
        return std::nullopt;
    return record->encode();
}

// ---- Every layout: its size, a few offsets with their bytes, decode rules ----

struct Pin
{
    qsizetype offset;
    std::string hex; // expected bytes from offset on
};

struct LayoutCase
{
    const char *name;
    qsizetype expectedSize;
    qsizetype declaredSize; // the record's kSize
    std::function<QByteArray()> sample; // a record with distinctive values, encoded
    std::function<std::optional<QByteArray>(QByteArrayView)> reencode;
    // The number of bytes each pin compares is half the length of its hex string.
    std::vector<Pin> pins;
};

// Lets gtest print a failing parameter by its name instead of its bytes.
void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

QByteArray sampleDonneesNom()
{
    Donnees_Nom r;
    r.inUse = true;
    r.familyName = QStringLiteral("Dupré");
    r.firstName = QStringLiteral("Zoé");
    r.birthYear = QStringLiteral("1984");
    r.familiar = true;
    r.male = false;
    r.library = 2;
    r.completedPlans = 3;
    // Two distinct bytes, so pin 53 ("02010000") proves little-endian order.
    r.learner = 0x0102;
    r.group = 9;
    r.nextSeries = 5;
    // The pins show a date slot as a 4-byte year, then a day byte, then a month byte.
    r.enrolment = DateSlot::from(QDate(2024, 3, 9));
    r.dates[0] = DateSlot::from(QDate(2024, 9, 30));
    r.dates[1] = DateSlot::from(QDate(2024, 10, 2));
    r.dates[104] = DateSlot::from(QDate(2025, 6, 30)); // the last slot is decoded too
    r.advice = 4;
    r.trainingSeconds = 3600.25;
    // Flags sit at 1561 + block × 60 + text, so block 6, text 59 lands on 1980, just before
    // Finished at 1981.
    r.setTextUsed(0, 0);
    r.setTextUsed(6, 59);
    r.finished = 1;
    return r.encode();
}

QByteArray sampleDonneesGroupe()
{
    Donnees_Groupe g;
    g.name = QStringLiteral("Bleus");
    g.inUse = true;
    g.number = 7;
    return g.encode();
}

QByteArray sampleSchedule()
{
    // Four int32 values, pinned at 0, 4, 8 and 12; 2024 encodes as E8070000.
    return delai_sauvegarde{9, 3, 2024, 21}.encode();
}

QByteArray sampleTypeOf()
{
    type_of header;
    // An int16 at byte 2, pinned as FEFF; bytes 0..1 stay zero.
    header.setTextValue(-2);
    header.setWordCount(1234.0);
    header.setReferenceScore(0.5);
    return header.encode();
}

QByteArray sampleResultatA()
{
    // Four distinct bytes, so pin 0 ("44332211") shows the byte order.
    return Resultat_A{0x11223344, 180, 5, 120, 7}.encode();
}

QByteArray sampleResultatB()
{
    // Ten int32 values end at 40, and the last value is a single byte there, which gives 41 bytes.
    return Resultat_B{66, 12, 220, 14, 200, 18, 180, 9000, 12000, 17, 1}.encode();
}

QByteArray sampleResultatC()
{
    return Resultat_C{16, 6, 10, 6, 4, 12, 3, 25, -2}.encode();
}

QByteArray sampleResultatD()
{
    // Five int32 values fill 0..19, the double 87.5 fills 20..27, and two int32 values follow at
    // 28 and 32.
    return Resultat_D{600, 1500, 900, 7, 75, 87.5, -2, 12}.encode();
}

QByteArray sampleResultatE()
{
    Resultat_E r;
    r.text = 3;
    r.total = 96;
    for (int k = 0; k < Resultat_E::kCategories; ++k)
        r.categories[std::size_t(k)] = k == 4 ? -1 : 10 - k;
    return r.encode();
}

QByteArray sampleResultatF()
{
    return Resultat_F{80, 70, 60, 50, 5, 9, 15000}.encode();
}

QByteArray sampleResultatT()
{
    return Resultat_T{14400, 9000, 12000, -1, 3, 85, 16, 4, 33}.encode();
}

QByteArray sampleHistoriqueB()
{
    Historique_B h;
    h.stage1Size = 12;
    h.stage1Time = 220;
    h.stage2Size = 14;
    h.stage2Time = 200;
    h.stage3Size = 18;
    h.stage3Time = 180;
    h.errors = 1;
    h.learner = 4;
    h.text = 8;
    h.answers = {0, 3, 2};
    h.speedStart = 9000;
    h.speedEnd = 12000;
    return h.encode();
}

QByteArray sampleHistoriqueD()
{
    Historique_D h;
    // visited is 10 rows of 15 bytes, so [9][14] is byte 9 × 15 + 14 = 149. reformulationUsed then
    // fills 150..159.
    h.visited[0][1] = 1;
    h.visited[9][14] = 1;
    h.reformulationUsed[9] = 1;
    h.text = 12;
    h.speed = 9000;
    h.zoneSet = 1;
    h.explorationLimit = 600;
    // questionLimit fills 176..215, so question 9's limit of 109 (6D) is at 212. timeUsed fills
    // 220..259, with marker between them at 216.
    for (int q = 0; q < Historique_D::kQuestions; ++q) {
        h.questionLimit[std::size_t(q)] = 100 + q;
        h.timeUsed[std::size_t(q)] = 50 + q;
    }
    h.timeUsed[9] = -1;
    h.found[0] = 1;
    h.marker = -3; // not its usual -1, so that decoding it is checked
    h.textValue = -2;
    h.score = 87;
    return h.encode();
}

Historique_E_Trou sampleHole()
{
    // fresh(7) puts 7 at 740, as the fresh-hole test shows, and score sits at 744.
    Historique_E_Trou hole = Historique_E_Trou::fresh(7);
    hole.times[0] = 1.5f;
    hole.times[19] = 0.25f;
    hole.helps[0] = 20;
    hole.comments[1] = 6;
    hole.comments[19] = 11;
    // Eight characters of one byte each, plus a NUL, as pin 240 shows.
    hole.proposals[0] = QStringLiteral("cœur’été");
    // Slot 19 starts at 240 + 19 × 25 = 715.
    hole.proposals[19] = QStringLiteral("fin");
    hole.score = 4;
    return hole;
}

QByteArray sampleHistoriqueE()
{
    Historique_E h;
    for (int i = 0; i < Historique_E::kHoles; ++i) {
        h.holes[std::size_t(i)] = Historique_E_Trou::fresh(7);
        // Giving each hole a different score lets pins tell the holes apart: hole 11's score ends
        // the file at 8972.
        h.holes[std::size_t(i)].score = i;
    }
    h.holes[11].proposals[0] = QStringLiteral("mot");
    return h.encode();
}

QByteArray sampleHistoriqueF()
{
    Historique_F h;
    h.text = 21;
    h.summary = {2, 4, -1, -1};
    h.support = {1, 5, -1, -1};
    h.title = {0, 3, -1, 5};
    for (int p = 0; p < Historique_F::kPasses; ++p)
        for (int j = 0; j < Historique_F::kKeyWords; ++j)
            h.keyWords[std::size_t(p)][std::size_t(j)] = (p + j) % 2 ? j : -1;
    h.speed = 15000;
    h.spanSize = 18;
    return h.encode();
}

QByteArray sampleHistoriqueA()
{
    Historique_A h;
    h.learner = 3;
    h.library = 1;
    for (int k = 0; k < Historique_A::kLists; ++k) {
        Historique_A_Liste &list = h.list[std::size_t(k)];
        list.displayTime = 300 - 40 * k;
        list.spanSize = 5 + k;
        // Each word is 72 bytes: a 32-byte word, a 32-byte answer, an int32 for correct and an
        // int32 for shownMicros. Each list is 8 + 8 × 72 = 584 bytes, and 16 + 6 × 584 = 3520.
        for (int w = 0; w < Historique_A_Liste::kWords; ++w) {
            Historique_A_Mot &word = list.words[std::size_t(w)];
            word.word = QStringLiteral("m%1_%2").arg(k).arg(w);
            word.answer = w % 2 ? word.word : QString();
            word.correct = w % 2;
            word.shownMicros = 150000 + w;
        }
    }
    // One Windows-1252 character, so pin 24 sees 639C757200.
    h.list[0].words[0].word = QStringLiteral("cœur");
    h.list[5].words[7].answer = QString(40, QLatin1Char('x')); // cut to 31 bytes and a NUL
    return h.encode();
}

QByteArray sampleChoixA()
{
    Choix_A c;
    c.listsDone = 15;
    // Each list takes 80 bytes after the one-byte count: 1 + 15 × 80 = 1201. List 1 starts at 81,
    // its firstWord is at 97, and withoutError is at list start + 76.
    for (int k = 0; k < Choix_A::kLists; ++k) {
        Liste_A &list = c.lists[std::size_t(k)];
        list.displayTime = 200 - 10 * k;
        list.spanSize = 10 + k;
        list.items = 20;
        list.errors = k % 3;
        list.firstWord = k == 1 ? QStringLiteral("œuvre") : QStringLiteral("mot%1").arg(k);
        list.withoutError = k % 3 == 0 ? 1 : 0;
    }
    return c.encode();
}

const LayoutCase kLayouts[] = {
    {"Donnees_Nom", 1982, Donnees_Nom::kSize, sampleDonneesNom, reencode<Donnees_Nom>,
     {{0, "01"},
      {1, "44757072E900"},       // "Dupré"
      {17, "5A6FE900"},          // "Zoé"
      {33, "3139383400"},        // "1984"
      {38, "01"},                // familiar
      {40, "00"},                // not male
      {45, "02000000"},
      {49, "03000000"},
      {53, "02010000"},
      {57, "09000000"},
      {61, "05000000"},
      {65, "E80700000903"},      // 9 March 2024
      {71, "E80700001E09"},      // 30 September 2024
      {77, "E8070000020A"},      // 2 October 2024
      {83, "FFFFFFFF0D0C"},      // first free slot
      {71 + 6 * 104, "E90700001E06"},
      {1541, "04000000"},
      {1553, "000000008020AC40"}, // 3600.25
      {1561, "01"},              // block 0, text 0
      {1980, "01"},              // block 6, text 59
      {1981, "01"}}},
    {"Donnees_Groupe", 14, Donnees_Groupe::kSize, sampleDonneesGroupe,
     reencode<Donnees_Groupe>, {{0, "426C65757300"}, {9, "01"}, {10, "07000000"}}},
    {"delai_sauvegarde", 16, delai_sauvegarde::kSize, sampleSchedule,
     reencode<delai_sauvegarde>,
     {{0, "09000000"}, {4, "03000000"}, {8, "E8070000"}, {12, "15000000"}}},
    {"type_of", 52, type_of::kSize, sampleTypeOf, reencode<type_of>,
     {{0, "0000"}, {2, "FEFF"}, {4, "0000000000489340"}, {12, "00"},
      {44, "000000000000E03F"}}},
    {"Resultat_A", 20, Resultat_A::kSize, sampleResultatA, reencode<Resultat_A>,
     {{0, "44332211"}, {4, "B4000000"}, {16, "07000000"}}},
    {"Resultat_B", 41, Resultat_B::kSize, sampleResultatB, reencode<Resultat_B>,
     {{0, "42000000"}, {28, "28230000"}, {32, "E02E0000"}, {36, "11000000"}, {40, "01"}}},
    {"Resultat_C", 36, Resultat_C::kSize, sampleResultatC, reencode<Resultat_C>,
     {{0, "10000000"}, {16, "04000000"}, {32, "FEFFFFFF"}}},
    {"Resultat_D", 36, Resultat_D::kSize, sampleResultatD, reencode<Resultat_D>,
     {{0, "58020000"}, {16, "4B000000"}, {20, "0000000000E05540"}, // 87.5
      {28, "FEFFFFFF"}, {32, "0C000000"}}},
    {"Resultat_E", 48, Resultat_E::kSize, sampleResultatE, reencode<Resultat_E>,
     {{0, "03000000"}, {4, "60000000"}, {8, "0A000000"}, {24, "FFFFFFFF"},
      {44, "01000000"}}},
    {"Resultat_F", 28, Resultat_F::kSize, sampleResultatF, reencode<Resultat_F>,
     {{0, "50000000"}, {16, "05000000"}, {20, "09000000"}, {24, "983A0000"}}},
    {"Resultat_T", 36, Resultat_T::kSize, sampleResultatT, reencode<Resultat_T>,
     {{0, "40380000"}, {12, "FFFFFFFF"}, {28, "04000000"}, {32, "21000000"}}},
    {"Historique_B", 56, Historique_B::kSize, sampleHistoriqueB, reencode<Historique_B>,
     {{24, "01000000"}, {28, "04000000"}, {36, "000000000300000002000000"},
      {48, "28230000E02E0000"}}},
    {"Historique_D", 278, Historique_D::kSize, sampleHistoriqueD, reencode<Historique_D>,
     {{0, "0001"}, {149, "01"}, {159, "01"}, {160, "0C000000"}, {172, "58020000"},
      {176, "64000000"}, {212, "6D000000"}, {216, "FDFFFFFF"}, {220, "32000000"},
      {256, "FFFFFFFF"}, {260, "01"}, {270, "FEFFFFFF"}, {274, "57000000"}}},
    {"Historique_E_Trou", 748, Historique_E_Trou::kSize,
     [] { return sampleHole().encode(); }, reencode<Historique_E_Trou>,
     {{0, "0000C03F"}, {76, "0000803E"}, {80, "14000000"}, {84, "FFFFFFFF"},
      {164, "06000000"}, {236, "0B000000"},
      {240, "639C757292E974E900"}, // "cœur’été"
      {265, "00"}, {715, "66696E00"}, {740, "07000000"}, {744, "04000000"}}},
    {"Historique_E", 8976, Historique_E::kSize, sampleHistoriqueE, reencode<Historique_E>,
     {{744, "00000000"}, {748 + 740, "0700000001000000"}, {11 * 748 + 240, "6D6F7400"},
      {8972, "0B000000"}}},
    {"Historique_F", 268, Historique_F::kSize, sampleHistoriqueF, reencode<Historique_F>,
     {{0, "15000000"}, {4, "02000000"}, {12, "FFFFFFFF"}, {20, "01000000"},
      {48, "05000000"}, {52, "FFFFFFFF01000000"}, {104, "00000000FFFFFFFF"},
      {256, "0C000000"}, {260, "983A0000"}, {264, "12000000"}}},
    {"Historique_A", 3520, Historique_A::kSize, sampleHistoriqueA, reencode<Historique_A>,
     {{0, "03000000010000000600000008000000"}, {16, "2C01000005000000"},
      {24, "639C757200"},                // "cœur"
      {24 + 64, "00000000F0490200"},      // wrong, 150,000 µs
      {24 + 72 + 32, "6D305F3100"},       // answer of word 1
      {16 + 584, "0401000006000000"},     // list 1: 260 ms, span 6
      {16 + 5 * 584 + 8 + 7 * 72 + 32 + 31, "00"},
      {3512, "01000000F7490200"}}},
    {"Choix_A", 1201, Choix_A::kSize, sampleChoixA, reencode<Choix_A>,
     {{0, "0F"}, {1, "C8000000"}, {77, "01000000"}, {81, "BE000000"},
      {97, "9C7576726500"}, // "œuvre"
      {1121, "3C00000018000000"}, {1197, "00000000"}}},
};

class RecordLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(RecordLayout, HasItsSizeAndFieldsAtTheirOffsets)
{
    const LayoutCase &c = GetParam();
    // Ties the header's constant to an independent figure before anything is encoded.
    EXPECT_EQ(c.declaredSize, c.expectedSize);
    const QByteArray bytes = c.sample();
    // ASSERT rather than EXPECT: with a wrong size the pin offsets would read the wrong bytes.
    ASSERT_EQ(bytes.size(), c.expectedSize);
    for (const Pin &pin : c.pins)
        EXPECT_EQ(hexAt(bytes, pin.offset, qsizetype(pin.hex.size() / 2)), pin.hex)
            << "at offset " << pin.offset;
}

TEST_P(RecordLayout, DecodeThenEncodeGivesTheSameBytes)
{
    const LayoutCase &c = GetParam();
    const QByteArray bytes = c.sample();
    const auto again = c.reencode(bytes);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(hexOf(*again), hexOf(bytes));
}

TEST_P(RecordLayout, DecodeNeedsTheWholeRecordAndIgnoresTrailingBytes)
{
    const LayoutCase &c = GetParam();
    const QByteArray bytes = c.sample();
    // Both an empty view and a record one byte short must be refused.
    EXPECT_FALSE(c.reencode(QByteArrayView()).has_value());
    EXPECT_FALSE(c.reencode(bytes.first(bytes.size() - 1)).has_value());

    // Three bytes past the record must be ignored, so the re-encoding is the bare record.
    const auto withTail = c.reencode(bytes + QByteArray("\x7f\x7f\x7f", 3));
    ASSERT_TRUE(withTail.has_value());
    EXPECT_EQ(hexOf(*withTail), hexOf(bytes));
}

// The case names become test names, so each one must stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(AllRecords, RecordLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Roster record ----

// A record whose every byte is set, as a file from another system could hold.
QByteArray patternedRecord()
{
    QByteArray bytes(Donnees_Nom::kSize, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) % 251 + 1); // never NUL
    return bytes;
}

TEST(DonneesNom, DefaultRecordHasEveryDateFreeAndFirstAdvice)
{
    const Donnees_Nom record;
    const QByteArray bytes = record.encode();
    ASSERT_EQ(bytes.size(), Donnees_Nom::kSize);
    // Enrolment and each of the 105 date slots hold the free marker.
    EXPECT_EQ(hexAt(bytes, Donnees_Nom::Enrolment, 6), "FFFFFFFF0D0C");
    for (int i = 0; i < Donnees_Nom::kDateSlots; ++i)
        EXPECT_EQ(hexAt(bytes, Donnees_Nom::Dates + 6 * i, 6), "FFFFFFFF0D0C") << "slot " << i;
    EXPECT_EQ(bytes[701], '\0'); // the slots end where they should
    EXPECT_EQ(hexAt(bytes, Donnees_Nom::Advice, 4), "01000000");
    EXPECT_EQ(hexAt(bytes, Donnees_Nom::Library, 4), "01000000");
    EXPECT_EQ(hexAt(bytes, Donnees_Nom::Learner, 4), "FFFFFFFF");
    // Slot 0 is free, so no series is dated and there is no last date.
    EXPECT_EQ(record.datedSeries(), 0);
    EXPECT_FALSE(record.lastDate().isValid());
}

TEST(DonneesNom, UnusedAreasSurviveDecodeAndEncode)
{
    const QByteArray original = patternedRecord();
    auto record = Donnees_Nom::decode(original);
    ASSERT_TRUE(record.has_value());
    // Editing fields before re-encoding proves that the bytes around them still come back as they
    // were.
    record->familyName = QStringLiteral("Martin");
    record->dates[0] = DateSlot::from(QDate(2025, 1, 6));
    record->trainingSeconds = 1.5;
    const QByteArray bytes = record->encode();

    struct Area { qsizetype from, to; };
    // The byte ranges no field covers: 39, 41..44, 701..1540 and 1545..1552.
    for (const Area area : {Area{39, 40}, Area{41, 45}, Area{701, 1541}, Area{1545, 1553}})
        EXPECT_EQ(hexOf(bytes.sliced(area.from, area.to - area.from)),
                  hexOf(original.sliced(area.from, area.to - area.from)))
            << "area " << area.from << ".." << area.to;
    EXPECT_EQ(hexAt(bytes, Donnees_Nom::FamilyName, 7), "4D617274696E00");
    EXPECT_EQ(hexAt(bytes, Donnees_Nom::TrainingSeconds, 8), "000000000000F83F");
}

TEST(DonneesNom, TextFieldsWithoutNulStopAtTheirEnd)
{
    QByteArray bytes = patternedRecord();
    bytes.replace(Donnees_Nom::FamilyName, 16, "ABCDEFGHIJKLMNOP");
    bytes.replace(Donnees_Nom::FirstName, 4, QByteArray("Zo\xE9\0", 4));
    bytes.replace(Donnees_Nom::BirthYear, 5, "19845"); // fills its 5 bytes
    bytes[Donnees_Nom::Familiar] = 1;

    const auto record = Donnees_Nom::decode(bytes);
    ASSERT_TRUE(record.has_value());
    // All 16 bytes are read when no NUL ends the field.
    EXPECT_EQ(record->familyName, QStringLiteral("ABCDEFGHIJKLMNOP"));
    // Byte E9 reads as é, and reading stops at the NUL.
    EXPECT_EQ(record->firstName, QStringLiteral("Zoé"));
    EXPECT_EQ(record->birthYear, QStringLiteral("19845"));
}

TEST(DonneesNom, NamesKeepWindows1252AndAreCutToFifteenCharacters)
{
    Donnees_Nom record;
    record.familyName = QStringLiteral("Abcdefghijklmnopqrst");
    record.firstName = QStringLiteral("Zoé-Œnone d’Arc"); // exactly 15
    const QByteArray bytes = record.encode();

    // Twenty characters are cut to 15, with the NUL at byte 15.
    EXPECT_EQ(bytes[Donnees_Nom::FamilyName + 15], '\0');
    // Each of the 15 characters takes one byte, including Œ (8C) and ’ (92).
    EXPECT_EQ(hexAt(bytes, Donnees_Nom::FirstName, 16), "5A6FE92D8C6E6F6E65206492417263" "00");

    const auto decoded = Donnees_Nom::decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->familyName, QStringLiteral("Abcdefghijklmno"));
    EXPECT_EQ(decoded->firstName, QStringLiteral("Zoé-Œnone d’Arc"));
}

TEST(DonneesNom, DatedSeriesCountUpToTheFirstFreeSlot)
{
    const DateSlot leapDay = DateSlot::from(QDate(2024, 2, 29));
    // Brace order is year, day, month.
    EXPECT_EQ(leapDay, (DateSlot{2024, 29, 2}));
    // An invalid QDate gives a free slot, and a free slot gives back an invalid QDate.
    EXPECT_TRUE(DateSlot::from(QDate()).isFree());
    EXPECT_FALSE(DateSlot::free().toDate().isValid());

    Donnees_Nom gap;
    gap.dates[0] = DateSlot::from(QDate(2024, 9, 2));
    gap.dates[1] = DateSlot::from(QDate(2024, 9, 5));
    gap.dates[2] = DateSlot::from(QDate(2024, 9, 9));
    gap.dates[4] = DateSlot::from(QDate(2025, 1, 1)); // beyond a free slot: not counted
    // Counting stops at the free slot 3, so slots 0..2 give 3.
    EXPECT_EQ(gap.datedSeries(), 3);
    EXPECT_EQ(gap.lastDate(), QDate(2024, 9, 9));

    Donnees_Nom full;
    for (int i = 0; i < Donnees_Nom::kDateSlots; ++i)
        full.dates[std::size_t(i)] = DateSlot::from(QDate(2020, 1, 1).addDays(i));
    // With no free slot, all 105 slots count.
    EXPECT_EQ(full.datedSeries(), 105);
    EXPECT_EQ(full.lastDate(), QDate(2020, 1, 1).addDays(104));
}

TEST(DonneesNom, TextUsedFlagsAreOneBytePerTextOfEachBlock)
{
    Donnees_Nom record;
    record.setTextUsed(3, 10);
    record.setTextUsed(6, 59);
    record.setTextUsed(2, 7);
    record.setTextUsed(2, 7, false);
    const QByteArray bytes = record.encode();
    EXPECT_EQ(bytes[Donnees_Nom::TextUsed + 3 * 60 + 10], '\1');
    // Set, then cleared, so the flag is back at zero.
    EXPECT_EQ(bytes[Donnees_Nom::TextUsed + 2 * 60 + 7], '\0');
    EXPECT_EQ(bytes[Donnees_Nom::TextUsed + 6 * 60 + 59], '\1');
    // Setting block 6, text 59 must not spill into Finished at the next byte.
    EXPECT_EQ(bytes[Donnees_Nom::Finished], '\0');
    EXPECT_TRUE(record.isTextUsed(3, 10));
    EXPECT_FALSE(record.isTextUsed(3, 11));

    const auto before = record.textUsed;
    // Blocks run 0..6 and texts 0..59; each pair here is just outside one of those bounds.
    const std::pair<int, int> outside[] = {{-1, 0}, {7, 0}, {0, -1}, {0, 60}};
    for (const auto &[block, text] : outside) {
        record.setTextUsed(block, text);
        EXPECT_FALSE(record.isTextUsed(block, text)) << block << ", " << text;
    }
    // Out-of-range calls must leave every flag unchanged.
    EXPECT_EQ(record.textUsed, before);
}

TEST(DonneesGroupe, NameIsCutToEightCharacters)
{
    Donnees_Groupe group;
    group.name = QStringLiteral("Les Bleus du jeudi");
    group.inUse = true;
    const QByteArray bytes = group.encode();
    // Eight name bytes, a NUL at 8, then inUse at 9.
    EXPECT_EQ(hexAt(bytes, 0, 10), "4C657320426C65750001");
    EXPECT_EQ(Donnees_Groupe::decode(bytes)->name, QStringLiteral("Les Bleu"));
}

// ---- Text file header ----

TEST(TypeOf, IsMovedWholeAndTheAccessorsTouchOnlyTheirFields)
{
    // Longer than the 52-byte header, so decode must take only the first 52 bytes.
    QByteArray file(60, '\0');
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char(0xA0 + i);
    auto header = type_of::decode(file);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(hexOf(header->encode()), hexOf(file.first(type_of::kSize)));
    // Bytes A2 A3 at offset 2, read little-endian.
    EXPECT_EQ(header->textValue(), std::int16_t(0xA3A2));

    header->setTextValue(300);
    header->setWordCount(-2.5);
    header->setReferenceScore(87.5);
    QByteArray expected = file.first(type_of::kSize);
    // 300 is 0x012C, written low byte first.
    expected.replace(2, 2, QByteArray::fromHex("2C01"));
    expected.replace(4, 8, QByteArray::fromHex("00000000000004C0"));
    expected.replace(44, 8, QByteArray::fromHex("0000000000E05540"));
    EXPECT_EQ(hexOf(header->encode()), hexOf(expected));
    EXPECT_EQ(header->textValue(), 300);
    EXPECT_EQ(header->wordCount(), -2.5);
    EXPECT_EQ(header->referenceScore(), 87.5);
}

// ---- Series E hole ----

TEST(HistoriqueETrou, FreshHoleHasNoHelpNoCommentAndTenPoints)
{
    const Historique_E_Trou hole = Historique_E_Trou::fresh(7);
    const QByteArray bytes = hole.encode();
    // The 20 float times are zero, the 40 help and comment values are all −1 (FF), the 20 proposal
    // slots are empty, then 7 and a score of 10 follow.
    EXPECT_EQ(hexOf(bytes.first(80)), std::string(160, '0'));
    EXPECT_EQ(hexOf(bytes.sliced(80, 160)), std::string(320, 'F'));
    EXPECT_EQ(hexOf(bytes.sliced(240, 500)), std::string(1000, '0'));
    EXPECT_EQ(hexAt(bytes, 740, 8), "070000000A000000");

    EXPECT_EQ(Historique_E_Trou::decode(bytes), hole);
}

TEST(HistoriqueETrou, ProposalSlotsStayWithinTheir25Bytes)
{
    Historique_E_Trou hole = Historique_E_Trou::fresh(1);
    hole.proposals[0] = QStringLiteral("anticonstitutionnellement"); // 25 letters
    hole.proposals[1] = QStringLiteral("cœur’été");
    QByteArray bytes = hole.encode();
    // 25 letters do not fit with the NUL, so byte 24 of slot 0 is the terminator.
    EXPECT_EQ(bytes[240 + 24], '\0');

    auto decoded = Historique_E_Trou::decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    // One letter is lost to the NUL.
    EXPECT_EQ(decoded->proposals[0], QStringLiteral("anticonstitutionnellemen"));
    EXPECT_EQ(decoded->proposals[1], QStringLiteral("cœur’été"));

    // A slot filled to its last byte, as another writer could leave it.
    bytes.replace(240, 25, QByteArray(25, 'x'));
    decoded = Historique_E_Trou::decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    // With no NUL all 25 bytes are read, and reading does not run into slot 1.
    EXPECT_EQ(decoded->proposals[0], QString(25, QLatin1Char('x')));
    EXPECT_EQ(decoded->proposals[1], QStringLiteral("cœur’été"));
}

// ---- Series F history ----

TEST(HistoriqueF, PassesMadeIsTheHighestPassWithASummary)
{
    struct Case { std::array<std::int32_t, 4> summary; int passes; };
    const Case cases[] = {
        {{-1, -1, -1, -1}, 0},
        {{2, -1, -1, -1}, 1},
        {{0, 4, -1, -1}, 2},  // choice 0 is a pass made
        {{-1, -1, 3, -1}, 3}, // the highest counts, not the number set
        {{1, 2, 3, 4}, 4},
    };
    for (const Case &c : cases) {
        Historique_F history;
        history.summary = c.summary;
        EXPECT_EQ(history.passesMade(), c.passes)
            << c.summary[0] << " " << c.summary[1] << " " << c.summary[2] << " " << c.summary[3];
    }
}

} // namespace
} // namespace odra

#include "records/series_e.h"
#include "records/series_e_help.h"

namespace odra {
namespace {

TEST(SeriesEHelp, EveryFieldOfAHoleSitsAtItsOffset)
{
    // The 2-byte header, then twelve hole records of 1552 bytes.
    ASSERT_EQ(Aide_E::kSize, 2 + 12 * 1552);
    Aide_E_Trou hole;
    hole.expected = QStringLiteral("chat");
    hole.pattern = QStringLiteral("c*at");
    hole.related = true;
    hole.presence = QStringLiteral("P");
    hole.nature = QStringLiteral("N");
    hole.genderNumber = QStringLiteral("G");
    hole.wrong = QStringLiteral("a,b,c");
    hole.synonyms[1] = QStringLiteral("matou/m*tou");
    hole.otherGender[2] = QStringLiteral("chatte");
    hole.otherNumber[1] = QStringLiteral("chats");
    hole.possible[6] = QStringLiteral("tigre");
    hole.apostrophe[5] = QStringLiteral("l'");
    hole.modeTense[5] = QStringLiteral("t");
    hole.category = 7;
    const QByteArray bytes = hole.encode();
    ASSERT_EQ(bytes.size(), 1552);
    // Array slot i sits at its start + i × slot size, for example synonyms[1] at 348 + 38 = 386.
    const struct { qsizetype offset; QByteArray value; } fields[] = {
        {0, "chat\0"}, {22, "c*at\0"}, {44, "\x01"}, {45, "P\0"}, {145, "N\0"}, {249, "G\0"},
        {310, "a,b,c\0"}, {348 + 38, "matou/m*tou\0"}, {614 + 2 * 30, "chatte\0"}, {704 + 48, "chats\0"},
        {800 + 6 * 44, "tigre\0"}, {1152 + 5 * 23, "l'\0"}, {1290 + 5 * 43, "t\0"}, {1548, QByteArray("\x07\0\0\0", 4)}};
    for (const auto &f : fields)
        EXPECT_EQ(bytes.mid(f.offset, f.value.size()), f.value) << f.offset;
    EXPECT_EQ(Aide_E_Trou::decode(bytes), hole);

    // Fields stop at their end even without a NUL, and a short file is refused.
    QByteArray file(Aide_E::kSize, '\x55');
    // Hole 3 starts at 2 + 3 × 1552.
    file.replace(2 + 3 * 1552, 5, QByteArray("chat\0", 5));
    const std::optional<Aide_E> help = Aide_E::decode(file);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->holes[3].expected, QStringLiteral("chat"));
    // In the other holes no NUL is found, so all 22 bytes are read.
    EXPECT_EQ(help->holes[0].expected.size(), 22);
    EXPECT_EQ(help->holes[0].pattern.size(), 22);
    // One byte short of the whole file is refused.
    EXPECT_FALSE(Aide_E::decode(file.left(Aide_E::kSize - 1)));
}

TEST(SeriesEText, WordsThenHoleTableThenRelatedWords)
{
    TexteSerieE text;
    for (int i = 0; i < 13; ++i)
        text.words.append(Mot_E{0, 0, 0, QStringLiteral("m%1 ").arg(i), Mot_E::Plain});
    text.words[2].style = Mot_E::Title;
    text.words[2].endOfLine = 1;
    for (auto &list : text.related)
        list.fill(-1);
    for (int h = 0; h < 12; ++h)
        text.holes[std::size_t(h)] = std::int16_t(h + 1);
    text.related[1][0] = 12;
    const QByteArray bytes = text.encode();
    // The 52-byte version block, 13 words of 47 bytes each, then 984 table bytes: 12 int16 hole
    // entries and twelve 80-byte related lists.
    ASSERT_EQ(bytes.size(), 1036 + 13 * 47);
    // Within a word, endOfLine is at byte 4 and the text starts at byte 5.
    EXPECT_EQ(bytes.mid(52 + 2 * 47 + 4, 4), QByteArray("\x01m2 ", 4));
    // Title encodes as 4 in the int16 at byte 45.
    EXPECT_EQ(bytes.mid(52 + 2 * 47 + 45, 2), QByteArray("\x04\0", 2));
    const qsizetype tables = 52 + 13 * 47;
    EXPECT_EQ(bytes.mid(tables + 2, 2), QByteArray("\x02\0", 2));           // hole 1 is word 2
    // Hole 1's related list starts at tables + 24 + 1 × 80. The −1 after 12 ends the list.
    EXPECT_EQ(bytes.mid(tables + 24 + 80, 4), QByteArray("\x0c\0\xff\xff", 4)); // hole 1: word 12, end
    const std::optional<TexteSerieE> back = TexteSerieE::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->words, text.words);
    EXPECT_EQ(back->holes, text.holes);
    EXPECT_EQ(back->related, text.related);

    // 1035 bytes is one short of a file with no words, 52 + 984 = 1036.
    EXPECT_FALSE(TexteSerieE::decode(bytes.left(1035)));
    QByteArray badHole = bytes;
    // Words run from 0 to 12, so a hole that names word 13 makes decode fail.
    badHole[tables] = 13; // past the last word
    EXPECT_FALSE(TexteSerieE::decode(badHole));
}

} // namespace
} // namespace odra
