/*
 * Checks the SILHOUETTE font built with the program. Once ombrette.ttf is copied into the
 * household and installed, it must lay text out exactly as the clear-text family does, in widths,
 * heights, ascent and pair kerning, while its glyphs draw letter outlines with the usual rises and
 * descents. When the file is missing or not a font, installation fails with one stop message and
 * leaves no family behind. Each test installs first through install(); ink() renders one string at
 * 100 pixels and measures the rows it darkens, so shapes are checked without reference pictures.
 */
#include "built_data.h"

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/texts.h"
#include "platform/widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace odra::testing {
namespace {

class SilhouetteFontTest : public HouseholdTest
{
protected:
    void install()
    {
        // Copies the build's file to the household's font path before registering it; a successful
        // installation must show no message.
        installBuiltFile("ombrette.ttf", paths::silhouetteFont());
        ASSERT_TRUE(installSilhouetteFont());
        ASSERT_TRUE(prompts.shown().isEmpty());
    }

    // Point sizes are fractional, so the metrics tests can compare sizes from 3 to 24 points
    // alike.
    static QFont font(const char *family, qreal points)
    {
        QFont f(QString::fromLatin1(family));
        f.setPointSizeF(points);
        return f;
    }

    // Rows of ink of `text` drawn at 100 pixels on a baseline at y = 150,
    // relative to the baseline (negative above): {top, bottom}; {0, 0} when
    // nothing is drawn.
    static std::pair<int, int> ink(const QString &text)
    {
        // With the baseline at y = 150, the 220 rows leave 150 rows above it for ascenders and 70
        // below for descenders at 100 pixels.
        QImage image(400, 220, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            QFont f(QString::fromLatin1(kSilhouetteFamily));
            f.setPixelSize(100);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(20, 150, text);
        }
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A row counts as inked once any pixel is darker than mid-grey; paler anti-aliased
                // fringes are ignored, and the first dark pixel ends the scan of that row.
                if (qGray(image.pixel(x, y)) < 128) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
            }
        }
        // Rows are made relative to the baseline: a top found at row 104 gives -46. When no row is
        // dark, top stays -1 and {0, 0} is returned, which is what a space must give.
        return top < 0 ? std::pair{0, 0} : std::pair{top - 150, bottom - 150};
    }
};

TEST_F(SilhouetteFontTest, WordsTakeExactlyTheRoomOfClearText)
{
    install();
    // QFontInfo reports the family actually matched; were SILHOUETTE to fall back to the
    // clear-text family, the width comparisons below would pass without testing anything.
    EXPECT_TRUE(QFontDatabase::families().contains(kSilhouetteFamily));
    EXPECT_EQ(QFontInfo(font(kSilhouetteFamily, 12)).family(), kSilhouetteFamily);
    EXPECT_EQ(QFontInfo(font(kClearTextFamily, 12)).family(), kClearTextFamily);

    const QStringList samples{
        "Le petit âne gris s'était égaré près du bois.",
        "« Où es-tu ? » demanda Noël ; personne ne répondit !",
        "ÉCOLE, Œuvre, Ça, À la fête : 1789, 2024... (voilà) « ô » — fin.",
        "AVANT, Tout, Voyez-vous, LT, Yves, Wagon, P.-S. : l'œil, « Fût-il »",
        "Jérôme, Ève & Zoé ont lu 15 plans : 105 séries à 98 % ; bravo !",
    };
    // Six sizes times five samples, each compared exactly, with no tolerance, along with line
    // height and ascent.
    for (qreal points : {3.0, 9.0, 11.0, 13.0, 15.0, 24.0}) {
        const QFontMetricsF silhouette(font(kSilhouetteFamily, points));
        const QFontMetricsF clear(font(kClearTextFamily, points));
        for (const QString &sample : samples)
            EXPECT_EQ(silhouette.horizontalAdvance(sample), clear.horizontalAdvance(sample))
                << points << " pt: " << sample.toStdString();
        EXPECT_EQ(silhouette.height(), clear.height()) << points;
        EXPECT_EQ(silhouette.ascent(), clear.ascent()) << points;
    }
}

