// Writes results as fast as it can until it is killed: round i appends the
// i-th Series B result, sets the busy flag and rewrites the backup schedule.
// Prints one line once the first round is done.
//   results_store_writer <start directory>

#include "numbered_writes.h"
#include "platform/directories.h"
#include "results_store/resultat.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace odra;
    using namespace odra::testing;
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 64;
    dirs::setStartDirectory(QString::fromLocal8Bit(argv[1]));

    Resultat_B last;
    const int first = Resultat().Get_Serie_B(kWriterLearner, 0, last) + 1;
    // A bound, so a writer that nobody kills still ends.
    for (int i = first; i < first + 20000; ++i) {
        if (!Resultat().Set_Serie_B(kWriterLearner, numberedB(i)))
            return 2;
        Resultat().Rentre_Travail(kWriterLearner, numberedBusy(i));
        if (!Resultat().Ecrit_Delai(numberedSchedule(i)))
            return 3;
        if (i == first) {
            std::puts("premier tour écrit");
            std::fflush(stdout);
        }
    }
    return 0;
}
