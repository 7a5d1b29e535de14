/*
 * Compiles a Series D source into its word file, zone geometry, question file and drawn pictures.
 * The header is read first. Sections are then sorted into title, numbered parts, pictures,
 * questions and the page design. The Compiler turns each part's paragraphs into Mot_D words: it
 * marks answers and underlines with private characters, passes the text through the Series T text
 * compiler, then strips the marks back out. Questions are checked against the answer marks in
 * those words. The design lines are read into pages of rows and columns, and zones are measured
 * for the silhouette view and the full view. At each stage the function stops with nothing if that
 * stage added a diagnostic.
 */
#include "tools/atelier/series_d_source.h"

#include "tools/atelier/illustration.h"
#include "tools/atelier/sectioned_source.h"
#include "tools/atelier/series_t_header.h"
#include "tools/atelier/series_t_source.h"

#include "platform/codec.h"
#include "platform/typography.h"
#include "records/series_d.h"
#include "series/d/design.h"
#include "series/d/font_metrics.h"
#include "series/d/text_files.h"
#include "series/d/zone_layout.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace odra::atelier {

namespace {

using exo_d::Choices;
using exo_d::View;

namespace key {
// Keys are compared with canonicalKey of what the author wrote, so they are written in the form
// that function returns.
const QString size = QStringLiteral("taille");
const QString spacing = QStringLiteral("interligne");
const QString titles = QStringLiteral("titres");
const QString keyWords = QStringLiteral("mots cles");
const QString motif = QStringLiteral("motif");
const QString caption = QStringLiteral("legende");
const QString shape = QStringLiteral("format");
const QString clue = QStringLiteral("indice");
} // namespace key

// Point size used when the header has no "taille" line.
constexpr int kDefaultPoints = 9;
// Output files end their lines with CR LF.
const QByteArray kCrLf("\r\n");

// Private marks carried by a word through the text compiler: the question
// whose answer it holds, and the bold underlined style.
constexpr char16_t kAnswerMark = 0xE000; // + question 1..10
constexpr char16_t kUnderlineMark = 0xE0F0;

// Each optional stays empty until its key line has been read; checkItems reports the ones still
// empty.
struct ZoneItems
{
    std::optional<Choices> titles;
    std::optional<Choices> keyWords;
};

struct Picture
{
    int line = 0;
    QString motif;
    QString caption;
    // Height over width: a picture's zone height is its column width times this value.
    double ratio = 0.75;
    ZoneItems items;
};

// One entry of a design line; a Part numbered 0 is the title.
struct Block
{
    exo_d::Zone::Kind kind = exo_d::Zone::Part;
    int number = 0;
    bool framed = false;
};
using Column = QList<Block>;
using Row = QList<Column>;

// How one view of the page is measured out, design pixels.
struct Spacing
{
    View view;
    // Page width, outer margin, gap between columns and gap between stacked blocks, in design
    // pixels.
    double pageWidth, margin, columnGap, blockGap;
};
const Spacing kSilhouetteSpacing{View::Silhouette, exo_d::design::kSilhouettePageWidth, 5, 5, 4};
const Spacing kFullSpacing{View::Full, exo_d::design::kFullPageWidth, 14, 16, 12};

class Compiler
{
public:
    // Holds a reference to the caller's diagnostics, which must outlive the compiler.
    Compiler(const QString &file, int library, Diagnostics &diagnostics)
        : m_file(file), m_library(library), m_diagnostics(diagnostics)
    {
    }
    void fail(int line, const QString &message) { m_diagnostics.append({m_file, line, message}); }

    std::optional<Choices> readChoices(int line, const QString &value);
    // Key lines of a zone ("titres :", "mots-clés :"); other lines are left.
    SourceLines takeZoneItems(const Section &section, ZoneItems &items, const QStringList &otherKeys,
                              QHash<QString, std::pair<int, QString>> *others = nullptr);
    QList<Mot_D> compileWords(const SourceLines &lines, int part);
    void checkItems(const Section &section, const ZoneItems &items, const QString &what);

private:
    SourceLines marked(const SourceLines &paragraph, int &style);