TEST_F(SilhouetteFontTest, EveryPairOfFrenchCharactersKernsAsInClearText)
{
    install();
    QString characters;
    // The 95 printable ASCII characters plus 46 French letters and typographic marks make 141
    // characters, so 141 × 141 = 19881 ordered pairs, each character also paired with itself.
    for (char16_t c = 0x20; c < 0x7f; ++c)
        characters += QChar(c);
    characters += QString::fromUtf8("àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ«»’“”—–…€°");

    const QFontMetricsF silhouette(font(kSilhouetteFamily, 15));
    const QFontMetricsF clear(font(kClearTextFamily, 15));
    int differences = 0;
    for (QChar a : characters) {
        for (QChar b : characters) {
            const QString pair = QString(a) + b;
            // Only the first five differing pairs are reported one by one; the rest are just
            // counted, and the total still fails below.
            if (silhouette.horizontalAdvance(pair) != clear.horizontalAdvance(pair) && ++differences <= 5)
                ADD_FAILURE() << "pair \"" << pair.toStdString() << "\"";
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(SilhouetteFontTest, GlyphsShowTheOutlineOfTheLetters)
{
    install();
    const auto [xTop, xBottom] = ink("x");
    // The x's top must lie more than 40 rows above the baseline and its bottom within one row of
    // it.
    EXPECT_LT(xTop, -40); // x-height of a 100-pixel font: about 46 pixels
    EXPECT_GE(xBottom, -1);
    EXPECT_LE(xBottom, 1);

    struct Expect
    {
        const char *text;
        bool rises;    // above the x-height
        bool descends; // below the baseline
    };
    const Expect letters[] = {
        {"b", true, false}, {"d", true, false}, {"f", true, false}, {"h", true, false},
        {"k", true, false}, {"l", true, false}, {"t", true, false}, {"A", true, false},
        {"Q", true, true},  {"7", true, false}, {"g", false, true}, {"j", true, true},
        {"p", false, true}, {"q", false, true}, {"y", false, true}, {"a", false, false},
        {"m", false, false}, {"s", false, false}, {"é", true, false}, {"ç", false, true},
    };
    for (const Expect &e : letters) {
        const auto [top, bottom] = ink(QString::fromUtf8(e.text));
        // With the x's top at -46, a letter rises only if its top is above -51, and descends only
        // if its bottom is more than 5 rows below the baseline.
        EXPECT_EQ(top < xTop - 5, e.rises) << e.text << " top " << top;
        EXPECT_EQ(bottom > 5, e.descends) << e.text << " bottom " << bottom;
    }
    EXPECT_EQ(ink(" "), (std::pair{0, 0}));

    // Punctuation stays small: a full stop is a dot on the baseline.
    const auto [dotTop, dotBottom] = ink(".");
    // A full stop's top must lie below half the x-height: with xTop = -46, above -23 in value.
    EXPECT_GT(dotTop, xTop / 2);
    EXPECT_LE(dotBottom, 2);
}

TEST_F(SilhouetteFontTest, AFontThatCannotBeInstalledIsReportedOnce)
{
    // Because the family is present after this installation, the check at the end of each round
    // shows a failed installation removes it.
    install(); // an earlier start's font is not kept
    prompts.clear();

    // An empty content stands for a missing file: it is removed and not rewritten; the other
    // content leaves a file that is not a font.
    for (const QByteArray &content : {QByteArray(), QByteArray("pas une police")}) {
        SCOPED_TRACE(content.isEmpty() ? "missing" : "not a font");
        QFile::remove(paths::silhouetteFont());
        if (!content.isEmpty())
            writeFile(paths::silhouetteFont(), content);

        EXPECT_FALSE(installSilhouetteFont());
        // One message per failed call, with a stop icon and no title.
        ASSERT_EQ(prompts.shown().size(), 1);
        const Message &m = prompts.shown()[0];
        EXPECT_EQ(m.text, "Impossible de charger la police de caractères SILHOUETTE.\r\n"
                          "Recopiez-la depuis les fichiers d'installation d'ODRA.");
        EXPECT_EQ(m.icon, Icon::Stop);
        EXPECT_TRUE(m.title.isEmpty());
        EXPECT_FALSE(QFontDatabase::families().contains(kSilhouetteFamily));
        prompts.clear();
    }
}

} // namespace
} // namespace odra::testing
