#pragma once
// The program's own help window: a help file (an HTML page named *.hlp) in a
// browser with the navigation buttons "Précédent", "Suivant" and "Sommaire",
// and the links between pages. It is not modal: the learner can keep it open
// beside an exercise or a dialog, and it stays above the window it helps
// with. Its title is the page's <title>.

#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace odra {

class HelpViewer final : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows the help file at topic `anchor` (the top of the page when empty)
    // and brings the window forward. A file that cannot be read is reported
    // to the user, naming it, and gives false.
    bool open(const QString &path, const QString &anchor = {});

    QTextBrowser *browser() const { return m_browser; }

    // The program's one help window, made on first use and again after it
    // was closed.
    static HelpViewer *shared();
    // Opens a help file in that window.
    static bool showHelp(const QString &path, const QString &anchor = {});

private:
    void stayAbove();
    void follow(const QUrl &link);
    void showContents();
    void pageChanged();

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_contents = nullptr;
    bool m_placed = false;
};

} // namespace odra
