#pragma once
// "Bilan imprimable" and "Exporter les résultats…" of the learner view and
// the follow-up window: the report saved as a PDF file or printed through
// the print dialog, the results written to a CSV file chosen by the user.

#include "records/roster_records.h"

#include <QList>

#include <functional>

class QPushButton;
class QWidget;

namespace odra::report {

// Who a command is for, read when the command runs (the roster may have
// changed since the window was filled); empty: nobody.
using Learners = std::function<QList<Donnees_Nom>()>;

// Asks for the file and writes the report of `learners` in it; false when
// nothing was written (cancelled, or the failure told).
bool saveReportPdf(QWidget *owner, const QList<Donnees_Nom> &learners);
// Asks for the printer and prints the report; false when nothing was printed.
bool printReport(QWidget *owner, const QList<Donnees_Nom> &learners);
// Asks for the file and writes the results of `learners` in it; `name` is
// the file name offered.
bool exportResults(QWidget *owner, const QList<Donnees_Nom> &learners, const QString &name);

// "&Bilan imprimable", with its menu: "&Enregistrer en PDF…", "&Imprimer…".
QPushButton *reportButton(QWidget *parent, Learners learners);
// "E&xporter les résultats…"; one learner's file, or the household's when
// there are several.
QPushButton *exportButton(QWidget *parent, Learners learners);

} // namespace odra::report
