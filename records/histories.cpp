#include "records/histories.h"

#include "platform/codec.h"
#include "platform/le.h"
#include "records/field_arrays.h"

namespace odra {

// ---- Series B ----

QByteArray Historique_B::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, stage1Size);
    le::setI32(out, 4, stage1Time);
    le::setI32(out, 8, stage2Size);
    le::setI32(out, 12, stage2Time);
    le::setI32(out, 16, stage3Size);
    le::setI32(out, 20, stage3Time);
    le::setI32(out, 24, errors);
    le::setI32(out, 28, learner);
    le::setI32(out, 32, text);
    fields::writeI32s(out, 36, answers);
    le::setI32(out, 48, speedStart);
    le::setI32(out, 52, speedEnd);
    return out;
}

std::optional<Historique_B> Historique_B::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Historique_B h;
    h.stage1Size = le::i32(bytes, 0);
    h.stage1Time = le::i32(bytes, 4);
    h.stage2Size = le::i32(bytes, 8);
    h.stage2Time = le::i32(bytes, 12);
    h.stage3Size = le::i32(bytes, 16);
    h.stage3Time = le::i32(bytes, 20);
    h.errors = le::i32(bytes, 24);
    h.learner = le::i32(bytes, 28);
    h.text = le::i32(bytes, 32);
    fields::readI32s(bytes, 36, h.answers);
    h.speedStart = le::i32(bytes, 48);
    h.speedEnd = le::i32(bytes, 52);
    return h;
}

// ---- Series D ----

namespace {
constexpr qsizetype kVisitedD = 0;
constexpr qsizetype kReformulationD = 150;
constexpr qsizetype kQuestionLimitD = 176;
constexpr qsizetype kTimeUsedD = 220;
constexpr qsizetype kFoundD = 260;
} // namespace

QByteArray Historique_D::encode() const
{
    QByteArray out(kSize, '\0');
    for (int q = 0; q < kQuestions; ++q)
        fields::writeU8s(out, kVisitedD + q * kParts, visited[std::size_t(q)]);
    fields::writeU8s(out, kReformulationD, reformulationUsed);
    le::setI32(out, 160, text);
    le::setI32(out, 164, speed);
    le::setI32(out, 168, zoneSet);
    le::setI32(out, 172, explorationLimit);
    fields::writeI32s(out, kQuestionLimitD, questionLimit);
    le::setI32(out, 216, marker);
    fields::writeI32s(out, kTimeUsedD, timeUsed);
    fields::writeU8s(out, kFoundD, found);
    le::setI32(out, 270, textValue);
    le::setI32(out, 274, score);
    return out;
}

std::optional<Historique_D> Historique_D::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Historique_D h;
    for (int q = 0; q < kQuestions; ++q)
        fields::readU8s(bytes, kVisitedD + q * kParts, h.visited[std::size_t(q)]);
    fields::readU8s(bytes, kReformulationD, h.reformulationUsed);
    h.text = le::i32(bytes, 160);
    h.speed = le::i32(bytes, 164);
    h.zoneSet = le::i32(bytes, 168);
    h.explorationLimit = le::i32(bytes, 172);
    fields::readI32s(bytes, kQuestionLimitD, h.questionLimit);
    h.marker = le::i32(bytes, 216);
    fields::readI32s(bytes, kTimeUsedD, h.timeUsed);
    fields::readU8s(bytes, kFoundD, h.found);
    h.textValue = le::i32(bytes, 270);
    h.score = le::i32(bytes, 274);
    return h;
}

// ---- Series E ----

namespace {
constexpr qsizetype kTimesE = 0;
constexpr qsizetype kHelpsE = 80;
constexpr qsizetype kCommentsE = 160;
constexpr qsizetype kProposalsE = 240;
constexpr qsizetype kTextE = 740;
constexpr qsizetype kScoreE = 744;

qsizetype proposalOffset(int k)
{
    return kProposalsE + k * Historique_E_Trou::kProposalSize;
}
} // namespace

Historique_E_Trou Historique_E_Trou::fresh(int text)
{
    Historique_E_Trou hole;
    hole.times.fill(0.0f);
    hole.helps.fill(-1);
    hole.comments.fill(-1);
    hole.text = text;
    hole.score = 10;
    return hole;
}

QByteArray Historique_E_Trou::encode() const
{
    QByteArray out(kSize, '\0');
    for (int k = 0; k < kProposals; ++k)
        le::setF32(out, kTimesE + 4 * k, times[std::size_t(k)]);
    fields::writeI32s(out, kHelpsE, helps);
    fields::writeI32s(out, kCommentsE, comments);
    for (int k = 0; k < kProposals; ++k)
        writeFixedString(out, proposalOffset(k), kProposalSize, proposals[std::size_t(k)]);
    le::setI32(out, kTextE, text);
    le::setI32(out, kScoreE, score);
    return out;
}

