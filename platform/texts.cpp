#include "platform/texts.h"

#include <QHash>

namespace odra::texts {

namespace {

const QHash<int, QString> &table()
{
    static const QHash<int, QString> numbered{
        {int(Id::NoLearnerYet), QStringLiteral("Il n'y a pas encore d'inscrit !!!")},
        {int(Id::DeletionInProgress), QStringLiteral("Suppression en cours...")},
        {int(Id::TransferInProgress), QStringLiteral("Transfert en cours...")},
        {int(Id::WillBeDeletedMale), QStringLiteral("va être supprimé...")},
        {int(Id::HouseholdFull),
         QStringLiteral("Inscription impossible : \r\nla famille compte déjà sept inscrits.\r\n"
                        "Supprimez un inscrit pour en inscrire un autre.")},
        {int(Id::RepairHint),
         QStringLiteral("Permet de remédier au message : Impossible de faire une série, cet individu est déjà.")},
        {int(Id::SilhouetteFontMissing),
         QStringLiteral("Impossible de charger la police de Caractère SILHOUETTE\r\n"
                        "Recopiez là depuis vos disquettes d'installation")},
    };
    return numbered;
}

} // namespace

QString text(int number) { return table().value(number); }

QString text(Id id) { return text(int(id)); }

} // namespace odra::texts
