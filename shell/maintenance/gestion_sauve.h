#pragma once
// The backup schedule dialog: the period in days between two automatic
// backups (1 to 21) and the date of the next one, counted from a base date.
// Controls: 13258 the list of periods, 13257 the date of the next backup,
// 1 OK. exec() gives Accepted with OK; the schedule is then schedule().

#include "records/schedule.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
class QListWidget;

namespace odra {

class Gestion_Sauve final : public QDialog
{
    Q_OBJECT

public:
    // The base date is day/month/year (today when that is not a date); a
    // period outside 1..21 is shown as the nearest one.
    Gestion_Sauve(QWidget *parent, int day, int month, int year, int period);

    int period() const { return m_period; }
    // Next backup date and period, as the results store keeps them.
    delai_sauvegarde schedule() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void periodChosen(int row);

    QDate m_base;
    int m_period = 0;
    QDate m_next;
    QListWidget *m_periods = nullptr;
    QLineEdit *m_date = nullptr;
    bool m_placed = false;
};

} // namespace odra
