/*
 * Writes and reads the Series A word list: a magic line, the word count, then one length;word line
 * per word, in Windows-1252 with CRLF endings. Decoding rejects a file whose magic, count or any
 * stated length disagrees with its contents, and gives a French reason.
 */
#include "records/series_a_words.h"

#include "platform/codec.h"

namespace odra::series_a_words {

// Lengths are taken after NFC, so an e followed by a combining accent counts as one character, as
// the precomposed é does.
int lengthOf(const QString &word) { return int(word.normalized(QString::NormalizationForm_C).size()); }

QByteArray encode(const QStringList &words)
{
    QByteArray bytes = kMagic.toByteArray() + "\r\n" + QByteArray::number(words.size()) + "\r\n";
    for (const QString &word : words)
        bytes += QByteArray::number(lengthOf(word)) + ';' + toWin1252(word) + "\r\n";
    return bytes;
}

std::optional<QStringList> decode(QByteArrayView bytes, QString *reason)
{
    auto fail = [reason](const QString &why) -> std::optional<QStringList> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    QList<QByteArrayView> lines;
    qsizetype from = 0;
    // Splits on LF and drops a trailing CR, so LF-only files also parse; a final newline adds no
    // empty line.
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }
    if (lines.isEmpty() || lines.first() != kMagic)
        return fail(QStringLiteral("ce n'est pas une liste de mots de la série A"));
    bool ok = false;
    const int count = lines.size() > 1 ? lines.at(1).toByteArray().toInt(&ok) : 0;
    if (!ok || count < 0)
        return fail(QStringLiteral("le nombre de mots manque"));
    // Lines past the counted words are ignored.
    if (lines.size() - 2 < count)
        return fail(QStringLiteral("le fichier s'arrête après %1 mots sur %2").arg(lines.size() - 2).arg(count));
    QStringList words;
    for (int i = 0; i < count; ++i) {
        const QByteArrayView line = lines.at(2 + i);
        const qsizetype semicolon = line.indexOf(';');
        const int length = semicolon > 0 ? line.first(semicolon).toByteArray().toInt(&ok) : 0;
        const QString word = semicolon > 0 ? fromWin1252(line.sliced(semicolon + 1)) : QString();
        // Example: "5;salut" passes and "6;salut" fails; the reason gives the file's one-based
        // line number, 3 + i.
        if (semicolon <= 0 || !ok || word.isEmpty() || lengthOf(word) != length)
            return fail(QStringLiteral("la ligne %1 est abîmée").arg(3 + i));
        words.append(word);
    }
    return words;
}

} // namespace odra::series_a_words