    QString m_file;
    int m_library;
    Diagnostics &m_diagnostics;
};

// Splits the value on "/", and a trailing "*" marks the right choice by its position: "chat /
// chien* / loup" gives three items with right = 1. An empty item stops at once. So does a hyphen
// in the jeunesse library. Otherwise the result is kept only with 2 to 9 items and exactly one
// mark.
std::optional<Choices> Compiler::readChoices(int line, const QString &value)
{
    Choices choices;
    int marks = 0;
    for (QString item : value.split(QLatin1Char('/'))) {
        item = item.trimmed();
        if (item.endsWith(QLatin1Char('*'))) {
            item.chop(1);
            item = item.trimmed();
            choices.right = int(choices.items.size());
            ++marks;
        }
        if (item.isEmpty()) {
            fail(line, QStringLiteral("un choix est vide\u00A0; les choix se séparent par «\u00A0/\u00A0»"));
            return std::nullopt;
        }
        if (m_library == 1 && item.contains(QLatin1Char('-'))) {
            fail(line, QStringLiteral("«\u00A0%1\u00A0»\u00A0: dans la bibliothèque jeunesse, un choix ne peut pas contenir «\u00A0-\u00A0» "
                                      "(le fichier de questions sépare ainsi les choix)")
                           .arg(item));
            return std::nullopt;
        }
        choices.items.append(item);
    }
    if (choices.items.size() < 2 || choices.items.size() > 9)
        fail(line, QStringLiteral("il faut de 2 à 9 choix\u00A0; il y en a %1").arg(choices.items.size()));
    else if (marks != 1)
        fail(line, QStringLiteral("un seul choix, le bon, se termine par «\u00A0*\u00A0»\u00A0; ici %1").arg(marks));
    else
        return choices;
    return std::nullopt;
}

// Splits each line at its first colon. "titres" and "mots-clés" lines are parsed into items, and
// keys listed in otherKeys go into others with their line number. Every other line is returned
// untouched as text. A line without a colon, or starting with one, has an empty key and is
// therefore kept.
SourceLines Compiler::takeZoneItems(const Section &section, ZoneItems &items, const QStringList &otherKeys,
                                    QHash<QString, std::pair<int, QString>> *others)
{
    SourceLines rest;
    for (const auto &[number, line] : section.lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString k = colon > 0 ? canonicalKey(line.left(colon)) : QString();
        const QString value = line.mid(colon + 1).trimmed();
        if (k == key::titles || k == key::keyWords) {
            std::optional<Choices> &into = k == key::titles ? items.titles : items.keyWords;
            // A repeated zone key is reported and the first value is kept.
            if (into)
                fail(number, QStringLiteral("«\u00A0%1\u00A0» est déjà donné dans cette partie").arg(line.left(colon).trimmed()));
            else
                into = readChoices(number, value);
        } else if (others && otherKeys.contains(k)) {
            // A repeated other key is reported; the insert below then replaces the earlier value
            // with this one.
            if (others->contains(k))
                fail(number, QStringLiteral("«\u00A0%1\u00A0» est déjà donné").arg(line.left(colon).trimmed()));
            others->insert(k, {number, value});
        } else {
            rest.append({number, line});
        }
    }
    return rest;
}

void Compiler::checkItems(const Section &section, const ZoneItems &items, const QString &what)
{
    if (!items.titles)
        fail(section.line, QStringLiteral("%1 n'a pas sa ligne «\u00A0titres\u00A0: …\u00A0»").arg(what));
    if (!items.keyWords)
        fail(section.line, QStringLiteral("%1 n'a pas sa ligne «\u00A0mots-clés\u00A0: …\u00A0»").arg(what));
}

// The paragraph with its answer and underline marks turned into private
// marks on the words, and its line style ("= " centred, "> " right) taken off.
SourceLines Compiler::marked(const SourceLines &paragraph, int &style)
{
    style = Mot_D::Plain;
    SourceLines out;
    int answer = 0;
    int answerLine = 0;
    bool underline = false;
    int underlineLine = 0;
    static const QRegularExpression opening(QStringLiteral("^\\[\\s*(\\d+)\\s*:"));
    for (qsizetype l = 0; l < paragraph.size(); ++l) {
        const auto &[number, raw] = paragraph.at(l);
        QString line = raw.trimmed();
        // The line style prefix is recognised only on the paragraph's first line and applies to
        // the whole paragraph.
        if (l == 0 && (line.startsWith(QLatin1String("= ")) || line.startsWith(QLatin1String("> ")))) {
            style = line.at(0) == QLatin1Char('=') ? Mot_D::CentredLine : Mot_D::RightItalicLine;
            line = line.mid(2).trimmed();
        }
        QString text;
        bool tokenMarked = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('[')) {
                // The anchored pattern is matched on the text starting at the bracket, so "[3: "
                // gives q = 3. The index then jumps past the match and any spaces after it.
                const QRegularExpressionMatch m = opening.match(QStringView(line).mid(i));
                const int q = m.hasMatch() ? m.captured(1).toInt() : 0;
                // A malformed bracket is reported and the "[" itself is dropped from the text.
                if (q < 1 || q > 10) {
                    fail(number, QStringLiteral("une réponse se marque «\u00A0[n: mots de la réponse]\u00A0», n de 1 à 10"));
                    continue;
                }
                if (answer)
                    fail(number, QStringLiteral("une réponse est marquée dans une autre (la réponse %1 n'est pas "
                                                "refermée par «\u00A0]\u00A0»)")
                                     .arg(answer));
                answer = q;
                answerLine = number;
                // Resetting tokenMarked lets a word that begins right after the opening bracket
                // get its marks, even with no space before it.
                tokenMarked = false;
                i += m.capturedLength() - 1;
                while (i + 1 < line.size() && line.at(i + 1).isSpace())
                    ++i;
                continue;
            }
            if (c == QLatin1Char(']')) {
                if (!answer)
                    fail(number, QStringLiteral("«\u00A0]\u00A0» sans «\u00A0[n:\u00A0» qui l'ouvre"));
                answer = 0;
                continue;
            }
            if (c == QLatin1Char('~')) {
                underline = !underline;
                underlineLine = number;
                tokenMarked = false;
                continue;
            }
            if (c.isSpace())
                tokenMarked = false;
            else if (!tokenMarked && (answer || underline) && c.isLetterOrNumber()) {
                if (answer)
                    text += QChar(char16_t(kAnswerMark + answer));
                if (underline)
                    text += QChar(kUnderlineMark);
                tokenMarked = true;
            }
            text += c;
        }
        out.append({number, text});
    }
    if (answer)
        fail(answerLine, QStringLiteral("la réponse %1 n'est pas refermée par «\u00A0]\u00A0» dans son paragraphe").arg(answer));
    if (underline)
        fail(underlineLine, QStringLiteral("le gras souligné ouvert par «\u00A0~\u00A0» n'est pas refermé dans son paragraphe"));
    return out;
}

