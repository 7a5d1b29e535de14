// Every text, question file, word list and catalogue record the atelier wrote
// into the build's data root, read back through the program's own readers.
// New texts are found by their file names; a series is read once its reader
// is one line of kReaders.

#include "outside/exo_a/series_a_files.h"
#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "records/book_catalogue.h"
#include "records/series_c.h"
#include "records/series_t.h"
#include "series/b/series_b_files.h"
#include "series/d/series_d_files.h"
#include "series/e/series_e_files.h"
#include "series/f/series_f_files.h"
#include "series/t/questions.h"
#include "series/t_adulte/activities.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <set>

namespace odra {
namespace {

// What is wrong with the text's files; empty when they read.
using TextReader = std::function<QString(int library, int text)>;

// Reads through the environment's file layer. An absent or empty file gives a message naming the
// path; an empty string means bytes was filled.
QString readAll(const QString &path, QByteArray &bytes)
{
    const std::optional<QByteArray> read = env().files().readAll(path);
    if (!read || read->isEmpty())
        return QStringLiteral("missing or empty: ") + path;
    bytes = *read;
    return {};
}

// The text's "tul" file must decode as a TexteSerieT holding at least one word.
QString readSeriesTWords(int library, int text)
{
    QByteArray bytes;
    if (QString error = readAll(paths::seriesText(library, 'T', text, QStringLiteral("tul")), bytes); !error.isEmpty())
        return error;
    const std::optional<TexteSerieT> words = TexteSerieT::decode(bytes);
    return words && !words->words.isEmpty() ? QString() : QStringLiteral("the words file does not decode");
}

// The adult question file walked block by block, as the activities take it.
QString readAdultQuestions(const QByteArray &bytes)
{
    // Each reader starts where the previous block ended, so two key-word blocks are read back to
    // back, followed by the continuation, labelled sentences, summaries and layout.
    const adult::AdultQuestionFile file(bytes);
    QString error;
    qint64 position = 0;
    for (int run = 0; run < 2; ++run) {
        const auto keyWords = adult::readKeyWords(file, position, 0, error);
        if (!keyWords)
            return QStringLiteral("key words: ") + error;
        position = keyWords->next;
    }
    const auto continuation = adult::readContinuation(file, position, 0, error);
    if (!continuation)
        return QStringLiteral("continuation: ") + error;
    const auto labelled = adult::readLabelled(file, continuation->next, error);
    if (!labelled)
        return QStringLiteral("labelled sentences: ") + error;
    const auto summaries = adult::readSummaries(file, labelled->next, error);
    if (!summaries)
        return QStringLiteral("summaries: ") + error;
    const auto layout = adult::readLayout(file, summaries->next, error);
    if (!layout)
        return QStringLiteral("layout: ") + error;
    // The layout block must reach the end of the file; any bytes after it fail the text.
    return layout->next >= bytes.size() ? QString() : QStringLiteral("bytes left after the layout block");
}

// The words are read first, then the question file. Library 2's question files are walked block by
// block; those of other libraries are checked whole by QuestionFile.
QString readSeriesT(int library, int text)
{
    if (QString error = readSeriesTWords(library, text); !error.isEmpty())
        return error;
    QByteArray que;
    if (QString error = readAll(paths::seriesText(library, 'T', text, QStringLiteral("Que")), que); !error.isEmpty())
        return error;
    if (library == 2)
        return readAdultQuestions(que);
    QString error;
    return QuestionFile(que).check(error) ? QString() : error;
}

QString readSeriesD(int library, int text)
{
    // These loaders report only success or refusal; any messages they raise are in prompts, which
    // the failing check prints.
    return exo_d::loadText(library, text) ? QString() : QStringLiteral("refused by the series' loader");
}

// The series whose files are read back; a series not listed is skipped
// (and named in the test's output) until its reader exists.
QString readSeriesB(int library, int text)
{
    return exo_b::loadText(library, text) ? QString() : QStringLiteral("refused by the series' loader");
}

QString readSeriesE(int library, int text)
{
    return exo_e::loadText(library, text) ? QString() : QStringLiteral("refused by the series' loader");
}

QString readSeriesF(int library, int text)
{
    return exo_f::loadText(library, text) ? QString() : QStringLiteral("refused by the series' loader");
}

// Keyed by the lower-case letter that ends a "serie_?" folder name.
const QMap<char, TextReader> kReaders{
    {'t', readSeriesT},
    {'b', readSeriesB},
    {'d', readSeriesD},
    {'e', readSeriesE},
    {'f', readSeriesF},
};

class CompiledData : public testing::HouseholdTest
{
protected:
    // Points the data root at the build's compiled tree, named at build time by ODRA_DATA_ROOT.
    CompiledData() { dirs::setDataRoot(QStringLiteral(ODRA_DATA_ROOT)); }

