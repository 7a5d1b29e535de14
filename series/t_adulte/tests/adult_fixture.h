/*
 * Shared setting for the adult window tests. A fixture compiles the source below into the words
 * and question files of library 2, series T, text 0, and writes a matching catalogue record. A
 * timer-driven helper feeds each modal window to a test handler. The constructor registers the
 * question and adult texts before it compiles. A failed compile is reported through the test but
 * the catalogue is still written.
 */
#pragma once
// A household whose adult library holds one small reading-speed text t0,
// compiled from its source by the atelier, with its catalogue record; and a
// driver that hands each modal window to the test as it comes up.

#include "platform/codec.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "series/t/question_texts.h"
#include "series/t_adulte/adult_texts.h"
#include "tools/atelier/series_t_adult_source.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace odra::testing {

// Holds one of every block. Fifteen key words, seven starred. Five continuations, the true one
// first. Five sentences to label. Three summaries, one starred. Six reactions, three starred. A
// press document whose five entries each name their part.
inline constexpr char kAdultSource[] = R"(bibliothèque : adulte
série : T
texte : 0
mise en page : justifié
valeur : 4
score de référence : 60

@texte
@titre Le marché du samedi
Chaque samedi, la place s'emplit de voix.
Les maraîchers arrivent avant l'aube et dressent leurs étals sous les tilleuls.
On y vend des fruits, des fromages et des fleurs, et l'on y parle de tout.
La mairie veut déplacer le marché près de la gare. Les habitants s'y opposent :
la place, disent-ils, est le cœur du village.

@mots-clés
marché *
gare
place *
tilleuls
samedi *
océan
habitants *
mairie *
ordinateur
village *
fleurs
montagne
déplacer *
hiver
usine

@suite
- Une réunion publique aura lieu à la mairie le mois prochain.
- Le lion s'échappa du cirque au milieu de la nuit.
- La recette demande trois œufs et un peu de farine.
- Les élèves partent en classe de neige en janvier.
- L'avion décolla avec deux heures de retard.

@phrases à classer
- Le marché du samedi fait vivre la place du village.
- Les maraîchers arrivent avant l'aube.
- On y vend des fruits, des fromages et des fleurs.
- La place est le cœur du village.
- Le marché se tient le mardi soir.

@résumés
- Un village perd son marché.
- Le marché du samedi fait vivre le village, et son déplacement
  près de la gare inquiète les habitants. *
- Les maraîchers vendent des fleurs.

@réactions
- Je comprends que les habitants tiennent à leur place. *
- La mairie a déjà fermé le marché.
- Le texte montre qu'un marché crée des liens. *
- Les tilleuls vont être abattus.
- Le déplacement fait débat au village. *
- Le marché se tient près de la gare depuis toujours.

@document
genre : presse
- titre : Le marché du samedi
- intrus : Recette du gâteau aux noix
- bandeau : VIE LOCALE — La Gazette d'ODRA
- mots-clés : marché, place, habitants
- chapeau : La mairie veut déplacer le marché ; les habitants s'y opposent.
)";

// Must be both the first line of the text and the book's first sentence, since the compiler checks
// that the text opens with it.
inline constexpr char kAdultFirstSentence[] = "Chaque samedi, la place s'emplit de voix.";

class AdultHousehold : public HouseholdTest
{
protected:
    AdultHousehold()
    {
        texts::registerSeriesTQuestionTexts();
        texts::registerSeriesTAdultTexts();
        atelier::Book book;
        // Library 2, series 'T' and text 0 are the same coordinates as the paths written below.
        book.library = 2;
        book.series = 'T';
        book.text = 0;
        book.title = QStringLiteral("Le marché");
        book.firstSentence = QString::fromUtf8(kAdultFirstSentence);
        atelier::Diagnostics diagnostics;
        const std::optional<atelier::SeriesTText> text =
            atelier::compileAdultSeriesTText(QStringLiteral("t0.texte"), QByteArray(kAdultSource), {book}, diagnostics);
        // The diagnostic is read only when there is one, so first() is never called on an empty
        // list.
        EXPECT_TRUE(text) << (diagnostics.isEmpty() ? std::string() : diagnostics.first().text().toStdString());
        // Files are written only on success. A failed compile is already reported by the EXPECT
        // above.
        if (text) {
            writeFile(paths::seriesText(2, 'T', 0, QStringLiteral("tul")), text->tul);
            writeFile(paths::seriesText(2, 'T', 0, QStringLiteral("Que")), text->que);
        }
        // Five-line record: name, title, two lines, then the first sentence.
        writeFile(paths::bookCatalogue(2, 'T'),
                  toWin1252(QStringLiteral("t0\nLe marché\nL'atelier ODRA\nBibliothèque ODRA pour la famille\n") +
                            QString::fromUtf8(kAdultFirstSentence) + QLatin1Char('\n')));
    }
};

// Hands the modal window on top to the handler every few milliseconds, also
// while an earlier window waits in its own exec().
class ModalWindows
{
public:
    // The first poll is armed at construction.
    explicit ModalWindows(std::function<void(QWidget *)> handler) : m_handler(std::move(handler)) { next(); }

private:
    void next()
    {
        // Bound to m_owner, so ticks still pending when the helper is destroyed never run.
        QTimer::singleShot(3, &m_owner, [this] {
            // Re-armed before the handler runs. The handler may enter a nested exec(), and polling
            // must go on for the windows opened from there.
            next();
            // Only a visible active modal widget is handed on. With none, the tick does nothing.
            if (QWidget *window = QApplication::activeModalWidget(); window && window->isVisible())
                m_handler(window);
        });
    }
    QObject m_owner;
    std::function<void(QWidget *)> m_handler;
};

} // namespace odra::testing