// Splits the lines into paragraphs at blank lines; a run of blanks makes a single break, and empty
// paragraphs are skipped. Each paragraph goes through marked and the Series T text compiler. Each
// resulting word then has its private marks turned into an answer number and a style, and its tabs
// dropped.
QList<Mot_D> Compiler::compileWords(const SourceLines &lines, int part)
{
    QList<Mot_D> words;
    QList<SourceLines> paragraphs(1);
    for (const auto &entry : lines) {
        if (entry.second.trimmed().isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs.append(SourceLines());
        } else {
            paragraphs.last().append(entry);
        }
    }
    for (const SourceLines &paragraph : std::as_const(paragraphs)) {
        if (paragraph.isEmpty())
            continue;
        int lineStyle = Mot_D::Plain;
        const SourceLines prepared = marked(paragraph, lineStyle);
        for (const Mot_T &t : compileTextPart(m_file, prepared, m_diagnostics)) {
            Mot_D word;
            word.part = std::uint8_t(part);
            word.endOfLine = t.endOfLine ? 1 : 0;
            bool underline = false;
            // The marks may sit anywhere in the compiled word's text. Each is removed, and answer
            // and underline are set from them.
            for (const QChar c : t.text) {
                if (c.unicode() == kUnderlineMark)
                    underline = true;
                else if (c.unicode() > kAnswerMark && c.unicode() <= kAnswerMark + 10)
                    word.answer = std::uint8_t(c.unicode() - kAnswerMark);
                else if (c != QLatin1Char('\t'))
                    word.text += c;
            }
            // Style precedence: the title zone is always plain, then the paragraph's line style,
            // then bold underline, then bold, where bold italic also gives bold, then italic.
            if (part == 0)
                word.style = Mot_D::Plain; // the title zone has its own font
            else if (lineStyle != Mot_D::Plain)
                word.style = std::uint8_t(lineStyle);
            else if (underline)
                word.style = Mot_D::BoldUnderlined;
            else if (t.style == Mot_T::Bold || t.style == Mot_T::BoldItalic)
                word.style = Mot_D::Bold;
            else if (t.style == Mot_T::Italic)
                word.style = Mot_D::Italic;
            words.append(word);
        }
    }
    return words;
}

// "partie 3" with the prefix "partie" gives 3. The prefix must be followed by one space, and
// anything that is not an integer after it gives nothing.
std::optional<int> numberAfter(const QString &name, const QString &prefix)
{
    if (!name.startsWith(prefix + QLatin1Char(' ')))
        return std::nullopt;
    bool ok = false;
    const int n = name.mid(prefix.size() + 1).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// "partie 3", "image 1", "titre", each possibly "encadré(e)".
std::optional<Block> readBlock(const QString &written)
{
    QString name = canonicalKey(written);
    Block block;
    // The longer suffix is tried first, so "partie 2 encadree" loses the whole "encadree" and not
    // only "encadre".
    for (const char *boxed : {" encadree", " encadre"}) {
        if (name.endsWith(QLatin1String(boxed))) {
            block.framed = true;
            name.chop(qsizetype(qstrlen(boxed)));
            break;
        }
    }
    // The title comes back as a Part numbered 0.
    if (name == QLatin1String("titre"))
        return block;
    if (const std::optional<int> n = numberAfter(name, QStringLiteral("partie"))) {
        block.number = *n;
        return block;
    }
    if (const std::optional<int> n = numberAfter(name, QStringLiteral("image"))) {
        block.kind = exo_d::Zone::Picture;
        block.number = *n;
        return block;
    }
    return std::nullopt;
}

} // namespace

