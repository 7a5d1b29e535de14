/*
 * Gives the history and free-choice dialog tests a household built on HouseholdTest. enrol puts a
 * learner in the roster through Gestion::Rentre_Nom, writeHistory adds a history file, and the
 * store helpers each add one more result through Resultat. The catalogue writers put books'
 * records in the library tree with toWin1252, and title, author and item build the exact strings a
 * dialog should show for a series and text number, so tests compare against them and not against
 * copied text. Tests write everything before building a dialog and check its contents right after
 * construction.
 */
#pragma once
// A household for the history and free-choice dialogs: enrolled learners,
// history files, stored results and the books' catalogues of a library.

#include "platform/codec.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "results_store/resultat.h"
#include "roster/gestion.h"

#include <functional>

namespace odra::testing {

class ChoiceTest : public HouseholdTest
{
protected:
    int enrol(const QString &family, const QString &first, int library)
    {
        // The return value of Rentre_Nom serves as the learner's number: in the tests the first
        // learner enrolled gets 0 and the second gets 1.
        Donnees_Nom record;
        record.inUse = true;
        record.familyName = family;
        record.firstName = first;
        record.birthYear = QStringLiteral("2012");
        record.library = library;
        // Gestion's status out-value is not read here. Callers assert on the returned slot
        // instead.
        std::int32_t status = 0;
        return Gestion(nullptr, status).Rentre_Nom(record, -1);
    }

    static void writeHistory(char series, int learner, paths::HistoryKind kind = paths::HistoryKind::Training)
    {
        // Only the file's existence matters to the history tests, so its 64 bytes are arbitrary.
        // Another test uses 8 zero bytes instead.
        writeFile(paths::history(series, learner, kind), QByteArray(64, '\x01'));
    }

    // The title and author the catalogues below give to text t of series.
    static QString title(char series, int t)
    {
        // For series 'B' and t = 3 this gives "Titre b3 — été". The non-ASCII characters make the
        // comparison fail if the Windows-1252 catalogue is read in the wrong encoding.
        return QStringLiteral("Titre %1%2 — été").arg(QChar::fromLatin1(series).toLower()).arg(t);
    }
    static QString author(char series, int t)
    {
        return QStringLiteral("Auteur %1%2").arg(QChar::fromLatin1(series).toLower()).arg(t);
    }
    static QString item(char series, int t) { return QStringLiteral("%1\u00A0; %2\u00A0; %3").arg(t).arg(title(series, t), author(series, t)); }

    // A catalogue of `records` books in the library's tree, in the stored
    // encoding; `replace` gives the lines of chosen records instead.
    static void writeCatalogue(int level, char series, int records, int linesPerRecord = 4,
                               const QString &lineEnd = QStringLiteral("\n"),
                               const std::function<QStringList(int)> &replace = {})
    {
        QString text;
        for (int t = 0; t < records; ++t) {
            // If replace returns an empty list, the record keeps its default lines, so a test can
            // change just one record.
            QStringList lines = replace ? replace(t) : QStringList();
            if (lines.isEmpty()) {
                // Default record: picture file name, title, author and publisher. Five-line
                // records add one line of text after them.
                lines = {QStringLiteral("%1%2.dib").arg(series).arg(t), title(series, t), author(series, t),
                         QStringLiteral("Éditions du Marais")};
                if (linesPerRecord == 5)
                    lines.append(QStringLiteral("Il était une fois %1.").arg(t));
            }
            for (const QString &line : lines)
                text += line + lineEnd;
        }
        writeFile(paths::bookCatalogue(level, series), toWin1252(text));
    }

    static void writeAllCatalogues(int level, int records = 20)
    {
        // Only the adults' Series T catalogue (level 2) gets five-line records. Every other
        // catalogue gets four.
        for (char series : {'B', 'D', 'E', 'F', 'T'})
            writeCatalogue(level, series, records, series == 'T' && level == 2 ? 5 : 4);
    }

    // Results stored the way the series store them; only the text matters here.
    static void storeB(int learner, int text)
    {
        Resultat_B r;
        r.score = 66;
        r.speedStart = 9000;
        r.text = text;
        // Only the text number is compared by the tests. The other fields just give the record
        // content.
        ASSERT_TRUE(Resultat().Set_Serie_B(learner, r));
    }
    static void storeC(int learner)
    {
        Resultat_C r;
        // Series C has no text number. The tests see its results only as numbered positions.
        r.paramA = 1;
        r.listsWithoutError = 3;
        ASSERT_TRUE(Resultat().Set_Serie_C(learner, r));
    }
    static void storeD(int learner, int text)
    {
        Resultat_D r;
        r.found = 7;
        r.text = text;
        ASSERT_TRUE(Resultat().Set_Serie_D(learner, r));
    }
    static void storeE(int learner, int text)
    {
        Resultat_E r;
        r.text = text;
        r.total = 30;
        ASSERT_TRUE(Resultat().Set_Serie_E(learner, r));
    }
    static void storeF(int learner, int text)
    {
        Resultat_F r;
        r.overall = 70;
        r.text = text;
        ASSERT_TRUE(Resultat().Set_Serie_F(learner, r));
    }
    static void storeT(int learner, int text)
    {
        Resultat_T r;
        r.readingSpeed = 15000;
        r.questionScore = -1;
        r.finalMark = -1;
        r.text = text;
        // Series T stores its speed and its question result in two separate calls. Both must
        // succeed for the result to count as stored.
        ASSERT_TRUE(Resultat().Set_Serie_T_Vitesse(learner, r));
        ASSERT_TRUE(Resultat().Set_Serie_T_Question(learner, 50, 2, 9000, 60));
    }
};

} // namespace odra::testing
