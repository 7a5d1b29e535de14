/*
 * Compiles one Series C list source into a SeriesCList, or into nothing when the call added any
 * diagnostic. The library and the pair a and b come from the path and the file name. The text is
 * then read line by line into three blocks of role-lettered items. Each block's count, signal,
 * synonyms and look-alikes are checked against a and b, and only an error-free result is encoded.
 * Errors are appended to the caller's diagnostics, and parsing goes on after most of them so that
 * one run reports as many as it can.
 */
#include "tools/atelier/series_c_source.h"

#include "platform/codec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace odra::atelier {

namespace {

// Counts UTF-16 units after NFC composition, so an "é" written as "e" plus a combining accent
// counts as one character.
int lengthOf(const QString &text) { return int(text.normalized(QString::NormalizationForm_C).size()); }

QString quoted(const QString &text) { return QStringLiteral("«\u00A0%1\u00A0»").arg(text); }

} // namespace

std::optional<SeriesCList> compileSeriesCList(const QString &file, const QByteArray &bytes, Diagnostics &diagnostics)
{
    // Comparing against this count isolates the errors of this call: diagnostics already in the
    // list on entry do not make it fail.
    const qsizetype before = diagnostics.size();
    auto error = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    SeriesCList result;
    result.file = file;
    const QFileInfo info(file);
    // The library is read two directories up, and only when the file sits directly in "serie_c":
    // "…/adulte/serie_c/c16_6.liste" gives "adulte", hence 2.
    const QString library = info.dir().dirName() == QLatin1String("serie_c")
                                ? QFileInfo(info.path()).dir().dirName()
                                : QString();
    result.library = library == QLatin1String("jeunesse") ? 1 : library == QLatin1String("adulte") ? 2 : 0;
    if (result.library == 0)
        error(0, QStringLiteral("le fichier doit être dans un dossier «\u00A0jeunesse/serie_c\u00A0» ou "
                                "«\u00A0adulte/serie_c\u00A0»"));
    static const QRegularExpression name(QStringLiteral("^c(\\d{1,2})_(\\d{1,2})\\.liste$"));
    // "c16_6.liste" gives a = 16 and b = 6; a name that does not match leaves a at 0, which the
    // range check below rejects.
    if (const QRegularExpressionMatch m = name.match(info.fileName()); m.hasMatch()) {
        result.a = m.captured(1).toInt();
        result.b = m.captured(2).toInt();
    }
    // Unlike a wrong library, a wrong name stops at once, because every later check on signal
    // lengths and look-alike counts depends on a and b.
    if (result.a < 2 || result.a > kSeriesCLongestItem || result.b > series_c_lists::kItemsPerBlock - 4) {
        error(0, QStringLiteral("le nom du fichier doit être c<a>_<b>.liste, a de 2 à %1 (la longueur du signal), "
                                "b de 0 à %2 (les ressemblants de chaque bloc)")
                     .arg(kSeriesCLongestItem)
                     .arg(series_c_lists::kItemsPerBlock - 4));
        return std::nullopt;
    }

    const QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to replacement characters; this is reported, but parsing goes on so
    // that other errors appear in the same run.
    if (text.contains(QChar::ReplacementCharacter))
        error(0, QStringLiteral("le fichier n'est pas écrit en UTF-8"));

    static const QRegularExpression heading(QStringLiteral("^\\[bloc (\\d+)\\]$"));
    static const QRegularExpression itemLine(QStringLiteral("^(\\S) (.*)$"));
    struct Written
    {
        int headingLine = 0;
        QList<std::pair<int, series_c_lists::Item>> items; // with their line
    };
    std::array<Written, series_c_lists::kBlocks> blocks;
    int current = -1;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Lines are NFC-composed here so that later comparisons with the signal and the length
        // counts see one form.
        line = line.trimmed().normalized(QString::NormalizationForm_C);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const QRegularExpressionMatch m = heading.match(line); m.hasMatch()) {
            const int number = m.captured(1).toInt();
            // current is the zero-based index of the open block, so the next heading must be
            // numbered current + 2. Before any heading that is 1; a skipped or repeated number
            // stops parsing.
            if (number != current + 2) {
                error(lineNumber, QStringLiteral("on attend [bloc %1] ici").arg(current + 2));
                return std::nullopt;
            }
            current = number - 1;
            if (current >= series_c_lists::kBlocks) {
                error(lineNumber, QStringLiteral("un fichier a trois blocs, pas plus"));
                return std::nullopt;
            }
            blocks[std::size_t(current)].headingLine = lineNumber;
            continue;
        }
        if (current < 0) {
            error(lineNumber, QStringLiteral("%1 vient avant [bloc 1]").arg(quoted(line)));
            continue;
        }
        const QRegularExpressionMatch m = itemLine.match(line);
        const QString letter = m.captured(1);
        const QString item = m.captured(2).trimmed();
        // A failed match yields empty captures, so letter and item can be read before hasMatch is
        // tested.
        if (!m.hasMatch() || !QStringLiteral("BSDFM").contains(letter) || item.isEmpty()) {
            error(lineNumber, QStringLiteral("%1 doit s'écrire avec une lettre de rôle (B, S, D, F ou M), une espace, "
                                             "puis le mot ou le groupe de mots")
                                  .arg(quoted(line)));
            continue;
        }
        if (item.contains(QStringLiteral("  ")) || item.contains(QLatin1Char('\t'))) {
            error(lineNumber, QStringLiteral("%1 contient des espaces doubles ou une tabulation").arg(quoted(item)));
            continue;
        }
        // A round trip through Windows-1252 must give back the same text, or the item holds a
        // character that encoding cannot store.
        if (fromWin1252(toWin1252(item)) != item) {
            error(lineNumber, QStringLiteral("%1 contient un caractère que le programme ne peut pas garder").arg(quoted(item)));
            continue;
        }
        if (lengthOf(item) > kSeriesCLongestItem) {
            error(lineNumber, QStringLiteral("%1 a %2 caractères, plus que les %3 d'une ligne")
                                  .arg(quoted(item))
                                  .arg(lengthOf(item))
                                  .arg(kSeriesCLongestItem));
            continue;
        }
        blocks[std::size_t(current)].items.append({lineNumber, {item, letter.at(0)}});
    }
    // A missing block is reported only when nothing else went wrong; current + 2 names the first
    // absent one.
    if (current < series_c_lists::kBlocks - 1 && diagnostics.size() == before)
        error(0, QStringLiteral("il manque le bloc %1 (un fichier a trois blocs)").arg(current + 2));
    if (diagnostics.size() > before)
        return std::nullopt;

    // The signal must be at least half of a, rounded up: a = 16 gives 8 to 16 characters, and a =
    // 7 gives 4 to 7.
    const int shortest = (result.a + 1) / 2;
    for (int b = 0; b < series_c_lists::kBlocks; ++b) {
        const Written &written = blocks[std::size_t(b)];
        const int at = written.headingLine;
        // A block with the wrong number of lines skips the remaining checks, since positions and
        // counts would not mean anything.
        if (written.items.size() != series_c_lists::kItemsPerBlock) {
            error(at, QStringLiteral("le bloc %1 a %2 lignes au lieu de %3")
                          .arg(b + 1)
                          .arg(written.items.size())
                          .arg(series_c_lists::kItemsPerBlock));
            continue;
        }
        QString signal;
        int signalLine = 0, synonyms = 0, lookAlikes = 0;
        for (int p = 0; p < series_c_lists::kItemsPerBlock; ++p) {
            const auto &[line, item] = written.items.at(p);
            // Items are copied in written order even when this block fails later; the result is
            // discarded in that case.
            result.blocks[std::size_t(b)].items[std::size_t(p)] = item;
            // Several B lines are allowed only if they repeat the same text; the first one fixes
            // the signal and its line.
            if (item.letter == u'B') {
                if (signal.isEmpty()) {
                    signal = item.text;
                    signalLine = line;
                } else if (item.text != signal) {
                    error(line, QStringLiteral("le bloc %1 a déjà le signal %2 (ligne %3)\u00A0; un bloc n'a qu'un signal")
                                    .arg(b + 1)
                                    .arg(quoted(signal))
                                    .arg(signalLine));
                }
            }
            synonyms += item.letter == u'S' ? 1 : 0;
            lookAlikes += item.letter == u'F' ? 1 : 0;
        }
        if (signal.isEmpty()) {
            error(at, QStringLiteral("le bloc %1 n'a pas de signal (lettre B)").arg(b + 1));
            continue;
        }
        for (const auto &[line, item] : written.items) {
            // A non-B item equal to the signal, ignoring case, is reported, because it would be
            // the signal under another role.
            if (item.letter != u'B' && item.text.compare(signal, Qt::CaseInsensitive) == 0)
                error(line, QStringLiteral("%1 est le signal lui-même\u00A0: sa lettre doit être B").arg(quoted(item.text)));
        }
        const int length = lengthOf(signal);
        if (length > result.a || length < shortest)
            error(signalLine, QStringLiteral("le signal %1 a %2 caractères\u00A0; dans c%3_%4 il en faut de %5 à %3")
                                  .arg(quoted(signal))
                                  .arg(length)
                                  .arg(result.a)
                                  .arg(result.b)
                                  .arg(shortest));
        if (synonyms == 0)
            error(at, QStringLiteral("le bloc %1 n'a pas de synonyme (lettre S)").arg(b + 1));
        // Every block must hold exactly b look-alikes, the number taken from the file name.
        if (lookAlikes != result.b)
            error(at, QStringLiteral("le bloc %1 a %2 ressemblant(s) (lettre F)\u00A0; dans c%3_%4 il en faut %4")
                          .arg(b + 1)
                          .arg(lookAlikes)
                          .arg(result.a)
                          .arg(result.b));
        const auto &[lastLine, last] = written.items.constLast();
        if (last.letter == u'B' || last.letter == u'S')
            error(lastLine, QStringLiteral("la dernière ligne d'un bloc ne peut pas être le signal ni un synonyme\u00A0: "
                                           "personne n'a le temps d'y répondre"));
    }
    if (diagnostics.size() > before)
        return std::nullopt;
    // Encoding happens only once every check has passed.
    result.compiled = series_c_lists::encode(result.blocks);
    return result;
}

} // namespace odra::atelier
