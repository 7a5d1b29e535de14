#pragma once
// Helpers for widget tests: controls found by their object name, a modal
// dialog driven while it runs, and QStrings printed readably in failures.

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable strings in failure messages.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace odra::testing {

// The control of that name, or number, in parent; a missing one fails the test.
template <typename W>
W *child(const QWidget &parent, const QString &name)
{
    W *widget = parent.findChild<W *>(name);
    EXPECT_NE(widget, nullptr) << "no control " << name.toStdString();
    return widget;
}
template <typename W>
W *child(const QWidget &parent, int id)
{
    return child<W>(parent, QString::number(id));
}
// The same in a dialog a test holds by pointer (one it waited for).
template <typename W, typename Key>
W *child(const QWidget *parent, const Key &key)
{
    return child<W>(*parent, key);
}

// Runs the dialog modally; `drive` acts once it is on screen. A dialog the
// test leaves open ends with -100.
inline int runModal(QDialog &dialog, const std::function<void()> &drive)
{
    QTimer::singleShot(0, &dialog, [&dialog, drive] {
        if (QTest::qWaitFor([&] { return dialog.isVisible(); }))
            drive();
        if (dialog.isVisible())
            dialog.done(-100);
    });
    return dialog.exec();
}

// How far, in pixels along the axes, the centre of the dialog's frame lies
// from the centre of the working area while the dialog runs.
inline int distanceFromWorkingAreaCentre(QDialog &dialog)
{
    QPoint centre;
    runModal(dialog, [&] {
        centre = dialog.frameGeometry().center();
        dialog.reject();
    });
    return (centre - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength();
}

} // namespace odra::testing
