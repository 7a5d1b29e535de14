#pragma once
// The main window (Le_Cadre): menu, tool bar and status bar around the work
// area. It shows the about box itself and hands every other command to the
// work area.

#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace odra {

class TTulo_Client;

class Le_Cadre : public QMainWindow
{
    Q_OBJECT

public:
    explicit Le_Cadre(QWidget *parent = nullptr);

    TTulo_Client *workArea() const { return m_workArea; }
    // The menu item or tool-bar button of a command; nullptr when none.
    QAction *commandAction(int command) const { return m_actions.value(command); }
    QToolBar *toolBar() const { return m_toolBar; }
    QLabel *copyrightField() const { return m_copyright; }

    // The frame's dispatch of a command: the about box here, the repair sent
    // to the work area at once, anything else posted to it.
    void forward(int command);

    // The menu keys (Alt+G, Alt+A, Alt+Q) also work from `window`, another
    // window of the program that is often the active one.
    void lendMenuKeys(QWidget *window);

signals:
    // The window has closed for good: the run is over.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addCommand(QWidget *menu, int command, const QString &caption);
    void buildMenu();
    void buildToolBar();
    void buildStatusBar();
    void about();

    TTulo_Client *m_workArea = nullptr;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_copyright = nullptr;
    QHash<int, QAction *> m_actions;
    QMenu *m_management = nullptr;
    QMenu *m_help = nullptr;
    bool m_closed = false;
};

} // namespace odra
