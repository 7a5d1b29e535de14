#pragma once
// Lays the words of each part out in its zone, in the silhouette and in the
// full view, on an abstract measure of text so it runs without a window (and
// in the atelier, which sizes the zones with it). Sizes are design pixels of
// the 632 × 471 exercise dialog; a window scales them all alike.

#include "records/series_d.h"
#include "series/d/text_files.h"

#include <QList>
#include <QString>

#include <array>

namespace odra::exo_d {

enum class View { Silhouette, Full };

struct FontSpec
{
    double points = 3;
    int weight = 400; // 400 plain, 700 the title zone, 800 bold words
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

inline constexpr double kSilhouettePoints = 3;
inline constexpr double kSilhouetteTitlePoints = 6;
inline constexpr double kFullTitlePoints = 14;

class ZoneMetrics
{
public:
    virtual ~ZoneMetrics() = default;
    // Advance width of `text` and height of a line, in design pixels.
    virtual double width(const QString &text, const FontSpec &font) const = 0;
    virtual double height(const FontSpec &font) const = 0;
};

// The font of a word: the title zone (part 0) has its own size, weight 700.
FontSpec fontFor(View view, const Mot_D &word, int fontPoints);
// Distance between two lines of a part's zone; in the full view a tight text
// uses 4/5 of the font height.
double lineHeight(View view, int part, int fontPoints, bool tight, const ZoneMetrics &metrics);

struct Placement
{
    double x = 0;     // from the zone's left edge
    int line = 0;     // from 0, the zone's first line
    double extra = 0; // room added after the word to justify its line
};

struct ViewLayout
{
    QList<Placement> words;               // one per word of the text
    std::array<double, Mot_D::kMaxParts> lineHeight{};
    std::array<int, Mot_D::kMaxParts> lines{}; // lines each part takes
};

// The words of one part in a zone `width` wide: lines broken at the width and
// after a word that ends its paragraph; style 4 centres its line, style 5
// puts it on the right, other lines broken at the width are justified.
// `indexes` are the part's words, in file order.
QList<Placement> layOutPart(const QList<Mot_D> &words, const QList<int> &indexes, double width, View view,
                            int fontPoints, const ZoneMetrics &metrics);

// Every part in its own zone; also writes the positions into the words
// (silhouetteX/Line, fullX/Line) as the records keep them.
ViewLayout layOutView(QList<Mot_D> &words, const ZoneGeometry &geometry, View view, int fontPoints, bool tight,
                      const ZoneMetrics &metrics);

// The word of `part` under a point given in its zone's coordinates: on the
// line under the point, the word under it or the nearest one; -1 when no
// line of the part is there.
int wordAt(const QList<Mot_D> &words, const ViewLayout &layout, int part, double x, double y, View view,
           int fontPoints, const ZoneMetrics &metrics);

// The answer rule: the click is on a word of the part the text was opened
// through, and a word of question `question` (1..10) of that part stands on
// the clicked word's line or the line above or below (full view lines).
bool isAnswerPlace(const QList<Mot_D> &words, int clickedWord, int openedPart, int question);

// The part whose words carry the answer of `question`; -1 when none.
int answerPart(const QList<Mot_D> &words, int question);

} // namespace odra::exo_d
