#pragma once
// A small Series D text built in memory: a title, two parts of four lines
// each on one page, a picture, fixed-width letters (4 pixels, lines of 10).
// Part 1's third line (line 2) holds the answer of question 1; part 2's
// first line holds the answers of questions 2 to 10.

#include "series/d/run.h"
#include "series/d/zone_layout.h"

namespace odra::exo_d::testing {

class FixedMetrics final : public ZoneMetrics
{
public:
    double width(const QString &text, const FontSpec &) const override { return 4.0 * double(text.size()); }
    double height(const FontSpec &) const override { return 10.0; }
};

inline Mot_D word(const char *text, int part, int answer = 0, bool endOfLine = false)
{
    Mot_D w;
    w.text = QString::fromLatin1(text);
    w.part = std::uint8_t(part);
    w.answer = std::uint8_t(answer);
    w.endOfLine = endOfLine ? 1 : 0;
    return w;
}

inline TextData smallText()
{
    TextData data;
    data.text.header.pages = 1;
    data.text.header.parts = 3;
    data.text.header.pictures = 1;
    data.text.header.fontPoints = 9;
    data.text.version.setTextValue(5);
    data.text.words.append(word("Titre", 0, 0, true));
    // Five words of 20 pixels to a 100-pixel line.
    for (int i = 0; i < 20; ++i)
        data.text.words.append(word("abcd ", 1, i == 11 ? 1 : 0));
    for (int i = 0; i < 20; ++i)
        data.text.words.append(word("efgh ", 2, i >= 1 && i <= 9 ? i + 1 : 0));

    ZoneGeometry &g = data.geometry;
    g.pages = 1;
    g.silhouettePage = QSize(200, 300);
    g.fullPage = QSize(420, 800);
    g.zones = {
        {Zone::Part, 0, 0, QRect(5, 5, 100, 12), QRect(10, 10, 100, 20), false},
        {Zone::Part, 1, 0, QRect(5, 20, 100, 40), QRect(10, 40, 100, 40), false},
        {Zone::Part, 2, 0, QRect(5, 70, 100, 40), QRect(10, 100, 100, 40), true},
        {Zone::Picture, 1, 0, QRect(110, 20, 80, 60), QRect(200, 40, 160, 120), false},
    };

    Questions &q = data.questions;
    for (int p = 0; p < 3; ++p) {
        q.partTitles.append({1, {QStringLiteral("Faux %1").arg(p), QStringLiteral("Titre %1").arg(p)}});
        q.partKeyWords.append({0, {QStringLiteral("mot %1").arg(p), QStringLiteral("autre %1").arg(p)}});
    }
    q.pictureTitles.append({0, {QStringLiteral("Image"), QStringLiteral("Autre")}});
    q.pictureKeyWords.append({1, {QStringLiteral("non"), QStringLiteral("oui")}});
    for (int n = 0; n < 10; ++n) {
        Question &question = q.questions[std::size_t(n)];
        question.text = QStringLiteral("Question %1 ?").arg(n + 1);
        question.reformulations = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        question.right = n % 4;
        question.clues = {QStringLiteral("indice 1"), QStringLiteral("indice 2")};
    }

    const FixedMetrics metrics;
    layOutView(data.text.words, g, View::Silhouette, 9, false, metrics);
    layOutView(data.text.words, g, View::Full, 9, false, metrics);
    return data;
}

// Index of the first word of `part` on full-view line `line`.
inline int wordOn(const TextData &data, int part, int line)
{
    for (qsizetype i = 0; i < data.text.words.size(); ++i) {
        const Mot_D &w = data.text.words.at(i);
        if (w.part == part && w.fullLine == line)
            return int(i);
    }
    return -1;
}

} // namespace odra::exo_d::testing
