/*
 * Builds both library data trees in memory from the sources folder, then writes them only if
 * nothing went wrong. compileSources reads every book file in sorted path order and checks it with
 * readBook. It groups the books into series catalogues, then compiles the texts, the Series A word
 * lists and the Series C lists. Every stage appends to the one shared Diagnostics list, and any
 * entry there stops the run before a single file is placed in the tree. After that gate, folders,
 * catalogues, covers, text files, pictures and lists are added to the OutputTree. build commits
 * that tree to the data root only when the compilation is still ok, since a cover can still fail
 * after the gate.
 */
#include "tools/atelier/atelier.h"

#include "tools/atelier/catalogue.h"
#include "tools/atelier/cover.h"
#include "tools/atelier/series_a_source.h"
#include "tools/atelier/series_b_source.h"
#include "tools/atelier/series_c_source.h"
#include "tools/atelier/series_d_source.h"
#include "tools/atelier/series_e_source.h"
#include "tools/atelier/series_f_source.h"
#include "tools/atelier/series_t_adult_source.h"
#include "tools/atelier/series_t_source.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace odra::atelier {

// The youth and adult trees both get these 14 folders, in this order: six serie_<x> folders, seven
// couv/serie_<x> folders (cover folders include a), then serie_a last.
QStringList libraryFolders()
{
    QStringList folders;
    for (const char *series : {"b", "c", "d", "e", "f", "t"})
        folders.append(QStringLiteral("serie_%1").arg(QLatin1String(series)));
    for (const char *series : {"a", "b", "c", "d", "e", "f", "t"})
        folders.append(QStringLiteral("couv/serie_%1").arg(QLatin1String(series)));
    folders.append(QStringLiteral("serie_a"));
    return folders;
}

