#include "records/results.h"

#include "platform/le.h"
#include "records/field_arrays.h"

namespace odra {

QByteArray Resultat_A::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, spanStart);
    le::setI32(out, 4, displayStart);
    le::setI32(out, 8, spanEnd);
    le::setI32(out, 12, displayEnd);
    le::setI32(out, 16, listsWithoutError);
    return out;
}

std::optional<Resultat_A> Resultat_A::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Resultat_A r;
    r.spanStart = le::i32(bytes, 0);
    r.displayStart = le::i32(bytes, 4);
    r.spanEnd = le::i32(bytes, 8);
    r.displayEnd = le::i32(bytes, 12);
    r.listsWithoutError = le::i32(bytes, 16);
    return r;
}

QByteArray Resultat_B::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, score);
    le::setI32(out, 4, stage1Size);
    le::setI32(out, 8, stage1Time);
    le::setI32(out, 12, stage2Size);
    le::setI32(out, 16, stage2Time);
    le::setI32(out, 20, stage3Size);
    le::setI32(out, 24, stage3Time);
    le::setI32(out, 28, speedStart);
    le::setI32(out, 32, speedEnd);
    le::setI32(out, 36, text);
    le::setU8(out, 40, flag);
    return out;
}

std::optional<Resultat_B> Resultat_B::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Resultat_B r;
    r.score = le::i32(bytes, 0);
    r.stage1Size = le::i32(bytes, 4);
    r.stage1Time = le::i32(bytes, 8);
    r.stage2Size = le::i32(bytes, 12);
    r.stage2Time = le::i32(bytes, 16);
    r.stage3Size = le::i32(bytes, 20);
    r.stage3Time = le::i32(bytes, 24);
    r.speedStart = le::i32(bytes, 28);
    r.speedEnd = le::i32(bytes, 32);
    r.text = le::i32(bytes, 36);
    r.flag = le::u8(bytes, 40);
    return r;
}

QByteArray Resultat_C::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, paramA);
    le::setI32(out, 4, paramB);
    le::setI32(out, 8, paramC);
    le::setI32(out, 12, paramD);
    le::setI32(out, 16, listsWithoutError);
    le::setI32(out, 20, missedSignals);
    le::setI32(out, 24, signalConfusions);
    le::setI32(out, 28, missedSynonyms);
    le::setI32(out, 32, synonymConfusions);
    return out;
}

std::optional<Resultat_C> Resultat_C::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Resultat_C r;
    r.paramA = le::i32(bytes, 0);
    r.paramB = le::i32(bytes, 4);
    r.paramC = le::i32(bytes, 8);
    r.paramD = le::i32(bytes, 12);
    r.listsWithoutError = le::i32(bytes, 16);
    r.missedSignals = le::i32(bytes, 20);
    r.signalConfusions = le::i32(bytes, 24);
    r.missedSynonyms = le::i32(bytes, 28);
    r.synonymConfusions = le::i32(bytes, 32);
    return r;
}

QByteArray Resultat_D::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, explorationLimit);
    le::setI32(out, 4, timeAllQuestions);
    le::setI32(out, 8, timeFoundQuestions);
    le::setI32(out, 12, found);
    le::setI32(out, 16, lastQuestionPercent);
    le::setF64(out, 20, score);
    le::setI32(out, 28, textValue);
    le::setI32(out, 32, text);
    return out;
}

std::optional<Resultat_D> Resultat_D::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Resultat_D r;
    r.explorationLimit = le::i32(bytes, 0);
    r.timeAllQuestions = le::i32(bytes, 4);
    r.timeFoundQuestions = le::i32(bytes, 8);
    r.found = le::i32(bytes, 12);
    r.lastQuestionPercent = le::i32(bytes, 16);
    r.score = le::f64(bytes, 20);
    r.textValue = le::i32(bytes, 28);
    r.text = le::i32(bytes, 32);
    return r;
}

QByteArray Resultat_E::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, text);
    le::setI32(out, 4, total);
    fields::writeI32s(out, 8, categories);
    return out;
}

std::optional<Resultat_E> Resultat_E::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Resultat_E r;
    r.text = le::i32(bytes, 0);
    r.total = le::i32(bytes, 4);
    fields::readI32s(bytes, 8, r.categories);
    return r;
}

QByteArray Resultat_F::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, overall);
    le::setI32(out, 4, title);
    le::setI32(out, 8, keyWords);
    le::setI32(out, 12, summary);
    le::setI32(out, 16, textValue);
    le::setI32(out, 20, text);
    le::setI32(out, 24, speed);
    return out;
}

std::optional<Resultat_F> Resultat_F::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Resultat_F r;
    r.overall = le::i32(bytes, 0);
    r.title = le::i32(bytes, 4);
    r.keyWords = le::i32(bytes, 8);
    r.summary = le::i32(bytes, 12);
    r.textValue = le::i32(bytes, 16);
    r.text = le::i32(bytes, 20);
    r.speed = le::i32(bytes, 24);
    return r;
}

QByteArray Resultat_T::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, 0, readingSpeed);
    le::setI32(out, 4, questionSpeed);
    le::setI32(out, 8, overallSpeed);
    le::setI32(out, 12, questionScore);
    le::setI32(out, 16, verificationScore);
    le::setI32(out, 20, comprehension);
    le::setI32(out, 24, finalMark);
    le::setI32(out, 28, textValue);
    le::setI32(out, 32, text);
    return out;
}

std::optional<Resultat_T> Resultat_T::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Resultat_T r;
    r.readingSpeed = le::i32(bytes, 0);
    r.questionSpeed = le::i32(bytes, 4);
    r.overallSpeed = le::i32(bytes, 8);
    r.questionScore = le::i32(bytes, 12);
    r.verificationScore = le::i32(bytes, 16);
    r.comprehension = le::i32(bytes, 20);
    r.finalMark = le::i32(bytes, 24);
    r.textValue = le::i32(bytes, 28);
    r.text = le::i32(bytes, 32);
    return r;
}

} // namespace odra
