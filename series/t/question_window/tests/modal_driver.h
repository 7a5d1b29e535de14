#pragma once
// Drives the windows of a question phase as they come up: each modal window
// on top is handed to the test's handler a moment after it shows, also while
// an earlier one is still blocked in its own exec().

#include "platform/main_program.h"
#include "platform/testing/fixed_address.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace odra::testing {

class ModalDriver
{
public:
    using Handler = std::function<void(QWidget *window)>;
    explicit ModalDriver(Handler handler) : m_handler(std::move(handler)) { schedule(); }

private:
    void schedule()
    {
        // A fresh single shot each time: a timer is not re-entered while its
        // own handler is blocked in a nested dialog.
        QTimer::singleShot(2, &m_context, [this] { step(); });
    }
    void step()
    {
        schedule();
        QWidget *window = QApplication::activeModalWidget();
        if (window && window->isVisible())
            m_handler(window);
    }

    QObject m_context;
    Handler m_handler;
};

} // namespace odra::testing
