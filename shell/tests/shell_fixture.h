#pragma once
// A household for the main window's tests: settings kept in the test's own
// folder, the first-advice window turned off unless a test wants it, learners
// written straight into the roster, and a watcher that answers the modal
// windows a command opens.

#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "roster/gestion.h"
#include "shell/training/series_entry_points.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace odra::testing {

// Answers each modal window when it opens (by default: closes it), and
// remembers the classes of the windows seen, in order.
class ModalWatcher
{
public:
    using Answer = std::function<void(QWidget *)>;

    explicit ModalWatcher(Answer answer = {}) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    static void close(QWidget *window)
    {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }

    QStringList seen;

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        seen << QString::fromLatin1(modal->metaObject()->className());
        if (m_answer)
            m_answer(modal);
        else
            close(modal);
    }

    Answer m_answer;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

class ShellTest : public HouseholdTest
{
protected:
    ShellTest()
    {
        training::registerLinkedTexts();
        qunsetenv(dirs::kStartDirectoryEnv);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.filePath(QStringLiteral("reglages")));
        // Household that asked not to see the first-advice window again.
        writeFile(paths::firstAdvicePreference(), QByteArray(1, '\0'));
    }

    // Writes a learner into the roster; returns the slot.
    static int enrol(const QString &family, const QString &first, bool familiar = false, bool male = true,
                     int library = 1)
    {
        Donnees_Nom record;
        record.inUse = true;
        record.familyName = family;
        record.firstName = first;
        record.birthYear = QStringLiteral("2012");
        record.familiar = familiar;
        record.male = male;
        record.library = library;
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        const int slot = roster.Rentre_Nom(record, -1);
        EXPECT_GE(slot, 0);
        return slot;
    }

    template <typename Widget>
    static Widget *child(const QObject *parent, const QString &name)
    {
        auto *widget = parent->findChild<Widget *>(name);
        EXPECT_NE(widget, nullptr) << "no child " << name.toStdString();
        return widget;
    }

    // Lets the posted commands run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace odra::testing