bool isSeriesDSource(const QByteArray &bytes) { return declaredValue(bytes, keys::series) == QLatin1String("d"); }

QByteArray seriesDFallbackPicture()
{
    // A mountain illustration of 240 by 160 with no caption.
    return illustrationBytes(QStringLiteral("montagne"), QString(), QSize(240, 160));
}

std::optional<SeriesDText> compileSeriesDText(const QString &file, const QByteArray &source, const QList<Book> &books,
                                              Diagnostics &diagnostics)
{
    const qsizetype errorsBefore = diagnostics.size();
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    // Reads the common header and the "@" sections; "taille" and "interligne" are the extra header
    // keys this series accepts.
    const SectionedSource header = readSectionedSource(
        file, source, {key::size, key::spacing}, QStringLiteral("bibliothèque, série, texte, valeur, taille, interligne"), {},
        'D', books, diagnostics);
    const auto &values = header.values;
    const QList<Section> &sections = header.sections;
    const int lastLine = header.lastLine;
    const int value = header.value;
    SeriesDText result;
    result.file = file;
    result.library = header.library;
    result.text = header.text;
    result.textLine = header.textLine;
    bool ok = false;
    int points = kDefaultPoints;
    if (values.contains(key::size)) {
        points = values.value(key::size).second.toInt(&ok);
        // An unreadable size is reported, and the value stays whatever toInt returned; the error
        // check below then stops compilation.
        if (!ok || points < 7 || points > 14)
            fail(values.value(key::size).first, QStringLiteral("la taille des caractères est un nombre de 7 à 14 points"));
    }
    bool tight = false;
    if (values.contains(key::spacing)) {
        const QString s = canonicalKey(values.value(key::spacing).second);
        // Only "serre" selects tight spacing; "normal" or a missing line leaves it normal.
        tight = s == QLatin1String("serre");
        if (!tight && s != QLatin1String("normal"))
            fail(values.value(key::spacing).first, QStringLiteral("l'interligne est «\u00A0normal\u00A0» ou «\u00A0serré\u00A0»"));
    }
    // Library 0 or any header error ends here, before the sections are looked at.
    if (result.library == 0 || diagnostics.size() > errorsBefore)
        return std::nullopt;

    Compiler compiler(file, result.library, diagnostics);
    const Section *designSection = nullptr;
    // Indexed directly by question number 1 to 10, so slot 0 stays null.
    std::array<const Section *, 11> questionSections{};
    QMap<int, const Section *> partSections;    // 0 the title
    QMap<int, const Section *> pictureSections; // 1..B
    for (const Section &section : std::as_const(sections)) {
        if (section.name == QLatin1String("mise en page"))
            designSection = &section;
        else if (section.name == QLatin1String("titre"))
            partSections.insert(0, &section);
        else if (const std::optional<int> n = numberAfter(section.name, QStringLiteral("partie")); n && *n >= 1 && *n <= 14)
            partSections.insert(*n, &section);
        else if (const std::optional<int> n = numberAfter(section.name, QStringLiteral("image")); n && *n >= 1 && *n <= 9)
            pictureSections.insert(*n, &section);
        else if (const std::optional<int> n = numberAfter(section.name, QStringLiteral("question")); n && *n >= 1 && *n <= 10)
            questionSections[std::size_t(*n)] = &section;
        else
            fail(section.line, QStringLiteral("partie inconnue\u00A0; les parties sont «\u00A0@mise en page\u00A0», «\u00A0@titre\u00A0», "
                                              "«\u00A0@partie 1\u00A0» à «\u00A0@partie 14\u00A0», «\u00A0@image 1\u00A0» à «\u00A0@image 9\u00A0» et "
                                              "«\u00A0@question 1\u00A0» à «\u00A0@question 10\u00A0»"));
    }
    // parts counts the title too: a title and parties 1 to 3 give 4, and the loop below then
    // expects parties 1 to 3.
    const int parts = int(partSections.size());
    const int pictures = int(pictureSections.size());
    if (!partSections.contains(0))
        fail(lastLine, QStringLiteral("la partie «\u00A0@titre\u00A0» manque"));
    for (int p = 1; p < parts; ++p) {
        if (!partSections.contains(p))
            fail(lastLine, QStringLiteral("les parties se numérotent de 1 à %1 sans trou\u00A0: «\u00A0@partie %2\u00A0» manque")
                               .arg(parts - 1)
                               .arg(p));
    }
    // Pictures must run from 1 without gaps: image 1 and image 3 give a count of 2, so image 2 is
    // reported missing.
    for (int k = 1; k <= pictures; ++k) {
        if (!pictureSections.contains(k))
            fail(lastLine, QStringLiteral("les images se numérotent à partir de 1 sans trou\u00A0: «\u00A0@image %1\u00A0» manque").arg(k));
    }
    if (!designSection)
        fail(lastLine, QStringLiteral("la partie «\u00A0@mise en page\u00A0» manque"));
    if (diagnostics.size() > errorsBefore)
        return std::nullopt;

    // The words and the items of each zone.
    QList<Mot_D> words;
    QList<ZoneItems> partItems(parts);
    for (int p = 0; p < parts; ++p) {
        const Section &section = *partSections.value(p);
        // Parts take no extra keys: after the zone items are removed, every remaining line is
        // text.
        const SourceLines text = compiler.takeZoneItems(section, partItems[p], {});
        compiler.checkItems(section, partItems[p], p == 0 ? QStringLiteral("le titre") : QStringLiteral("la partie %1").arg(p));
        // Words carry their part number, which the answer checks and the zone layout below use to
        // find them.
        const QList<Mot_D> partWords = compiler.compileWords(text, p);
        if (partWords.isEmpty())
            fail(section.line, p == 0 ? QStringLiteral("le titre n'a pas de mots") : QStringLiteral("la partie n'a pas de texte"));
        words.append(partWords);
    }
    QList<Picture> pictureList(pictures);
    for (int k = 1; k <= pictures; ++k) {
        const Section &section = *pictureSections.value(k);
        Picture &picture = pictureList[k - 1];
        picture.line = section.line;
        QHash<QString, std::pair<int, QString>> others;
        const SourceLines rest =
            compiler.takeZoneItems(section, picture.items, {key::motif, key::caption, key::shape}, &others);
        compiler.checkItems(section, picture.items, QStringLiteral("l'image %1").arg(k));
        for (const auto &[number, line] : rest) {
            if (!line.trimmed().isEmpty())
                fail(number, QStringLiteral("une image s'écrit avec les lignes «\u00A0motif\u00A0:\u00A0», «\u00A0légende\u00A0:\u00A0», «\u00A0format\u00A0:\u00A0», "
                                            "«\u00A0titres\u00A0:\u00A0» et «\u00A0mots-clés\u00A0:\u00A0»"));
        }
        // A missing motif line gives an empty motif, which isIllustrationMotif judges; the error
        // then points at the section's heading line.
        picture.motif = canonicalKey(others.value(key::motif).second);
        if (!isIllustrationMotif(picture.motif))
            fail(others.contains(key::motif) ? others.value(key::motif).first : section.line,
                 QStringLiteral("le motif de l'image est l'un de\u00A0: %1").arg(illustrationMotifs().join(QStringLiteral(", "))));
        picture.caption = others.value(key::caption).second;
        if (others.contains(key::shape)) {
            const QString shape = canonicalKey(others.value(key::shape).second);
            static const QHash<QString, double> kRatios{{QStringLiteral("large"), 0.6},
                                                        {QStringLiteral("normal"), 0.75},
                                                        {QStringLiteral("carre"), 1.0},
                                                        {QStringLiteral("haut"), 1.3}};
            if (!kRatios.contains(shape))
                fail(others.value(key::shape).first, QStringLiteral("le format d'une image est «\u00A0large\u00A0», «\u00A0normal\u00A0», "
                                                                    "«\u00A0carré\u00A0» ou «\u00A0haut\u00A0»"));
            // An unknown format is reported, and the normal ratio is used meanwhile.
            picture.ratio = kRatios.value(shape, 0.75);
        }
    }

    // The ten questions, and their answers in the text.
    QByteArray questionLines;
    QByteArray clueLines;
    // Each question section lists plain lines first, joined with spaces into the question text.
    // Then come "- …" reformulations, the right one ending with "*", then "indice: …" lines. A
    // plain line after a reformulation or a clue is an error. The output lines are built even when
    // errors are found; the checkpoint after the design stage discards them.
    for (int q = 1; q <= 10; ++q) {
        const Section *section = questionSections[std::size_t(q)];
        if (!section) {
            fail(lastLine, QStringLiteral("la partie «\u00A0@question %1\u00A0» manque").arg(q));
            continue;
        }
        QString question;
        QStringList reformulations;
        QStringList clues;
        int right = -1;
        int marks = 0;
        for (const auto &[number, raw] : section->lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (line.startsWith(QLatin1Char('-'))) {
                QString item = line.mid(1).trimmed();
                if (item.endsWith(QLatin1Char('*'))) {
                    item.chop(1);
                    right = int(reformulations.size());
                    ++marks;
                }
                item = item.trimmed();
                if (item.isEmpty() || item.startsWith(QLatin1Char('*')))
                    fail(number, QStringLiteral("la reformulation est vide ou commence par «\u00A0*\u00A0»"));
                reformulations.append(item);
            } else if (colon > 0 && canonicalKey(line.left(colon)) == key::clue) {
                clues.append(line.mid(colon + 1).trimmed());
            } else if (reformulations.isEmpty() && clues.isEmpty()) {
                question += (question.isEmpty() ? QString() : QStringLiteral(" ")) + line;
            } else {
                fail(number, QStringLiteral("après la question viennent quatre reformulations «\u00A0- …\u00A0» puis deux lignes "
                                            "«\u00A0indice\u00A0: …\u00A0»"));
            }
        }
        if (question.isEmpty())
            fail(section->line, QStringLiteral("la question %1 n'a pas de texte").arg(q));
        if (reformulations.size() != 4 || marks != 1)
            fail(section->line, QStringLiteral("la question %1 doit avoir 4 reformulations dont une seule, la bonne, "
                                               "finit par «\u00A0*\u00A0»")
                                    .arg(q));
        if (clues.size() != 2 || clues.contains(QString()))
            fail(section->line, QStringLiteral("la question %1 doit avoir deux lignes «\u00A0indice\u00A0: …\u00A0»").arg(q));
        // Each question gives five lines in the question file: the text, then the four
        // reformulations, the right one prefixed with "*".
        questionLines += toWin1252(frenchTypography(question)) + kCrLf;
        for (int r = 0; r < reformulations.size(); ++r)
            questionLines += (r == right ? QByteArray("*") : QByteArray()) +
                             toWin1252(frenchTypography(reformulations.at(r))) + kCrLf;
        for (const QString &clue : clues)
            clueLines += toWin1252(frenchTypography(clue)) + kCrLf;

        // The answer's words must share one part and form one run. answerPart becomes -2 once two
        // parts mix, and the index span must equal the count of marked words. Words 5, 6 and 9
        // give a span of 5 for a count of 3, which is reported.
        int answerPart = -1;
        int first = -1, last = -1;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words.at(i).answer == q) {
                if (first < 0)
                    first = int(i);
                last = int(i);
                if (answerPart >= 0 && answerPart != words.at(i).part)
                    answerPart = -2;
                else if (answerPart != -2)
                    answerPart = words.at(i).part;
            }
        }
        if (first < 0)
            fail(section->line, QStringLiteral("la réponse de la question %1 n'est pas marquée dans le texte "
                                               "(«\u00A0[%1: mots de la réponse]\u00A0»)")
                                    .arg(q));
        else if (answerPart == -2 || last - first + 1 != std::count_if(words.cbegin(), words.cend(), [&](const Mot_D &w) {
                                         return w.answer == q;
                                     }))
            fail(section->line, QStringLiteral("la réponse de la question %1 est marquée à plusieurs endroits\u00A0; elle est "
                                               "marquée une fois, d'un seul tenant, dans une partie")
                                    .arg(q));
    }

    // The page design.
    QList<QList<Row>> pages;
    // Remembers each placed zone's design line so that a second placement can name the first.
    QHash<QString, int> placed; // "P3", "I1" -> line
    if (designSection) {
        for (const auto &[number, raw] : designSection->lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            if (const std::optional<int> n = numberAfter(canonicalKey(line), QStringLiteral("page"))) {
                // A wrong page number is reported, but a page is still opened so the rows that
                // follow have somewhere to go.
                if (*n != pages.size() + 1 || *n > exo_d::kMaxPages)
                    fail(number, QStringLiteral("les pages se suivent\u00A0: «\u00A0page 1\u00A0», puis «\u00A0page 2\u00A0» (deux pages au plus)"));
                pages.append(QList<Row>());
                continue;
            }
            // Rows before any "page" line are reported, and an implicit first page receives them.
            if (pages.isEmpty()) {
                fail(number, QStringLiteral("la mise en page commence par «\u00A0page 1\u00A0»"));
                pages.append(QList<Row>());
            }
            Row row;
            // Columns are separated by "|" and blocks within a column by ",": "titre | image 1,
            // partie 1" is one row of two columns, the second holding two blocks.
            for (const QString &columnText : line.split(QLatin1Char('|'))) {
                Column column;
                for (const QString &blockText : columnText.split(QLatin1Char(','))) {
                    const std::optional<Block> block = readBlock(blockText.trimmed());
                    if (!block) {
                        fail(number, QStringLiteral("«\u00A0%1\u00A0»\u00A0: un bloc s'écrit «\u00A0titre\u00A0», «\u00A0partie N\u00A0» ou «\u00A0image N\u00A0», "
                                                    "éventuellement suivi de «\u00A0encadré\u00A0»")
                                         .arg(blockText.trimmed()));
                        continue;
                    }
                    // A part exists when its number is below parts, the title being 0; a picture
                    // exists when its number is from 1 to pictures.
                    const bool known = block->kind == exo_d::Zone::Part ? block->number < parts
                                                                        : block->number >= 1 && block->number <= pictures;
                    const QString id = (block->kind == exo_d::Zone::Part ? QStringLiteral("P") : QStringLiteral("I"))
                                       + QString::number(block->number);
                    if (!known)
                        fail(number, QStringLiteral("«\u00A0%1\u00A0» n'existe pas dans ce texte").arg(blockText.trimmed()));
                    else if (placed.contains(id))
                        fail(number, QStringLiteral("«\u00A0%1\u00A0» est déjà placé ligne %2").arg(blockText.trimmed()).arg(placed.value(id)));
                    else
                        placed.insert(id, number);
                    column.append(*block);
                }
                row.append(column);
            }
            pages.last().append(row);
        }
        // Every part, the title included, and every picture must appear somewhere in the design.
        for (int p = 0; p < parts; ++p) {
            if (!placed.contains(QStringLiteral("P%1").arg(p)))
                fail(designSection->line, QStringLiteral("la mise en page ne place pas %1")
                                              .arg(p == 0 ? QStringLiteral("le titre") : QStringLiteral("la partie %1").arg(p)));
        }
        for (int k = 1; k <= pictures; ++k) {
            if (!placed.contains(QStringLiteral("I%1").arg(k)))
                fail(designSection->line, QStringLiteral("la mise en page ne place pas l'image %1").arg(k));
        }
        if (pages.isEmpty())
            fail(designSection->line, QStringLiteral("la mise en page est vide"));
    }
    if (diagnostics.size() > errorsBefore)
        return std::nullopt;

    // The zones, sized on the fonts: each column a stack of blocks, each row
    // below the tallest column of the row before.
    const exo_d::FontZoneMetrics metrics;
    exo_d::ZoneGeometry geometry;
    geometry.pages = int(pages.size());
    QList<int> pageHeights[2];
    // Both views are measured with the same rows, each with its own spacing. Within a row, the
    // columns share the width left after the margins and gaps: a width of 600 with margin 14, gap
    // 16 and two columns gives (600 − 28 − 16) / 2 = 278 per column.
    for (const Spacing &spacing : {kSilhouetteSpacing, kFullSpacing}) {
        for (int page = 0; page < pages.size(); ++page) {
            double y = spacing.margin;
            for (const Row &row : pages.at(page)) {
                const qsizetype n = row.size();
                const double width = (spacing.pageWidth - 2 * spacing.margin - double(n - 1) * spacing.columnGap) / double(n);
                double bottom = y;
                for (qsizetype c = 0; c < n; ++c) {
                    const double x = spacing.margin + double(c) * (width + spacing.columnGap);
                    double cy = y;
                    for (const Block &block : row.at(c)) {
                        double height = 0;
                        if (block.kind == exo_d::Zone::Part) {
                            QList<int> indexes;
                            for (qsizetype i = 0; i < words.size(); ++i) {
                                if (words.at(i).part == block.number)
                                    indexes.append(int(i));
                            }
                            const QList<exo_d::Placement> places =
                                exo_d::layOutPart(words, indexes, std::floor(width), spacing.view, points, metrics);
                            const int lines = places.isEmpty() ? 1 : places.last().line + 1;
                            // A part is as tall as its laid-out lines times the line height, plus
                            // one pixel; an empty part still counts one line.
                            height = lines * exo_d::lineHeight(spacing.view, block.number, points, tight, metrics) + 1;
                        } else {
                            // A picture's height follows from its column width and its format
                            // ratio.
                            height = width * pictureList.at(block.number - 1).ratio;
                        }
                        const QRect rect(int(std::lround(x)), int(std::lround(cy)), int(std::floor(width)),
                                         int(std::ceil(height)));
                        exo_d::Zone *zone = nullptr;
                        for (exo_d::Zone &z : geometry.zones) {
                            if (z.kind == block.kind && z.number == block.number)
                                zone = &z;
                        }
                        // The zone is created during the silhouette pass, with that pass's page
                        // and frame. The full pass then finds the same zone by kind and number and
                        // fills in its second rectangle.
                        if (!zone) {
                            geometry.zones.append({block.kind, block.number, page, {}, {}, block.framed});
                            zone = &geometry.zones.last();
                        }
                        // Silhouette pages sit side by side, each shifted right by a page width
                        // plus the page gap.
                        if (spacing.view == View::Silhouette)
                            zone->silhouette = rect.translated(page * (exo_d::design::kSilhouettePageWidth +
                                                                       exo_d::kSilhouettePageGap),
                                                               0);
                        else
                            zone->full = rect;
                        cy += rect.height() + spacing.blockGap;
                    }
                    // A row ends at its tallest column, and the next row starts one and a half
                    // block gaps below it.
                    bottom = std::max(bottom, cy - spacing.blockGap);
                }
                y = bottom + spacing.blockGap * 1.5;
            }
            // A page's height is its last row's bottom plus the margin, the extra half gap taken
            // back off. Index 0 holds silhouette heights and index 1 full heights.
            pageHeights[spacing.view == View::Full].append(int(std::ceil(y - spacing.blockGap * 1.5 + spacing.margin)));
        }
    }
    const int silhouetteHeight = *std::max_element(pageHeights[0].cbegin(), pageHeights[0].cend());
    for (int page = 0; page < pages.size(); ++page) {
        // Each silhouette page is checked against the maximum height; only the tallest one sets
        // the silhouette page size below.
        if (pageHeights[0].at(page) > exo_d::design::kSilhouetteMaxPageHeight)
            fail(designSection->line, QStringLiteral("la page %1 est trop longue\u00A0: sa silhouette mesure %2 points de haut "
                                                     "pour %3 au plus\u00A0; répartissez le texte sur deux pages ou en colonnes")
                                          .arg(page + 1)
                                          .arg(pageHeights[0].at(page))
                                          .arg(exo_d::design::kSilhouetteMaxPageHeight));
    }
    // The silhouette page is at least 260 high, and the full page at least as high as the document
    // area.
    geometry.silhouettePage = QSize(exo_d::design::kSilhouettePageWidth, std::max(silhouetteHeight, 260));
    geometry.fullPage = QSize(exo_d::design::kFullPageWidth,
                              std::max(*std::max_element(pageHeights[1].cbegin(), pageHeights[1].cend()),
                                       exo_d::design::kDocumentArea.height()));
    if (diagnostics.size() > errorsBefore)
        return std::nullopt;

    // The files.
    TexteSerieD tul;
    tul.version.setTextValue(std::int16_t(value));
    tul.header.pages = std::int16_t(pages.size());
    tul.header.parts = std::int16_t(parts);
    tul.header.pictures = std::int16_t(pictures);
    tul.header.fontPoints = std::int16_t(points);
    tul.header.tight = tight ? 1 : 0;
    // Both views are laid out only now, because they depend on the zone rectangles computed above.
    exo_d::layOutView(words, geometry, View::Silhouette, points, tight, metrics);
    exo_d::layOutView(words, geometry, View::Full, points, tight, metrics);
    tul.words = words;
    result.tul = tul.encode();
    result.words = int(words.size());
    result.zones = exo_d::encodeZoneGeometry(geometry);

    const QChar separator = exo_d::itemSeparator(result.library);
    QByteArray que;
    auto choiceLine = [&](const exo_d::Choices &choices) {
        return toWin1252(frenchTypography(exo_d::encodeChoices(choices, separator))) + kCrLf;
    };
    // Question file order: part titles then part keywords, the title zone first; a blank line;
    // picture titles then picture keywords; a blank line; five lines per question; a blank line;
    // two clue lines per question.
    for (const ZoneItems &items : std::as_const(partItems))
        que += choiceLine(*items.titles);
    for (const ZoneItems &items : std::as_const(partItems))
        que += choiceLine(*items.keyWords);
    que += kCrLf;
    for (const Picture &picture : std::as_const(pictureList))
        que += choiceLine(*picture.items.titles);
    for (const Picture &picture : std::as_const(pictureList))
        que += choiceLine(*picture.items.keyWords);
    que += kCrLf + questionLines + kCrLf + clueLines;
    result.que = que;

    for (int k = 1; k <= pictures; ++k) {
        const Picture &picture = pictureList.at(k - 1);
        // Pictures are drawn at one and a half times their full-view zone: a 200 by 150 zone gives
        // 300 by 225.
        const QSize size = geometry.picture(k)->full.size() * 3 / 2;
        const QByteArray bytes = illustrationBytes(picture.motif, picture.caption, size);
        // A picture that cannot be drawn is reported; the final check below then discards the
        // whole result.
        if (bytes.isEmpty())
            fail(picture.line, QStringLiteral("impossible de dessiner cette image"));
        result.pictures.append({k, bytes});
    }
    if (diagnostics.size() > errorsBefore)
        return std::nullopt;
    return result;
}

} // namespace odra::atelier
