#pragma once
// Deliverable vignette: the window that shows the reference and the cover of
// the book an exercise text is taken from.

#include "cover/book_reference.h"

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace odra {

// The cover picture: loaded when made, shown at its own size, centred in
// `area` of its parent. A picture that cannot be decoded beeps and leaves the
// area empty.
class TImage : public QWidget
{
    Q_OBJECT
public:
    TImage(QWidget *parent, QRect area, const QString &path);

    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage &picture() const { return m_picture; }
    // Centres the picture again in a new area.
    void setArea(QRect area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QString m_path;
    QRect m_area;
};

// The book cover window. library: the learner's library (1 or 2); series:
// 1 A .. 6 F, 7 T; text: the text number; before: shown before the exercise
// (otherwise after it, with printing); mode: cover::kModeOrdinary or
// cover::kModeFirstSentence.
class TCouv : public QDialog
{
    Q_OBJECT
public:
    TCouv(QWidget *parent, int library, int series, int text, bool before, long mode);

    const cover::BookReference &reference() const { return m_reference; }
    bool catalogueRead() const { return m_catalogueRead; }
    bool hasCover() const { return m_image != nullptr; }
    QString picturePath() const { return m_picturePath; }

    // Prints the reference (button 636); false when nothing was printed.
    bool print();
    // Opens the network window of the Series T text (button 637).
    void openNetwork();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // While the window is open, clicks on the program's other windows are
    // dropped; those of the messages it opens itself go through.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readReference();
    void setUpPicture(QFrame *pictureFrame);
    QPlainTextEdit *addField(QVBoxLayout *layout, QStringView caption, int id, int lines);

    int m_library;
    int m_series;
    int m_text;
    bool m_before;
    long m_mode;
    QString m_picturePath;
    cover::BookReference m_reference;
    bool m_catalogueRead = false;

    QLabel *m_label = nullptr;
    QPlainTextEdit *m_title = nullptr;
    QPlainTextEdit *m_author = nullptr;
    QPlainTextEdit *m_publisher = nullptr;
    QPlainTextEdit *m_sentence = nullptr;
    QFrame *m_pictureFrame = nullptr;
    TImage *m_image = nullptr;
};

// The network window of a Series T text: the text in a white edit inside a
// light-blue frame.
class Fenetre_Reseau : public QDialog
{
    Q_OBJECT
public:
    Fenetre_Reseau(QWidget *parent, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Builds the book cover window, runs it modally and returns when the learner
// has closed it.
void Affiche_Couverture(QWidget *parent, int library, int series, int text, bool before, long mode);

} // namespace odra
