/*
 * Maps the seven result records to byte offsets, mostly as runs of int32 fields, and derives each
 * record's encode() and decode() from its layout. decode() gives nullopt on input shorter than
 * kSize, and encode() starts from kSize zeros, so bytes that no field covers stay zero.
 */
#include "records/results.h"

#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<Resultat_A> auto &r)
{
    f.i32(0, r.spanStart);
    f.i32(4, r.displayStart);
    f.i32(8, r.spanEnd);
    f.i32(12, r.displayEnd);
    f.i32(16, r.listsWithoutError);
}

void layout(auto &f, fields::Of<Resultat_B> auto &r)
{
    f.i32(0, r.score);
    f.i32(4, r.stage1Size);
    f.i32(8, r.stage1Time);
    f.i32(12, r.stage2Size);
    f.i32(16, r.stage2Time);
    f.i32(20, r.stage3Size);
    f.i32(24, r.stage3Time);
    f.i32(28, r.speedStart);
    f.i32(32, r.speedEnd);
    f.i32(36, r.text);
    // A single byte after ten int32 fields.
    f.u8(40, r.flag);
}

void layout(auto &f, fields::Of<Resultat_C> auto &r)
{
    f.i32(0, r.paramA);
    f.i32(4, r.paramB);
    f.i32(8, r.paramC);
    f.i32(12, r.paramD);
    f.i32(16, r.listsWithoutError);
    f.i32(20, r.missedSignals);
    f.i32(24, r.signalConfusions);
    f.i32(28, r.missedSynonyms);
    f.i32(32, r.synonymConfusions);
}

void layout(auto &f, fields::Of<Resultat_D> auto &r)
{
    f.i32(0, r.explorationLimit);
    f.i32(4, r.timeAllQuestions);
    f.i32(8, r.timeFoundQuestions);
    f.i32(12, r.found);
    f.i32(16, r.lastQuestionPercent);
    // An eight-byte double between int32 fields, so the field after it starts at 28.
    f.f64(20, r.score);
    f.i32(28, r.textValue);
    f.i32(32, r.text);
}

void layout(auto &f, fields::Of<Resultat_E> auto &r)
{
    f.i32(0, r.text);
    f.i32(4, r.total);
    // The categories follow the two int32 fields as a run of int32 values, 4 bytes apart.
    f.i32s(8, r.categories);
}

void layout(auto &f, fields::Of<Resultat_F> auto &r)
{
    f.i32(0, r.overall);
    f.i32(4, r.title);
    f.i32(8, r.keyWords);
    f.i32(12, r.summary);
    f.i32(16, r.textValue);
    f.i32(20, r.text);
    f.i32(24, r.speed);
}

void layout(auto &f, fields::Of<Resultat_T> auto &r)
{
    f.i32(0, r.readingSpeed);
    f.i32(4, r.questionSpeed);
    f.i32(8, r.overallSpeed);
    f.i32(12, r.questionScore);
    f.i32(16, r.verificationScore);
    f.i32(20, r.comprehension);
    f.i32(24, r.finalMark);
    f.i32(28, r.textValue);
    f.i32(32, r.text);
}

// Each macro line defines that record's encode() and decode() in namespace odra.
ODRA_CODEC_FROM_LAYOUT(Resultat_A)
ODRA_CODEC_FROM_LAYOUT(Resultat_B)
ODRA_CODEC_FROM_LAYOUT(Resultat_C)
ODRA_CODEC_FROM_LAYOUT(Resultat_D)
ODRA_CODEC_FROM_LAYOUT(Resultat_E)
ODRA_CODEC_FROM_LAYOUT(Resultat_F)
ODRA_CODEC_FROM_LAYOUT(Resultat_T)

} // namespace odra
