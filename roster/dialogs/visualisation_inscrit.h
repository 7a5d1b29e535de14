#pragma once
// The position of a learner in the training ("Position"): plan, next series,
// training time, last series done, and the charts of the series already
// passed. "&Fiche" (or a double click) ends the dialog to open the learner's
// record.

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace odra {

class Visualisation_Inscrit : public QDialog
{
    Q_OBJECT

public:
    // Control ids, also their object names.
    enum Id : int {
        kRecord = 4,      // "&Fiche": ends with QDialog::Accepted
        kCancel = 2,
        kList = 5067,
        kPlan = 5070,
        kNextSeries = 5071,
        kTrainingTime = 5058,
        kLastPassage = 5056,
        kChartA = 5059,
        kChartB = 5060,
        kChartC = 5061,
        kChartD = 5062,
        kChartE = 5063,
        kChartF = 5064,
        kChartT = 5065,
        kPicture = 5066,
    };
    // The library picture shows picture 5067 (youth) or 5068 (adult); the
    // list already bears the number 5067, so the picture is named this way.
    static constexpr const char *kLibraryPictureName = "bibliotheque";

    explicit Visualisation_Inscrit(QWidget *parent);

    // Without a roster or an enrolled learner, says so and returns kCancel
    // without showing the dialog.
    int exec() override;

    // The learner selected; -1 until one is.
    int Get_Ind() const { return m_learner; }
    int level() const { return m_level; }

public slots:
    // Only with a learner selected.
    void accept() override;
    void reject() override;

private:
    void showLearner();
    void openChart(char series);

    int m_learner = -1;
    int m_level = -1;
    QListWidget *m_list = nullptr;
    QLineEdit *m_plan = nullptr;
    QLineEdit *m_nextSeries = nullptr;
    QLineEdit *m_trainingTime = nullptr;
    QLineEdit *m_lastPassage = nullptr;
    QLabel *m_libraryPicture = nullptr;
    QLabel *m_libraryName = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_report = nullptr; // "Bilan imprimable"
    QPushButton *m_export = nullptr; // "Exporter les résultats…"
    QList<QPushButton *> m_charts; // A to F, then T
};

// Main-program command 107: the position dialog, then the record of the
// learner chosen, again and again until the position dialog is cancelled.
void viewLearners(QWidget *parent);

} // namespace odra
