#include "shell/tapp.h"

#include "shell/le_cadre.h"
#include "shell/pictures.h"
#include "shell/training/series_entry_points.h"

#include <QApplication>
#include <QScreen>

namespace odra {

TApp::TApp() : m_savedPalette(QApplication::palette())
{
    training::registerLinkedTexts();
    // The background of lists, edits and plain windows.
    QPalette white = m_savedPalette;
    white.setColor(QPalette::All, QPalette::Base, Qt::white);
    QApplication::setPalette(white);
    QApplication::setWindowIcon(shell::programIcon());
}

TApp::~TApp()
{
    m_frame.reset();
    QApplication::setPalette(m_savedPalette);
}

Le_Cadre *TApp::InitMainWindow()
{
    if (!m_frame) {
        m_frame = std::make_unique<Le_Cadre>();
        // The size it has when not maximized, and all it gets from a desktop
        // that does not maximize windows.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            QRect place(QPoint(), area.size() * 9 / 10);
            place.moveCenter(area.center());
            m_frame->setGeometry(place);
        }
        m_frame->showMaximized();
    }
    return m_frame.get();
}

int TApp::Run()
{
    Le_Cadre *frame = InitMainWindow();
    QObject::connect(frame, &Le_Cadre::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace odra
