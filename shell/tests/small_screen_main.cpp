// Entry point of the tests that open windows on a small screen: one headless
// screen of 1280 × 800 pixels at scaling 1.5, whatever the environment says.

#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryFile screens(QStringLiteral("odra-ecran-XXXXXX.json"));
    if (!screens.open())
        return 2;
    screens.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
        "screens": [{"name": "petit", "x": 0, "y": 0, "width": 1280, "height": 800,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1.5");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KVB-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
