#pragma once
// The free choice of a series and of one of its exercises already offered:
// seven tabs (A, B, C, D, E, F, T) sharing one list. exec() returns kOk when
// an exercise was chosen, kCancel otherwise; Reponse then gives the choice.

#include "roster/dialogs/free_choice_items.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabBar;

namespace odra {

class Choix_Liste : public QDialog
{
    Q_OBJECT

public:
    enum Result : int { kOk = 1, kCancel = 2 };

    // The lists are prepared here, from the results store and the books'
    // catalogues of `library`; missing catalogues are reported at once.
    Choix_Liste(QWidget *parent, int learner, int library);

    // The chosen tab (0 A .. 6 T) and exercise number; -1 and -1 when nothing
    // was chosen.
    void Reponse(int &tab, int &exercise) const;

    // The items prepared for a tab (0 .. 6).
    const QStringList &items(int tab) const { return m_lists.items.at(tab); }

public slots:
    void accept() override;
    void reject() override;

private:
    void showTab(int tab);
    void help();

    int m_learner;
    int m_library;
    int m_chosenTab = -1;
    int m_chosenExercise = -1;
    choice::FreeChoiceLists m_lists;

    QTabBar *m_tabs = nullptr;
    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    std::array<QLabel *, choice::kTabCount> m_pictures{};
    int m_shownPicture = -1;
};

} // namespace odra
