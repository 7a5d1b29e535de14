/*
 * Supplies the French messages and help pages of Series F to the shared text registry. It also
 * builds the "card incomplete" message in either the formal or the familiar form.
 */
#include "series/f/f_texts.h"

namespace odra::texts {

void registerSeriesFTexts()
{
    // Line breaks are CRLF, and a non-breaking space stands before each colon and semicolon, as
    // French typography requires.
    registerTexts({
        {kSeriesFIncompleteCard,
         QStringLiteral("\r\n% pas terminé.\r\n\r\nComplète$ les 4 rubriques\r\nde la fiche d'indexation.")},
        {kSeriesFCardComplete, QStringLiteral("Toutes les réponses étant correctes, nous passons directement\r\n"
                                              "aux autres vues du texte.")},
        {kSeriesFHelpSupport,
         QStringLiteral("Le SUPPORT, c'est la sorte de document d'où vient le texte\u00A0: un article de journal, "
                        "une recette, une lettre, un conte, une notice…\r\n\r\nLa forme du texte, sa façon de "
                        "s'adresser au lecteur et les mots en bleu mettent sur la voie.")},
        {kSeriesFHelpTitle,
         QStringLiteral("Le TITRE résume le sujet du texte en quelques mots.\r\n\r\nUn seul des six titres "
                        "proposés convient\u00A0: les autres disent trop, trop peu, ou autre chose.")},
        {kSeriesFHelpKeyWords,
         QStringLiteral("Les MOTS-CLÉS sont les mots qui portent le sens du texte\u00A0: sans eux, on ne saurait "
                        "pas de quoi il parle.\r\n\r\nQuatre des treize mots proposés sont les bons. Le nombre "
                        "entre crochets dit combien il en reste à trouver.")},
        {kSeriesFHelpSummary,
         QStringLiteral("Le RÉSUMÉ dit en une phrase l'essentiel du texte.\r\n\r\nUn seul des cinq résumés "
                        "est fidèle au texte\u00A0: méfiance envers ceux qui ajoutent ou déforment.")},
        {kSeriesFHelpView1,
         QStringLiteral("Première vue\u00A0: les mots en bleu sont ceux qui font deviner la sorte de document et "
                        "son sujet.\r\n\r\nUn coup d'œil suffit\u00A0: inutile de chercher à lire le reste.")},
        {kSeriesFHelpView2,
         QStringLiteral("Deuxième vue\u00A0: de nouveaux mots en bleu précisent le sujet\u00A0; ils mènent au "
                        "titre et aux mots-clés.")},
        {kSeriesFHelpView3,
         QStringLiteral("Troisième vue\u00A0: les mots en bleu suivent le fil du texte\u00A0; ils mènent au "
                        "résumé.")},
    });
}

QString seriesFIncompleteCard(bool formal)
{
    // This reads the text that registerSeriesFTexts registers under this key.
    QString message = text(kSeriesFIncompleteCard);
    message.replace(QLatin1Char('%'), formal ? QStringLiteral("Vous n'avez") : QStringLiteral("Tu n'as"));
    // "Complète" takes an acute accent before the formal ending.
    if (formal)
        message.replace(QStringLiteral("ète$"), QStringLiteral("étez"));
    // In the familiar form "%" becomes "Tu n'as" and "$" vanishes, giving "Complète les 4
    // rubriques". In the formal form it reads "Vous n'avez" and "Complétez", because the "ète$"
    // replacement has already used the only "$".
    message.replace(QLatin1Char('$'), formal ? QStringLiteral("z") : QString());
    return message;
}

} // namespace odra::texts
