/*
 * Registers series E's numbered French texts: seven help titles, two notices about help shown in
 * the text, twelve comment texts in comment-kind order, and the choice, retry, proposal and points
 * labels.
 */
#include "series/e/e_texts.h"

namespace odra::texts {

// Each comment text is keyed by kSeriesECommentFirst plus the Comment value from the analysis, so
// the entries must follow that enum: + 6 is the "OUI" text for Right and + 5 the one for Wrong.
// The comments take 590 to 601, just below kSeriesEFourWordChoice at 602.
void registerSeriesETexts()
{
    registerTexts({
        {kSeriesEHelpTitleFirst + 0, QString::fromUtf16(u"Aide\u00A0:\r\nRéseau lexical.")},
        {kSeriesEHelpTitleFirst + 1, QString::fromUtf16(u"Aide\u00A0:\r\nPrésence fonctionnelle.")},
        {kSeriesEHelpTitleFirst + 2, QString::fromUtf16(u"\r\n\r\nAide\u00A0:")},
        {kSeriesEHelpTitleFirst + 3, QString::fromUtf16(u"Aide\u00A0:\r\nIndication grammaticale (NATURE).")},
        {kSeriesEHelpTitleFirst + 4, QString::fromUtf16(u"Aide\u00A0:\r\nIndication grammaticale (GENRE et NOMBRE).")},
        {kSeriesEHelpTitleFirst + 5, QString::fromUtf16(u"Aide\u00A0:\r\nIndication lexicale (SYNONYME).")},
        {kSeriesEHelpTitleFirst + 6, QString::fromUtf16(u"Aide\u00A0:\r\nLe mot en SILHOUETTE.")},
        {kSeriesERelatedInRed, QString::fromUtf16(u"Les mots en rapport sont en ROUGE dans le texte.")},
        {kSeriesEFollowingWordsShown, QString::fromUtf16(u"les quatre mots suivants sont apparus dans le texte.")},
        {kSeriesECommentFirst + 0, QString::fromUtf16(u"C’est ce mot,\r\nmais il y a un problème d’orthographe.")},
        {kSeriesECommentFirst + 1, QString::fromUtf16(u"Le mot à trouver est un synonyme.")},
        {kSeriesECommentFirst + 2, QString::fromUtf16(u"C’est ce mot,\r\nmais À UN AUTRE GENRE.")},
        {kSeriesECommentFirst + 3, QString::fromUtf16(u"C’est ce mot,\r\nmais À UN AUTRE NOMBRE.")},
        {kSeriesECommentFirst + 4, QString::fromUtf16(u"C’est un mot possible,\r\nmais ce n’est pas celui-là.")},
        {kSeriesECommentFirst + 5, QString::fromUtf16(u"Cette réponse n’est pas la bonne.")},
        {kSeriesECommentFirst + 6, QString::fromUtf16(u"OUI\r\nC’est bien ce mot.")},
        {kSeriesECommentFirst + 7, QString::fromUtf16(u"Le mot à trouver est un synonyme.\r\nMais il y a un problème d’orthographe.")},
        {kSeriesECommentFirst + 8, QString::fromUtf16(u"C’est ce mot,\r\nmais il y a un problème de majuscule.")},
        {kSeriesECommentFirst + 9, QString::fromUtf16(u"C’est un mot possible,\r\nmais ce n’est pas celui-là. Et il y a un problème d’orthographe.")},
        {kSeriesECommentFirst + 10, QString::fromUtf16(u"C’est ce mot,\r\nmais il y a un problème d’apostrophe.")},
        {kSeriesECommentFirst + 11, QString::fromUtf16(u"C’est ce mot,\r\nmais il y a un problème de mode ou de temps.")},
        {kSeriesEFourWordChoice, QString::fromUtf16(u"Choix du mot parmi quatre propositions.")},
        {kSeriesENotThatOne, QString::fromUtf16(u"Ce n’est pas celui-là. Recommence%.")},
        {kSeriesEProposed, QString::fromUtf16(u"% proposé\u00A0:")},
        {kSeriesEPoints, QString::fromUtf16(u"Points obtenus\u00A0: ")},
    });
}

} // namespace odra::texts
