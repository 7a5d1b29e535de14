#pragma once
// The results window of each series: the common frame with the series' tabs,
// filled from the learner's stored results when it is created.

#include "charts/form_ancetre.h"

class QAbstractButton;
class QPlainTextEdit;

namespace odra {

// The windows of series A, B, C, D, F and T differ only in their contents.
class TFormSerie : public TFormAncetre
{
    Q_OBJECT

public:
    TFormSerie(char series, int learner, bool official, bool freeChoice, QWidget *parent = nullptr);
};

class TFormSerie_A : public TFormSerie
{
public:
    TFormSerie_A(int learner, bool official, bool freeChoice, QWidget *parent = nullptr)
        : TFormSerie('A', learner, official, freeChoice, parent)
    {
    }
};

class TFormSerie_B : public TFormSerie
{
public:
    TFormSerie_B(int learner, bool official, bool freeChoice, QWidget *parent = nullptr)
        : TFormSerie('B', learner, official, freeChoice, parent)
    {
    }
};

class TFormSerie_C : public TFormSerie
{
public:
    TFormSerie_C(int learner, bool official, bool freeChoice, QWidget *parent = nullptr)
        : TFormSerie('C', learner, official, freeChoice, parent)
    {
    }
};

class TFormSerie_D : public TFormSerie
{
public:
    TFormSerie_D(int learner, bool official, bool freeChoice, QWidget *parent = nullptr)
        : TFormSerie('D', learner, official, freeChoice, parent)
    {
    }
};

class TFormSerie_F : public TFormSerie
{
public:
    TFormSerie_F(int learner, bool official, bool freeChoice, QWidget *parent = nullptr)
        : TFormSerie('F', learner, official, freeChoice, parent)
    {
    }
};

class TFormSerie_T : public TFormSerie
{
public:
    TFormSerie_T(int learner, bool official, bool freeChoice, QWidget *parent = nullptr)
        : TFormSerie('T', learner, official, freeChoice, parent)
    {
    }
};

// Series E adds, on its second tab, a button per grammatical category, the
// chart of the chosen category and the memo of its words in the learner's
// last exercise.
class TFormSerie_E : public TFormAncetre
{
    Q_OBJECT

public:
    TFormSerie_E(int learner, int level, bool official, bool freeChoice, QWidget *parent = nullptr);

    int category() const { return m_category; }
    void showCategory(int category);

private:
    int m_level;
    int m_category = 0;
    QList<Resultat_E> m_stored; // read once; every category chart is drawn from them
    charts::SeriesEWords m_words;
    QList<QAbstractButton *> m_categoryButtons;
    QPlainTextEdit *m_memo = nullptr;
};

} // namespace odra
