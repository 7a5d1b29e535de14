/*
 * Registers Series D's numbered instruction and feedback texts so that texts::text(number) can
 * return them. Each entry pairs a number constant from d_texts.h with its French text, given as a
 * UTF-16 literal so accented letters are kept. registerSeriesDTexts must run before any of these
 * texts is read, as the trial program does before it runs the series.
 */
#include "series/d/d_texts.h"

namespace odra::texts {

// Instructions come twice, in the familiar form (Clique, Recommence) and the formal form (Cliquez,
// Recommencez), each under its own number.
void registerSeriesDTexts()
{
    registerTexts({
        {kSeriesDExploreFamiliar, QString::fromUtf16(u"• Pour explorer le texte,\r\nclique sur la silhouette du texte.\r\n• Clique sur le texte\r\npour revenir à la silhouette.")},
        {kSeriesDFindFamiliar, QString::fromUtf16(u"Trouve l'endroit de la réponse\r\net clique dessus.\r\n\r\nSi tu veux une aide sur la question,\r\nclique sur le bouton Aide.")},
        {kSeriesDSynonymFamiliar, QString::fromUtf16(u"Clique sur la question synonyme.")},
        {kSeriesDTitleFamiliar, QString::fromUtf16(u"Clique sur le TITRE de la partie en ROUGE.")},
        {kSeriesDKeyWordFamiliar, QString::fromUtf16(u"Clique sur le MOT-CLÉ de la partie en ROUGE.")},
        {kSeriesDExploreFormal, QString::fromUtf16(u"• Pour explorer le texte,\r\ncliquez sur la silhouette du texte.\r\n• Cliquez sur le texte\r\npour revenir à la silhouette.")},
        {kSeriesDFindFormal, QString::fromUtf16(u"Trouvez l'endroit de la réponse\r\net cliquez dessus.\r\n\r\nSi vous voulez une aide sur la question,\r\ncliquez sur le bouton Aide.")},
        {kSeriesDSynonymFormal, QString::fromUtf16(u"Cliquez sur la question synonyme.")},
        {kSeriesDTitleFormal, QString::fromUtf16(u"Cliquez sur le TITRE de la partie en ROUGE.")},
        {kSeriesDKeyWordFormal, QString::fromUtf16(u"Cliquez sur le MOT-CLÉ de la partie en ROUGE.")},
        {kSeriesDWellPlayed, QString::fromUtf16(u"\r\nBien joué\u00A0!")},
        {kSeriesDExplorationOver, QString::fromUtf16(u"\r\nFin du temps d'exploration.")},
        {kSeriesDRightChoice, QString::fromUtf16(u"\r\nC'était bien ça.")},
        {kSeriesDWrongChoice, QString::fromUtf16(u"\r\nCe n'était pas ça.")},
        {kSeriesDRightAnswer, QString::fromUtf16(u"\r\nBonne réponse")},
        {kSeriesDTryAgainFamiliar, QString::fromUtf16(u"\r\nCe n'était pas ça.\r\nRecommence.")},
        {kSeriesDTryAgainFormal, QString::fromUtf16(u"\r\nCe n'était pas ça.\r\nRecommencez.")},
        {kSeriesDReplayReadFamiliar, QString::fromUtf16(u"\r\nQUESTIONS NON TROUVÉES.\r\n\r\n\r\nRelis bien cette question.\r\n\r\nQuand ce sera fait, appuie sur Continuer.")},
        {kSeriesDReplayCheckFamiliar, QString::fromUtf16(u"\r\n\r\nVérifions que tu as bien compris la question.")},
        {kSeriesDReplayClues, QString::fromUtf16(u"Voici des indices pour trouver la réponse\u00A0:\u00A0\r\n")},
        {kSeriesDReplayCluesFormal, QString::fromUtf16(u"Voici des indices pour trouver la réponse\u00A0:\u00A0\r\n")},
        {kSeriesDReplayPartFamiliar, QString::fromUtf16(u"Cherche maintenant la PARTIE DU TEXTE où est la réponse.\r\nAide-toi des indices et des mots-clés.\r\n")},
        {kSeriesDReplayClickPartFamiliar, QString::fromUtf16(u"Clique sur cette partie.")},
        {kSeriesDReplayRightPartFamiliar, QString::fromUtf16(u"\r\n\r\nC'est bien cette partie.\r\nTrouve maintenant l'endroit exact de la réponse.")},
        {kSeriesDReplayReadFormal, QString::fromUtf16(u"\r\nQUESTIONS NON TROUVÉES.\r\n\r\n\r\nRelisez bien cette question.\r\n\r\nQuand ce sera fait, appuyez sur Continuer.")},
        {kSeriesDReplayCheckFormal, QString::fromUtf16(u"\r\n\r\nVérifions que vous avez bien compris la question.")},
        {kSeriesDReplayPartFormal, QString::fromUtf16(u"Cherchez maintenant la PARTIE DU TEXTE où est la réponse.\r\nAidez-vous des indices et des mots-clés.\r\n")},
        {kSeriesDReplayClickPartFormal, QString::fromUtf16(u"Cliquez sur cette partie.")},
        {kSeriesDReplayRightPartFormal, QString::fromUtf16(u"\r\n\r\nC'est bien cette partie.\r\nTrouvez maintenant l'endroit exact de la réponse.")},
        {kSeriesDTooLongFirst + 0, QString::fromUtf16(u"\r\nC'est trop long…\r\nIl ne faut pas tout lire.")},
        {kSeriesDTooLongFirst + 1, QString::fromUtf16(u"\r\nC'est trop long…\r\nRepère& les différentes parties du texte.")},
        {kSeriesDTooLongFirst + 2, QString::fromUtf16(u"\r\nC'est trop long…\r\nPense& à des réponses possibles.")},
        {kSeriesDTooLongFirst + 3, QString::fromUtf16(u"\r\nC'est trop long…\r\nRepense& à l'organisation du texte.")},
        {kSeriesDTooLongFirst + 4, QString::fromUtf16(u"\r\nC'est trop long…\r\nUtilise& les titres et les mots-clés.")},
    });
}

} // namespace odra::texts
