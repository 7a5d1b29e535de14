/*
 * Compiles a teacher's Series A word list into its encoded form. Lines are grouped under "[n]"
 * length headings, and each word is checked for spacing, for characters that survive Windows-1252,
 * for its length against its heading and for repeats. The word count of each span length is then
 * checked: under the minimum it is an error, and under kWordsPerLengthWanted it is a warning. The
 * list is encoded only when this call added no error.
 */
#include "tools/atelier/series_a_source.h"

#include "platform/codec.h"
#include "records/series_a_words.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace odra::atelier {

namespace {

int libraryOfFolder(const QString &file)
{
    // The folder that holds the file decides: ".../adulte/serie_a.txt" gives 2, and any other
    // folder gives 0.
    const QString folder = QFileInfo(file).dir().dirName();
    if (folder == QLatin1String("jeunesse"))
        return 1;
    if (folder == QLatin1String("adulte"))
        return 2;
    return 0;
}

} // namespace

std::optional<SeriesAWords> compileSeriesAWords(const QString &file, const QByteArray &bytes,
                                                Diagnostics &diagnostics)
{
    // Failure is judged by what this call adds, because diagnostics may already hold earlier
    // entries.
    const qsizetype before = diagnostics.size();
    auto error = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    SeriesAWords result;
    result.file = file;
    result.library = libraryOfFolder(file);
    if (result.library == 0)
        error(0, QStringLiteral("le fichier doit être dans un dossier «\u00A0jeunesse\u00A0» ou «\u00A0adulte\u00A0»"));

    const QString text = QString::fromUtf8(bytes);
    // fromUtf8 puts U+FFFD where bytes are not UTF-8, so finding one marks the file as not UTF-8.
    if (text.contains(QChar::ReplacementCharacter))
        error(0, QStringLiteral("le fichier n'est pas écrit en UTF-8"));

    static const QRegularExpression heading(QStringLiteral("^\\[(\\d+)\\]$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    int length = 0; // of the current heading; 0 before the first one
    QHash<QString, int> seen;
    QHash<int, int> perLength;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // NFC makes a decomposed accent and its composed form the same string for the length and
        // repeat checks.
        line = line.trimmed().normalized(QString::NormalizationForm_C);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const QRegularExpressionMatch m = heading.match(line); m.hasMatch()) {
            length = m.captured(1).toInt();
            if (length < 1 || length > series_a_words::kLongestWord) {
                error(lineNumber, QStringLiteral("la rubrique [%1] est hors des longueurs permises (1 à %2)")
                                      .arg(length)
                                      .arg(series_a_words::kLongestWord));
                // With -1, the lines under a bad heading are skipped silently until the next
                // heading, so one error is told instead of one per word.
                length = -1;
            }
            continue;
        }
        if (length == 0) {
            error(lineNumber, QStringLiteral("«\u00A0%1\u00A0» vient avant toute rubrique [longueur]").arg(line));
            continue;
        }
        if (length < 0)
            continue;
        if (line.contains(QStringLiteral("  ")) || line.contains(QLatin1Char('\t'))) {
            error(lineNumber, QStringLiteral("«\u00A0%1\u00A0» contient des espaces doubles ou une tabulation").arg(line));
            continue;
        }
        // A word that changes through the Windows-1252 round trip holds a character that encoding
        // cannot store.
        if (line.contains(QLatin1Char(';')) || fromWin1252(toWin1252(line)) != line) {
            error(lineNumber, QStringLiteral("«\u00A0%1\u00A0» contient un caractère que le programme ne peut pas garder")
                                  .arg(line));
            continue;
        }
        const int actual = series_a_words::lengthOf(line);
        if (actual != length) {
            error(lineNumber, QStringLiteral("«\u00A0%1\u00A0» a %2 caractères, pas %3 comme sa rubrique")
                                  .arg(line)
                                  .arg(actual)
                                  .arg(length));
            continue;
        }
        // Line numbers start at 1, so a value() of 0 means the word has not been seen.
        if (const int first = seen.value(line)) {
            error(lineNumber, QStringLiteral("«\u00A0%1\u00A0» est déjà écrit ligne %2").arg(line).arg(first));
            continue;
        }
        seen.insert(line, lineNumber);
        ++perLength[length];
        result.words.append(line);
    }
    // Only lengths from kShortestSpan to kLongestSpan need a minimum; other headings may hold any
    // number of words.
    for (int span = series_a_words::kShortestSpan; span <= series_a_words::kLongestSpan; ++span) {
        const int count = perLength.value(span);
        // Results under kWordsPerLengthWanted go to result.warnings rather than diagnostics, so
        // they do not stop the compile.
        if (count < series_a_words::kWordsPerLengthAtLeast)
            error(0, QStringLiteral("il faut au moins %1 éléments de %2 caractères (il y en a %3)")
                         .arg(series_a_words::kWordsPerLengthAtLeast)
                         .arg(span)
                         .arg(count));
        else if (count < kWordsPerLengthWanted)
            result.warnings.append({file, 0,
                                    QStringLiteral("%1 éléments de %2 caractères seulement\u00A0; une liste livrée en a "
                                                   "au moins %3, pour que l'élève les revoie rarement")
                                        .arg(count)
                                        .arg(span)
                                        .arg(kWordsPerLengthWanted),
                                    true});
    }
    if (diagnostics.size() > before)
        return std::nullopt;
    result.compiled = series_a_words::encode(result.words);
    return result;
}

} // namespace odra::atelier
