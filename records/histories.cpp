/*
 * Gives each history record a layout that maps its fields to byte offsets, and derives encode()
 * and decode() from that layout with ODRA_CODEC_FROM_LAYOUT. Nested records are visited through
 * records(), which places each copy kSize bytes after the one before: the holes of Series E, the
 * lists and words of Series A, and the lists of the free choice. Historique_A_Mot,
 * Historique_A_Liste and Liste_A get no codec of their own and are read and written only inside
 * their parents.
 */
#include "records/histories.h"

#include "records/field_codec.h"

namespace odra {

// ---- Series B ----

void layout(auto &f, fields::Of<Historique_B> auto &h)
{
    f.i32(0, h.stage1Size);
    f.i32(4, h.stage1Time);
    f.i32(8, h.stage2Size);
    f.i32(12, h.stage2Time);
    f.i32(16, h.stage3Size);
    f.i32(20, h.stage3Time);
    f.i32(24, h.errors);
    f.i32(28, h.learner);
    f.i32(32, h.text);
    f.i32s(36, h.answers);
    f.i32(48, h.speedStart);
    f.i32(52, h.speedEnd);
}

ODRA_CODEC_FROM_LAYOUT(Historique_B)

// ---- Series D ----

void layout(auto &f, fields::Of<Historique_D> auto &h)
{
    // Rows follow one another, so question q, part p sits at byte 15q + p, and the ten rows end at
    // 150.
    f.u8s(0, h.visited); // 15 parts a question
    f.u8s(150, h.reformulationUsed);
    f.i32(160, h.text);
    f.i32(164, h.speed);
    f.i32(168, h.zoneSet);
    f.i32(172, h.explorationLimit);
    f.i32s(176, h.questionLimit);
    f.i32(216, h.marker);
    f.i32s(220, h.timeUsed);
    f.u8s(260, h.found);
    // From here on, the int32 fields sit at offsets that are not multiples of 4, after the ten
    // one-byte found flags.
    f.i32(270, h.textValue);
    f.i32(274, h.score);
}

ODRA_CODEC_FROM_LAYOUT(Historique_D)

// ---- Series E ----

void layout(auto &f, fields::Of<Historique_E_Trou> auto &hole)
{
    f.f32s(0, hole.times);
    f.i32s(80, hole.helps);
    f.i32s(160, hole.comments);
    // Twenty proposals of 25 bytes fill bytes 240 to 740.
    f.texts(240, Historique_E_Trou::kProposalSize, hole.proposals);
    f.i32(740, hole.text);
    f.i32(744, hole.score);
}

void layout(auto &f, fields::Of<Historique_E> auto &h)
{
    f.records(0, h.holes);
}

Historique_E_Trou Historique_E_Trou::fresh(int text)
{
    Historique_E_Trou hole;
    hole.times.fill(0.0f);
    // -1 marks a proposal with no help or comment.
    hole.helps.fill(-1);
    hole.comments.fill(-1);
    hole.text = text;
    hole.score = 10;
    return hole;
}

ODRA_CODEC_FROM_LAYOUT(Historique_E_Trou)
ODRA_CODEC_FROM_LAYOUT(Historique_E)

// ---- Series F ----

void layout(auto &f, fields::Of<Historique_F> auto &h)
{
    f.i32(0, h.text);
    f.i32s(4, h.summary);
    f.i32s(20, h.support);
    f.i32s(36, h.title);
    f.i32s(52, h.keyWords); // 52 bytes a pass
    f.i32(260, h.speed);
    f.i32(264, h.spanSize);
}

int Historique_F::passesMade() const
{
    // Scans from the last pass down; when every summary is -1 it returns 0, and a record still
    // holding its default zero summaries counts as 4 passes.
    for (int p = kPasses; p >= 1; --p) {
        if (summary[std::size_t(p - 1)] != -1)
            return p;
    }
    return 0;
}

ODRA_CODEC_FROM_LAYOUT(Historique_F)

// ---- Series A training history ----

void layout(auto &f, fields::Of<Historique_A_Mot> auto &word)
{
    f.text(0, Historique_A_Mot::kTextSize, word.word);
    f.text(32, Historique_A_Mot::kTextSize, word.answer);
    f.i32(64, word.correct);
    f.i32(68, word.shownMicros);
}

void layout(auto &f, fields::Of<Historique_A_Liste> auto &list)
{
    f.i32(0, list.displayTime);
    f.i32(4, list.spanSize);
    f.records(8, list.words);
}

void layout(auto &f, fields::Of<Historique_A> auto &h)
{
    f.i32(0, h.learner);
    f.i32(4, h.library);
    f.i32(8, h.lists);
    f.i32(12, h.wordsPerList);
    f.records(16, h.list);
}

ODRA_CODEC_FROM_LAYOUT(Historique_A)

// ---- Series A free choice ----

void layout(auto &f, fields::Of<Liste_A> auto &list)
{
    f.i32(0, list.displayTime);
    f.i32(4, list.spanSize);
    f.i32(8, list.items);
    f.i32(12, list.errors);
    f.text(16, 60, list.firstWord);
    f.i32(76, list.withoutError);
}

void layout(auto &f, fields::Of<Choix_A> auto &choice)
{
    f.u8(0, choice.listsDone);
    // The lists start right after the count byte, at 1 + 80k, so their fields are not aligned to
    // 4.
    f.records(1, choice.lists);
}

ODRA_CODEC_FROM_LAYOUT(Choix_A)

} // namespace odra
