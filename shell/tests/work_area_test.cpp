#include "shell_fixture.h"

#include "platform/environment.h"
#include "results_store/resultat.h"
#include "shell/pictures.h"
#include "shell/tulo_client.h"

#include <memory>

namespace odra::testing {
namespace {

using WorkAreaTest = ShellTest;

TEST_F(WorkAreaTest, AnswersTheAddressFormOfEachLearner)
{
    const struct
    {
        bool familiar;
        bool male;
        int answer;
    } cases[] = {{false, true, 0}, {false, false, 1}, {true, true, 2}, {true, false, 3}};
    QList<int> learners;
    for (const auto &c : cases)
        learners << enrol(QStringLiteral("NOM%1").arg(c.answer), QStringLiteral("Prénom"), c.familiar, c.male);

    {
        TTulo_Client area;
        ASSERT_EQ(env().mainProgram(), &area);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(area.addressForm(learners[i]), cases[i].answer);
            // As a series library asks it.
            EXPECT_EQ(env().addressForm(learners[i]), cases[i].answer);
        }
    }
    // Gone with the work area: the libraries fall back on "vous".
    EXPECT_EQ(env().mainProgram(), nullptr);
    EXPECT_EQ(env().addressForm(learners[3]), 0);
}

TEST_F(WorkAreaTest, BackgroundPictureIsCentredOnePixelRight)
{
    const struct
    {
        QSize client;
        QSize picture;
        QPoint origin;
    } cases[] = {
        {{800, 600}, {560, 380}, {121, 110}},
        {{801, 601}, {560, 380}, {121, 110}}, // odd room: halves rounded down
        {{560, 380}, {560, 380}, {1, 0}},
        {{301, 200}, {560, 380}, {-128, -90}}, // too small: rounded toward zero
        {{0, 0}, {3, 3}, {0, -1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.client.width()) + "x" + ::testing::PrintToString(c.client.height()));
        EXPECT_EQ(backgroundOrigin(c.client, c.picture), c.origin);
    }

    // Painted there, on white, and again after a resize.
    TTulo_Client area;
    const QImage &picture = shell::backgroundPicture();
    const QPoint inside(300, 300); // on the desk
    for (QSize size : {QSize(900, 640), QSize(700, 500)}) {
        area.resize(size);
        const QImage look = area.grab().toImage();
        EXPECT_EQ(look.pixelColor(backgroundOrigin(size, picture.size()) + inside),
                  picture.pixelColor(inside).toRgb());
        EXPECT_EQ(look.pixelColor(size.width() / 2, 3), QColor(Qt::white));
        EXPECT_EQ(look.pixelColor(0, size.height() / 2), QColor(Qt::black)); // the rectangle's edge
    }
}

TEST_F(WorkAreaTest, FreesTheBusyFlagOfALearnerStillWorking)
{
    const int camille = enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    const int leo = enrol(QStringLiteral("MARTIN"), QStringLiteral("Léo"));
    Resultat().Rentre_Travail(camille, true);
    Resultat().Rentre_Travail(leo, true); // busy on another workstation

    {
        TTulo_Client area;
        EXPECT_EQ(area.currentLearner(), -1);
        area.setCurrentLearner(camille, 1, true);
    }
    EXPECT_EQ(Resultat().Verification_Travail(camille), 0);
    EXPECT_NE(Resultat().Verification_Travail(leo), 0);

    {
        TTulo_Client area; // a free choice: the flag is another workstation's
        area.setCurrentLearner(leo, 1, false);
    }
    EXPECT_NE(Resultat().Verification_Travail(leo), 0);

    {
        TTulo_Client idle; // nobody working: nothing touched
    }
    EXPECT_NE(Resultat().Verification_Travail(leo), 0);
}

} // namespace
} // namespace odra::testing