std::optional<Historique_E_Trou> Historique_E_Trou::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Historique_E_Trou hole;
    for (int k = 0; k < kProposals; ++k)
        hole.times[std::size_t(k)] = le::f32(bytes, kTimesE + 4 * k);
    fields::readI32s(bytes, kHelpsE, hole.helps);
    fields::readI32s(bytes, kCommentsE, hole.comments);
    for (int k = 0; k < kProposals; ++k)
        hole.proposals[std::size_t(k)] = readFixedString(bytes, proposalOffset(k), kProposalSize);
    hole.text = le::i32(bytes, kTextE);
    hole.score = le::i32(bytes, kScoreE);
    return hole;
}

QByteArray Historique_E::encode() const
{
    QByteArray out;
    out.reserve(kSize);
    for (const Historique_E_Trou &hole : holes)
        out.append(hole.encode());
    return out;
}

std::optional<Historique_E> Historique_E::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Historique_E h;
    for (int i = 0; i < kHoles; ++i)
        h.holes[std::size_t(i)] =
            *Historique_E_Trou::decode(bytes.sliced(i * Historique_E_Trou::kSize,
                                                    Historique_E_Trou::kSize));
    return h;
}

// ---- Series F ----

namespace {
constexpr qsizetype kSummaryF = 4;
constexpr qsizetype kSupportF = 20;
constexpr qsizetype kTitleF = 36;
constexpr qsizetype kKeyWordsF = 52;
constexpr qsizetype kKeyWordPassF = 4 * Historique_F::kKeyWords; // 52 bytes a pass
} // namespace

int Historique_F::passesMade() const
{
    for (int p = kPasses; p >= 1; --p) {
        if (summary[std::size_t(p - 1)] != -1)
            return p;
    }
    return 0;
}

QByteArray Historique_F::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, text);
    fields::writeI32s(out, kSummaryF, summary);
    fields::writeI32s(out, kSupportF, support);
    fields::writeI32s(out, kTitleF, title);
    for (int p = 0; p < kPasses; ++p)
        fields::writeI32s(out, kKeyWordsF + p * kKeyWordPassF, keyWords[std::size_t(p)]);
    le::setI32(out, 260, speed);
    le::setI32(out, 264, spanSize);
    return out;
}

std::optional<Historique_F> Historique_F::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Historique_F h;
    h.text = le::i32(bytes, 0);
    fields::readI32s(bytes, kSummaryF, h.summary);
    fields::readI32s(bytes, kSupportF, h.support);
    fields::readI32s(bytes, kTitleF, h.title);
    for (int p = 0; p < kPasses; ++p)
        fields::readI32s(bytes, kKeyWordsF + p * kKeyWordPassF, h.keyWords[std::size_t(p)]);
    h.speed = le::i32(bytes, 260);
    h.spanSize = le::i32(bytes, 264);
    return h;
}

// ---- Series A free choice ----

namespace {
constexpr qsizetype kFirstWordSize = 60;

qsizetype listOffset(int k)
{
    return 1 + k * Liste_A::kSize;
}

void writeList(QByteArray &out, qsizetype at, const Liste_A &list)
{
    le::setI32(out, at + 0, list.displayTime);
    le::setI32(out, at + 4, list.spanSize);
    le::setI32(out, at + 8, list.items);
    le::setI32(out, at + 12, list.errors);
    writeFixedString(out, at + 16, kFirstWordSize, list.firstWord);
    le::setI32(out, at + 76, list.withoutError);
}

Liste_A readList(QByteArrayView bytes, qsizetype at)
{
    Liste_A list;
    list.displayTime = le::i32(bytes, at + 0);
    list.spanSize = le::i32(bytes, at + 4);
    list.items = le::i32(bytes, at + 8);
    list.errors = le::i32(bytes, at + 12);
    list.firstWord = readFixedString(bytes, at + 16, kFirstWordSize);
    list.withoutError = le::i32(bytes, at + 76);
    return list;
}
} // namespace

QByteArray Choix_A::encode() const
{
    QByteArray out(kSize, '\0');
    le::setU8(out, 0, listsDone);
    for (int k = 0; k < kLists; ++k)
        writeList(out, listOffset(k), lists[std::size_t(k)]);
    return out;
}

std::optional<Choix_A> Choix_A::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Choix_A choice;
    choice.listsDone = le::u8(bytes, 0);
    for (int k = 0; k < kLists; ++k)
        choice.lists[std::size_t(k)] = readList(bytes, listOffset(k));
    return choice;
}

} // namespace odra
