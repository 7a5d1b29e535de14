// The exercise frame, pixel by pixel: each band its colour and width, the
// corners taken by the later band, white inside, and the bands alone keeping
// a window's own background.

#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace odra {
namespace {

struct Pixel
{
    int x;
    int y;
    QColor colour;
};

// EXPECT keeps going after a mismatch, so every wrong pixel is reported with its coordinates.
void expectPixels(const QImage &image, const QList<Pixel> &pixels)
{
    for (const Pixel &p : pixels)
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

TEST(ExerciseFrame, FourBandsOfFourteenPixelsOnWhite)
{
    QImage image(200, 120, QImage::Format_RGB32);
    // On black, any pixel left unpainted would show up against the expected white.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintExerciseFrame(painter, image.rect());
    painter.end();
    const QColor white(Qt::white);
    // On 200 by 120 each band is 14 pixels: top rows 0..13 blue, right columns 186..199 green,
    // bottom rows 106..119 red, left columns 0..13 yellow; one pixel further in, it is white.
    expectPixels(image, {
                            {100, 0, colours::lightBlue},   {100, 13, colours::lightBlue},
                            {199, 60, colours::lightGreen}, {186, 60, colours::lightGreen},
                            {100, 119, colours::lightRed},  {100, 106, colours::lightRed},
                            {0, 60, colours::lightYellow},  {13, 60, colours::lightYellow},
                            {100, 14, white},               {185, 60, white},
                            {100, 105, white},              {14, 60, white},
                            {100, 60, white},
                            // corners: the band drawn later
                            {0, 0, colours::lightYellow},   {199, 0, colours::lightGreen},
                            {199, 119, colours::lightRed},  {0, 119, colours::lightYellow},
                        });
}

// paintFrameBands paints only the bands and leaves the window's background between and around
// them.
TEST(ExerciseFrame, NarrowBandsOverTheWindowsOwnBackgroundInAnOffsetArea)
{
    const QColor background(204, 209, 141);
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    // Width 4 in a rect starting at (10,5): top rows 5..8, right columns 46..49, bottom rows
    // 31..34 and left columns 10..13. The next pixel inward and the pixels just outside the rect
    // keep the background.
    paintFrameBands(painter, QRect(10, 5, 40, 30), 4); // x 10..49, y 5..34
    painter.end();
    expectPixels(image, {
                            {30, 5, colours::lightBlue},   {30, 8, colours::lightBlue},   {30, 9, background},
                            {49, 20, colours::lightGreen}, {46, 20, colours::lightGreen}, {45, 20, background},
                            {30, 34, colours::lightRed},   {30, 31, colours::lightRed},   {30, 30, background},
                            {10, 20, colours::lightYellow}, {13, 20, colours::lightYellow}, {14, 20, background},
                            {9, 20, background},           {50, 20, background},          {30, 4, background},
                            {30, 35, background},
                        });
}

} // namespace
} // namespace odra
