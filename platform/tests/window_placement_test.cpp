// A window centred on its first show: fitted to its contents and centred in
// the working area with the focus where asked, its own show handling still
// run once, and the place the user gives it kept on later shows.

#include "platform/widgets/window_placement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace odra {
namespace {

class CountingDialog : public QDialog
{
public:
    int shows = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        ++shows;
    }
};

TEST(CentreOnFirstShow, FitsCentresAndFocusesOnceThenKeepsTheUsersPlace)
{
    CountingDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *first = new QLineEdit(&dialog);
    auto *second = new QLineEdit(&dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    dialog.resize(600, 500); // a size Qt itself would keep
    centreOnFirstShow(&dialog, second);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.shows, 1);
    EXPECT_LT(dialog.width(), 600); // fitted to two lines of text
    EXPECT_LT(dialog.height(), 500);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((dialog.frameGeometry().center() - area.center()).manhattanLength(), 4);
    EXPECT_EQ(dialog.focusWidget(), second);

    dialog.hide();
    const QPoint chosen = area.topLeft() + QPoint(30, 20);
    dialog.move(chosen);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.shows, 2);
    EXPECT_EQ(dialog.pos(), chosen);
}

} // namespace
} // namespace odra
