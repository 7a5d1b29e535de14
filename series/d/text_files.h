#pragma once
// The three files of a Series D text, read from bytes so tests can feed
// short and damaged ones:
//   serie_d/d<N>.tul  the words (records/series_d.h);
//   serie_d/d<N>.Que  titles and key words of the zones, the ten questions
//                     with their reformulations and their two clues;
//   serie_d/d<N>.zon  where each zone stands, in the silhouette and in the
//                     full view, computed by the atelier from the page design.

#include "records/series_d.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace odra::exo_d {

inline constexpr int kMaxPages = 2;
inline constexpr int kMaxPictures = 9;

// A text whose header and words hold together: 1 or 2 pages, 1..15 parts,
// 0..9 pictures, words in known parts, and each of the ten answers marked.
std::optional<TexteSerieD> readText(QByteArrayView bytes);

// A title or key-word line: the right item and the items, in order.
struct Choices
{
    int right = 0; // 0-based
    QStringList items;
};

struct Question
{
    QString text;
    QStringList reformulations; // four, the marking "*" removed
    int right = 0;              // the right reformulation, 0-based
    QStringList clues;          // two lines, for the history mode
};

struct Questions
{
    QList<Choices> partTitles, partKeyWords;       // one per part
    QList<Choices> pictureTitles, pictureKeyWords; // one per picture
    std::array<Question, 10> questions;
};

// The item separator of a library: "-" for the youth library, "/" else.
QChar itemSeparator(int library);

// Parses one title or key-word line ("2Le miel-La ruche-"); nullopt when it
// has no leading digit, no item, or the digit names no item.
std::optional<Choices> parseChoices(const QString &line, QChar separator);
QString encodeChoices(const Choices &choices, QChar separator);

// The question file of a text with `parts` parts and `pictures` pictures;
// nullopt when lines are missing or malformed.
std::optional<Questions> readQuestions(QByteArrayView bytes, int parts, int pictures, QChar separator);

// Where one zone stands. Silhouette rectangles are in the silhouette frame
// (the pages side by side); full rectangles in their own page.
struct Zone
{
    enum Kind { Part, Picture };
    Kind kind = Part;
    int number = 0; // part 0..A-1, picture 1..B
    int page = 0;   // 0-based
    QRect silhouette;
    QRect full;
    bool framed = false; // a box: drawn with a frame around it
};

struct ZoneGeometry
{
    static constexpr int kVersion = 1;
    QSize silhouettePage; // one page of the silhouette, design pixels
    QSize fullPage;       // one page of the full view, design pixels (may be taller than shown)
    int pages = 1;
    QList<Zone> zones;

    const Zone *part(int number) const;
    const Zone *picture(int number) const;
    QRect silhouettePageRect(int page) const; // in the silhouette frame
};

QByteArray encodeZoneGeometry(const ZoneGeometry &geometry);
// nullopt unless every part and picture of the text has exactly one zone,
// inside its page.
std::optional<ZoneGeometry> readZoneGeometry(QByteArrayView bytes, int pages, int parts, int pictures);

// The gap between two silhouette pages, design pixels.
inline constexpr int kSilhouettePageGap = 6;

} // namespace odra::exo_d
