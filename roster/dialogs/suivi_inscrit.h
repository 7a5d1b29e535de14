#pragma once
// The follow-up window of the household ("Suivi de la famille"): one row per
// enrolled learner with his or her progress in the training, the last
// training and the library, and an "Inscription" button to enrol the next
// one. It stays beside the work area for the whole run, hidden during the
// exercises.

#include <QDialog>
#include <QList>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace odra {

class Suivi_Inscrit : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = 7;
    // The command the window sends itself to be refreshed.
    static constexpr int kRefreshCommand = 24512;
    // Control ids, also their object names.
    enum Id : int {
        kClose = 5848,
        kAnimation = 5811,
        kPicture = 5065,
    };
    static constexpr std::array<int, kRows> kNameIds{5767, 5801, 5806, 5810, 5815, 5819, 5823};
    static constexpr std::array<int, kRows> kEnrolIds{5827, 5828, 5829, 5830, 5831, 5832, 5833};
    static constexpr std::array<int, kRows> kGaugeIds{5834, 5835, 5836, 5837, 5838, 5839, 5840};
    static constexpr std::array<int, kRows> kLastTrainingIds{5769, 5803, 5807, 5812, 5816, 5820, 5824};
    static constexpr std::array<int, kRows> kLibraryIds{5772, 5773, 5774, 5775, 5776, 5777, 5778};

    // `text` is kept for the caller and not shown. The rows are filled at once.
    Suivi_Inscrit(QWidget *parent, const QString &text);

    // Reads the roster again and redraws every row.
    void Suite_Initialisation();
    // Refreshes, then shows the window at its place on the work area.
    void Affiche_Fenetre();
    void Cache_Fenetre();

    // Whether row i shows a learner who has not trained for more than 8 days.
    bool isLongAgo(int row) const { return m_longAgo[std::size_t(row)]; }
    bool animationRunning() const;

public slots:
    // Closing (the window's box, Escape, "&Fermer") only hides the window.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Row
    {
        QLabel *name = nullptr;
        QPushButton *enrol = nullptr;
        QProgressBar *gauge = nullptr;
        QLabel *lastTraining = nullptr;
        QLabel *library = nullptr;
    };

    void enrol();
    void placeOnWorkArea();
    // Puts the names in their labels ("Pas d'inscrit" for an empty row).
    void showNames(const std::array<QString, kRows> &names);

    std::array<Row, kRows> m_rows;
    std::array<bool, kRows> m_longAgo{};
    bool m_toldUnreadable = false;
    QLabel *m_animation = nullptr;
    QTimer *m_animationTimer = nullptr;
    int m_frame = 0;
    bool m_played = false;
    bool m_placed = false;
};

} // namespace odra