namespace {

// The reading-speed texts under textes/, each checked against the books.
// A compiled text joins its series unless that library already has a text
// of its number (then the second file is named as the fault).
template <typename Text>
void keepFirst(std::optional<Text> text, QList<Text> &series, char16_t letter, Diagnostics &diagnostics)
{
    // An empty optional is dropped here with no message of its own.
    if (!text)
        return;
    // Two texts clash only when both the library and the number match; the letter serves only the
    // message. Files arrive in sorted path order, so for two files both declaring library 1, text
    // 3, the later path is reported, naming the earlier one, which is kept.
    const auto same = std::find_if(series.cbegin(), series.cend(), [&](const Text &t) {
        return t.library == text->library && t.text == text->text;
    });
    if (same != series.cend())
        diagnostics.append({text->file, text->textLine, QStringLiteral("le texte %1%2 est déjà écrit dans %3")
                                                            .arg(QChar(letter))
                                                            .arg(text->text)
                                                            .arg(same->file)});
    else
        series.append(*std::move(text));
}

// Returns the T texts and fills the D, B, E and F lists given by reference. The caller passes them
// in empty, and the books are used to check each text against its book.
QList<SeriesTText> compileTexts(const QDir &sources, const QList<Book> &books, QList<SeriesDText> &seriesD,
                                 QList<SeriesBText> &seriesB, QList<SeriesEText> &seriesE,
                                 QList<SeriesFText> &seriesF, Diagnostics &diagnostics)
{
    QStringList files;
    QDirIterator it(sources.filePath(QStringLiteral("textes")), {QStringLiteral("*.texte")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();

    QList<SeriesTText> texts;
    QHash<int, const SeriesTText *> byNumber;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            diagnostics.append({path, 0, QStringLiteral("impossible de lire ce fichier\u00A0: %1").arg(file.errorString())});
            continue;
        }
        const QByteArray bytes = file.readAll();
        // The first detector that accepts the bytes decides the series; the order B, E, D, F
        // matters for any file more than one would accept. Anything none of them accepts is
        // compiled as a T text.
        if (isSeriesBSource(bytes)) {
            keepFirst(compileSeriesBText(path, bytes, books, diagnostics), seriesB, u'B', diagnostics);
            continue;
        }
        if (isSeriesESource(bytes)) {
            keepFirst(compileSeriesEText(path, bytes, books, diagnostics), seriesE, u'E', diagnostics);
            continue;
        }
        if (isSeriesDSource(bytes)) {
            keepFirst(compileSeriesDText(path, bytes, books, diagnostics), seriesD, u'D', diagnostics);
            continue;
        }
        if (isSeriesFSource(bytes)) {
            keepFirst(compileSeriesFText(path, bytes, books, diagnostics), seriesF, u'F', diagnostics);
            continue;
        }
        // The adult texts carry their own activities, in their own format.
        const std::optional<SeriesTText> text = isAdultSeriesTSource(bytes)
                                                    ? compileAdultSeriesTText(path, bytes, books, diagnostics)
                                                    : compileSeriesTText(path, bytes, books, diagnostics);
        // T duplicates are kept here and only reported below; the added diagnostic makes
        // compileSources stop before anything reaches the tree.
        if (text)
            texts.append(*text);
    }
    // byNumber holds pointers into texts, so it is filled only after the last append. An earlier
    // append could move the elements and leave those pointers dangling; std::as_const keeps the
    // list from detaching while they are taken.
    for (const SeriesTText &text : std::as_const(texts)) {
        // Each library numbers its own texts from 0.
        const int number = text.library * 100000 + text.text;
        // The first text in sorted path order keeps the number; each later one is reported against
        // its file.
        if (const SeriesTText *first = byNumber.value(number))
            diagnostics.append({text.file, text.textLine, QStringLiteral("le texte T%1 est déjà écrit dans %2")
                                                              .arg(text.text)
                                                              .arg(first->file)});
        else
            byNumber.insert(number, &text);
    }
    return texts;
}

// The Series A word lists under listes/, one per library.
QList<SeriesAWords> compileWordLists(const QDir &sources, Diagnostics &diagnostics, Diagnostics &warnings)
{
    QStringList files;
    QDirIterator it(sources.filePath(QStringLiteral("listes")), {QStringLiteral("serie_a.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    QList<SeriesAWords> lists;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            diagnostics.append({path, 0, QStringLiteral("impossible de lire ce fichier\u00A0: %1").arg(file.errorString())});
            continue;
        }
        // A list that does not compile is skipped with no message here.
        std::optional<SeriesAWords> list = compileSeriesAWords(path, file.readAll(), diagnostics);
        if (!list)
            continue;
        // Warnings are collected before the duplicate check, so a list refused as a second one for
        // its library still passes on its warnings.
        warnings += list->warnings;
        const auto same = std::find_if(lists.cbegin(), lists.cend(),
                                       [&](const SeriesAWords &l) { return l.library == list->library; });
        if (same != lists.cend())
            diagnostics.append({path, 0, QStringLiteral("cette bibliothèque a déjà sa liste\u00A0: %1").arg(same->file)});
        else
            lists.append(*list);
    }
    return lists;
}

// The Series C lists under listes/<library>/serie_c/; a library that has
// lists has the two of the first exercise.
QList<SeriesCList> compileSeriesCLists(const QDir &sources, Diagnostics &diagnostics)
{
    QStringList files;
    QDirIterator it(sources.filePath(QStringLiteral("listes")), {QStringLiteral("*.liste")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    QList<SeriesCList> lists;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            diagnostics.append({path, 0, QStringLiteral("impossible de lire ce fichier\u00A0: %1").arg(file.errorString())});
            continue;
        }
        if (std::optional<SeriesCList> list = compileSeriesCList(path, file.readAll(), diagnostics))
            lists.append(*list);
    }
    // Only libraries 1 and 2 are checked, and a library with no list at all is skipped, so it is
    // never asked for the preset pairs.
    for (const int library : {1, 2}) {
        const auto has = [&](int a, int b) {
            return std::any_of(lists.cbegin(), lists.cend(), [&](const SeriesCList &l) {
                return l.library == library && l.a == a && l.b == b;
            });
        };
        const auto any = std::find_if(lists.cbegin(), lists.cend(), [&](const SeriesCList &l) { return l.library == library; });
        if (any == lists.cend())
            continue;
        for (const auto &[a, b] : kSeriesCPresetPairs) {
            if (!has(a, b))
                diagnostics.append({QFileInfo(any->file).path(), 0,
                                    QStringLiteral("il manque la liste c%1_%2.liste, celle du premier exercice de la série C")
                                        .arg(a)
                                        .arg(b)});
        }
    }
    return lists;
}

} // namespace

// Each stage runs even after an earlier one failed, so a single run reports the faults of every
// source file.
Compilation compileSources(const QString &sourcesDirectory)
{
    Compilation result;
    const QDir sources(sourcesDirectory);
    // A folder that does not exist gives one diagnostic and an empty tree.
    if (!sources.exists()) {
        result.diagnostics.append({sourcesDirectory, 0, QStringLiteral("le dossier des sources n'existe pas")});
        return result;
    }

    QStringList files;
    QDirIterator it(sources.filePath(QStringLiteral("livres")), {QStringLiteral("*.livre")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort(); // the same messages, in the same order, on every machine

    QList<Book> books;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            result.diagnostics.append({path, 0, QStringLiteral("impossible de lire ce fichier\u00A0: %1")
                                                    .arg(file.errorString())});
            continue;
        }
        // readBook returns nothing whenever it added a diagnostic, so every book kept here read
        // cleanly.
        if (const std::optional<Book> book = readBook(path, file.readAll(), result.diagnostics))
            books.append(*book);
    }
    const QList<SeriesBooks> catalogues = groupBooks(books, result.diagnostics);
    QList<SeriesDText> seriesD;
    QList<SeriesBText> seriesB;
    QList<SeriesEText> seriesE;
    QList<SeriesFText> seriesF;
    const QList<SeriesTText> texts = compileTexts(sources, books, seriesD, seriesB, seriesE, seriesF, result.diagnostics);
    const QList<SeriesAWords> wordLists = compileWordLists(sources, result.diagnostics, result.warnings);
    const QList<SeriesCList> seriesCLists = compileSeriesCLists(sources, result.diagnostics);
    // All three compilations have run, so their faults are all reported; one diagnostic from any
    // stage leaves the tree empty.
    if (!result.ok())
        return result;

    // Every folder of both libraries is made, even when no source fills it.
    for (const QString &library : {QStringLiteral("jeunesse"), QStringLiteral("adulte")}) {
        for (const QString &folder : libraryFolders())
            result.tree.addDirectory(library + QLatin1Char('/') + folder);
    }
    for (const SeriesBooks &series : catalogues) {
        // libraryName maps 2 to adulte and every other value to jeunesse.
        const QString library = libraryName(series.library) + QLatin1Char('/');
        result.tree.addFile(library + catalogueRelativePath(series.series), catalogueBytes(series));
        for (const Book &book : series.books) {
            const QByteArray cover = coverBytes(book);
            // A cover that cannot be drawn adds a diagnostic after the gate above. The result is
            // then not ok, so build will not write it; the book is left out and not counted.
            if (cover.isEmpty()) {
                result.diagnostics.append({book.file, book.lineOf(keys::title),
                                           QStringLiteral("impossible de dessiner la couverture de ce livre")});
                continue;
            }
            result.tree.addFile(library + coverRelativePath(series.series, book.text), cover);
            // books counts the covers placed, not the catalogue records.
            ++result.books;
        }
    }
    for (const SeriesTText &text : texts) {
        // Library 1, text 12 gives jeunesse/serie_t/t12.tul and jeunesse/serie_t/t12.Que.
        const QString base = QStringLiteral("%1/serie_t/t%2").arg(libraryName(text.library)).arg(text.text);
        result.tree.addFile(base + QStringLiteral(".tul"), text.tul);
        result.tree.addFile(base + QStringLiteral(".Que"), text.que);
        result.readability.append({text.library, text.text, text.title, text.readability});
        ++result.texts;
    }
    // Texts arrive in file path order; this sort puts the readability table in order by library,
    // then text number.
    std::sort(result.readability.begin(), result.readability.end(),
              [](const TextReadability &a, const TextReadability &b) {
                  return std::pair(a.library, a.text) < std::pair(b.library, b.text);
              });
    // The fallback picture goes into both libraries, whether or not any D text exists.
    for (const QString &library : {QStringLiteral("jeunesse"), QStringLiteral("adulte")})
        result.tree.addFile(library + QStringLiteral("/serie_d/mont1.dib"), seriesDFallbackPicture());
    for (const SeriesDText &text : std::as_const(seriesD)) {
        const QString base = QStringLiteral("%1/serie_d/d%2").arg(libraryName(text.library)).arg(text.text);
        result.tree.addFile(base + QStringLiteral(".tul"), text.tul);
        result.tree.addFile(base + QStringLiteral(".Que"), text.que);
        result.tree.addFile(base + QStringLiteral(".zon"), text.zones);
        // Each picture is written under its own key: key 2 of text d5 becomes d5.im2.
        for (const auto &[k, bytes] : text.pictures)
            result.tree.addFile(base + QStringLiteral(".im%1").arg(k), bytes);
        ++result.texts;
    }
    for (const SeriesBText &text : std::as_const(seriesB)) {
        const QString base = QStringLiteral("%1/serie_b/b%2").arg(libraryName(text.library)).arg(text.text);
        result.tree.addFile(base + QStringLiteral(".tul"), text.tul);
        result.tree.addFile(base + QStringLiteral(".Que"), text.que);
        ++result.texts;
    }
    for (const SeriesEText &text : std::as_const(seriesE)) {
        const QString base = QStringLiteral("%1/serie_e/e%2").arg(libraryName(text.library)).arg(text.text);
        result.tree.addFile(base + QStringLiteral(".tul"), text.tul);
        // E texts are written as .tul and .aid, with no .Que file.
        result.tree.addFile(base + QStringLiteral(".aid"), text.aid);
        ++result.texts;
    }
    for (const SeriesFText &text : std::as_const(seriesF)) {
        const QString base = QStringLiteral("%1/serie_f/f%2").arg(libraryName(text.library)).arg(text.text);
        result.tree.addFile(base + QStringLiteral(".tul"), text.tul);
        result.tree.addFile(base + QStringLiteral(".Que"), text.que);
        ++result.texts;
    }
    // Duplicates were already refused, so each library gets at most one mots_a.lst.
    for (const SeriesAWords &list : wordLists)
        result.tree.addFile(libraryName(list.library) + QStringLiteral("/serie_a/mots_a.lst"), list.compiled);
    // Sources named .liste become .txt: library 2 with a = 1 and b = 2 is written as
    // adulte/serie_c/c1_2.txt.
    for (const SeriesCList &list : seriesCLists)
        result.tree.addFile(QStringLiteral("%1/serie_c/c%2_%3.txt").arg(libraryName(list.library)).arg(list.a).arg(list.b),
                            list.compiled);
    return result;
}

Compilation build(const QString &sourcesDirectory, const QString &dataRoot)
{
    Compilation result = compileSources(sourcesDirectory);
    if (!result.ok())
        return result;
    QString error;
    if (!result.tree.commit(dataRoot, error))
        result.diagnostics.append({dataRoot, 0, error});
    return result;
}

} // namespace odra::atelier