    // Library 1 is the "jeunesse" tree; any other number is the "adulte" one.
    static QString tree(int library) { return QStringLiteral(ODRA_DATA_ROOT "/%1").arg(library == 1 ? "jeunesse" : "adulte"); }

    // Text numbers of a series folder, from names such as "t12.tul" or "d3.im1".
    static std::set<int> textNumbers(const QDir &folder, char series)
    {
        // A lower-case letter, digits, then a dot: "t12.tul" gives 't' and 12, and "d3.im1" gives
        // 'd' and 3. Several files of one text yield one number because the set drops duplicates.
        // Files whose letter differs from the series are ignored.
        static const QRegularExpression name(QStringLiteral("^([a-z])(\\d+)\\."));
        std::set<int> numbers;
        for (const QString &file : folder.entryList(QDir::Files)) {
            const QRegularExpressionMatch m = name.match(file);
            if (m.hasMatch() && m.captured(1) == QChar::fromLatin1(series))
                numbers.insert(m.captured(2).toInt());
        }
        return numbers;
    }
};

TEST_F(CompiledData, EveryTextReadsBackWithItsCatalogueRecord)
{
    int read = 0;
    for (const int library : {1, 2}) {
        const QDir root(tree(library));
        ASSERT_TRUE(root.exists()) << root.path().toStdString();
        for (const QString &folder : root.entryList({QStringLiteral("serie_?")}, QDir::Dirs)) {
            // The folder name's last character is the series letter, so "serie_t" gives 't'.
            const char series = folder.back().toLatin1();
            const std::set<int> texts = textNumbers(QDir(root.filePath(folder)), series);
            // A folder with no numbered file is skipped silently; one whose series has no reader
            // is skipped with a line on standard output.
            if (texts.empty())
                continue;
            if (!kReaders.contains(series)) {
                std::cout << "not read yet (no reader): " << root.filePath(folder).toStdString() << '\n';
                continue;
            }
            const char upper = QChar::fromLatin1(series).toUpper().toLatin1();
            // The catalogue is read once per folder under the upper-case letter. A missing file is
            // passed on as an empty array instead of stopping the test.
            const QStringList catalogue = catalogue::decodeLines(
                env().files().readAll(paths::bookCatalogue(library, upper)).value_or(QByteArray()));
            for (const int text : texts) {
                // Clearing first limits the failure output to messages raised while reading this
                // text.
                prompts.clear();
                const QString error = kReaders.value(series)(library, text);
                EXPECT_TRUE(error.isEmpty()) << root.filePath(folder).toStdString() << " text " << text << ": "
                                             << error.toStdString() << ' ' << prompts.texts().join(' ').toStdString();
                const catalogue::BookRecord record =
                    catalogue::record(catalogue, text, catalogue::linesPerRecord(library, upper));
                EXPECT_TRUE(record.complete && !record.title.isEmpty())
                    << root.filePath(folder).toStdString() << " text " << text << ": no catalogue record";
                ++read;
            }
        }
    }
    // Both libraries carry their fifteen Series T texts and six of each
    // other series.
    EXPECT_GE(read, 15 * 2 + 6 * 2 * 4);
}

// The Series C ladder: every list file reads back, and both libraries have
// the two files of the first exercise.
TEST_F(CompiledData, EverySeriesCListReadsBack)
{
    for (const int library : {1, 2}) {
        const QDir folder(tree(library) + QStringLiteral("/serie_c"));
        const QStringList lists = folder.entryList({QStringLiteral("c*_*.txt")}, QDir::Files);
        // Each library needs at least eight "c*_*.txt" lists, c10_6 and c16_6 among them. An
        // unreadable list stops the test; one that fails to decode fails alone, with the decoder's
        // reason printed.
        EXPECT_GE(lists.size(), 8) << folder.path().toStdString();
        EXPECT_TRUE(lists.contains(QStringLiteral("c10_6.txt")) && lists.contains(QStringLiteral("c16_6.txt")));
        for (const QString &name : lists) {
            QByteArray bytes;
            ASSERT_TRUE(readAll(folder.filePath(name), bytes).isEmpty()) << name.toStdString();
            QString reason;
            EXPECT_TRUE(series_c_lists::decode(bytes, &reason)) << name.toStdString() << ": " << reason.toStdString();
        }
    }
}

TEST_F(CompiledData, BothWordListsReadBack)
{
    for (const int library : {1, 2}) {
        // Each library's word list must load and hold at least 400 words; on failure, the messages
        // in prompts are printed with the library number.
        const std::optional<QStringList> words = exo_a::loadWordList(library);
        ASSERT_TRUE(words.has_value()) << library << ' ' << prompts.texts().join(' ').toStdString();
        EXPECT_GE(words->size(), 400) << library;
    }
}

} // namespace
} // namespace odra
