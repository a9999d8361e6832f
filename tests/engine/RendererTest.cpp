/*
 * Paints small drawings and checks single pixels, the regions that were painted, or whole pictures
 * against each other. A Sketch holds a drawing function that is called at each Render, so a test
 * changes the screen by changing what the function captured, or sketch.draw itself, and rendering
 * again. Render returns whether it painted anything. DifferenceFromFresh compares a renderer that
 * has painted only the changes with a new one that had to paint it all. At Screen::SIZE one unit
 * of the canvas is one pixel.
 */
#include "engine/graphics/Renderer.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/graphics/Palette.h"
#include "engine/system/Files.h"
#include "tests/engine/Sketch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color RED = Color::Rgb(0xFF0000);
constexpr Color BLUE = Color::Rgb(0x0000FF);
constexpr Rect WHOLE_SCREEN{0, 0, Screen::WIDTH, Screen::HEIGHT};

// The colour where nothing is drawn. It is looked up at each call, as it depends on the selected
// palette.
Color Ground() {
    return Paint("ground").color();
}

// The left half has the colour, the right half is clear.
Picture::Ref HalfPicture(std::string_view color) {
    // The text goes straight into the fill attribute, so a caller may close the quote and add
    // another attribute after it.
    return *Picture::FromBytes(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect width="10" height="10" fill="{}"/></svg>)",
        color));
}

// The greatest difference in any channel from a picture painted afresh.
int DifferenceFromFresh(const Renderer& renderer) {
    // The sizes must agree, since the two are compared pixel by pixel.
    Renderer fresh(renderer.size());
    fresh.Render();
    return GreatestDifference(renderer, fresh);
}

class RendererTest : public testing::Test {
protected:
    // The function is kept and called again by later renders, so whatever it captures by reference
    // must live until the last of them.
    void Show(std::function<void(Canvas&)> drawing) {
        sketch.draw = std::move(drawing);
        renderer.Render();
    }

    Color At(int x, int y) const { return renderer.PixelAt({x, y}); }

    Sketch sketch{[](Canvas&) {}};
    Renderer renderer{Screen::SIZE};
};

TEST_F(RendererTest, PaintsOnlyWhereSomethingChanged) {
    Color lamp = RED;
    Show([&](Canvas& canvas) {
        canvas.DrawText(TextLayout::Make("Still", {}), {10, 10}, BLUE);
        canvas.Fill(Path::Circle({300, 600}, 20), lamp);
    });
    // Nothing has changed since Show, so there is nothing to paint.
    EXPECT_FALSE(renderer.Render());
    lamp = BLUE;
    EXPECT_TRUE(renderer.Render());
    // The circle covers 280 to 320 across and 580 to 620 down. Widened to multiples of 32, that is
    // 256 to 320 and 576 to 640.
    EXPECT_EQ(renderer.paintedRegion(), (Rect{256, 576, 64, 64}));
    EXPECT_EQ(At(300, 600), BLUE);
}

TEST_F(RendererTest, ChangesFarApartArePaintedApart) {
    Color lamp = RED;
    Show([&](Canvas& canvas) {
        for (const Vec2 place : {Vec2{100, 600}, Vec2{500, 600}, Vec2{300, 1000}})
            canvas.Fill(Path::Circle(place, 20), lamp);
    });
    lamp = BLUE;
    EXPECT_TRUE(renderer.Render());
    // Each circle keeps a region of its own, on the same grid of 32: 480 to 520 becomes 480 to
    // 544. One box around all three would reach from (64, 576) to (544, 1024).
    EXPECT_THAT(renderer.paintedRegions(),
                ElementsAre(Rect{64, 576, 64, 64}, Rect{480, 576, 64, 64}, Rect{256, 960, 64, 64}));
    EXPECT_EQ(At(500, 600), BLUE);
    EXPECT_EQ(DifferenceFromFresh(renderer), 0);
}

// The seed settles everything about the thing, so the same seed draws it again exactly, and a list
// of seeds describes a whole scene.
void DrawSomething(Canvas& canvas, uint64_t seed) {
    static const Picture::Ref PICTURE = HalfPicture("white");
    Random random(seed);
    const Rect box{-60, -40, 120, 80};
    const Color color{random.Value(), random.Value(), random.Value(), random.Chance(0.5f) ? 1 : 0.5f};
    // Takes back the transform and the clips at the end, so that one thing does not affect those
    // drawn after it.
    const CanvasScope scope(canvas);
    // The turns are multiples of 45 degrees, so upright and slanted edges both occur.
    canvas.Transform(Affine::Translation(Screen::SIZE * Vec2{random.Value(), random.Value()}) *
                     Affine::Rotation(45.0f * random.Range(0, 8)) * Affine::Scaling(Vec2(random.Range(0.0f, 3.0f))));
    if (random.Chance(0.3f))
        canvas.ClipPath(Path::Circle({0, 0}, 35), random.Chance(0.5f));
    if (random.Chance(0.3f))
        canvas.ClipRect(box.Grown(-10));
    switch (random.Range(0, 5)) {
        case 0:
            return canvas.FillRect(box, color, 12.0f * random.Range(0, 2));
        case 1:
            return canvas.Stroke(Path::Pie(box, 0, 200), color, {.width = 9, .dash = 14.0f * random.Range(0, 2)});
        case 2:
            return canvas.DrawPicture(PICTURE, box, color);
        case 3:
            return canvas.DrawText(TextLayout::Make("Åjg", {}), {0, 0}, color);
        default:
            canvas.BeginMasked();
            canvas.FillRect(box, color);
            canvas.BeginMask();
            canvas.DrawPicture(PICTURE, box.Grown(8));
            canvas.EndMasked(random.Chance(0.5f));
    }
}

TEST_F(RendererTest, PaintingTheChangesGivesTheSamePictureAsPaintingAll) {
    constexpr int ANTIALIASING_NOISE = 24;
    // A fixed seed repeats the same changes in every run, so the number printed on a failure
    // points to the same scene again.
    Random random(7);
    std::vector<uint64_t> things(40);
    std::iota(things.begin(), things.end(), 0);
    // 451 / 640 is about 0.705, so edges that lie on whole units mostly fall between pixels.
    renderer.Resize({451, 801});
    for (int change = 0; change < 60; ++change) {
        // Each round changes one thing for another and swaps two in the drawing order. The swap
        // may pick the same place twice and then changes nothing.
        random.Pick(things) = random.Next();
        std::swap(random.Pick(things), random.Pick(things));
        Show([&](Canvas& canvas) {
            for (const uint64_t seed : things)
                DrawSomething(canvas, seed);
        });
        ASSERT_LE(DifferenceFromFresh(renderer), ANTIALIASING_NOISE) << change;
    }
}

TEST_F(RendererTest, TextThatHasStoppedGrowingBecomesSharpAndThenRests) {
    float scale = 1;
    Show([&](Canvas& canvas) {
        canvas.Transform(Affine::Scaling(Vec2(scale)));
        canvas.DrawText(TextLayout::Make("Well done", {}), {10, 10}, BLUE);
    });
    // At the second 1.3 the text has stopped growing, yet there is still a frame to paint, the one
    // that makes it sharp. After that nothing is left to do.
    for (const float next : {1.1f, 1.2f, 1.3f, 1.3f}) {
        scale = next;
        play::Frames();
        EXPECT_TRUE(renderer.Render());
    }
    play::Frames();
    EXPECT_FALSE(renderer.Render());
    // The settled text must be the same as text painted at this scale from the start.
    EXPECT_EQ(DifferenceFromFresh(renderer), 0);
}

TEST_F(RendererTest, ALongTextIsPaintedToItsFarCorner) {
    // The red block comes after 30 line breaks and 60 dots, which puts it in the lower right
    // corner of the layout. Bounds that are too small would cut it off.
    const auto page = TextLayout::Make({{std::string(30, '\n') + std::string(60, '.')}, {"\u2588", RED}}, {});
    Show([&](Canvas& canvas) { canvas.DrawText(page, {0, 0}, BLUE); });
    EXPECT_EQ(renderer.PixelAt(page->size() - Vec2(6, 16)), RED);
}

TEST_F(RendererTest, ClipsNestAndEndWithTheirScope) {
    Show([](Canvas& canvas) {
        {
            const CanvasScope scope(canvas);
            canvas.ClipPath(Path::Circle({100, 100}, 80));
            // The true turns the clip round and cuts the small circle out. What is left is a ring
            // between the radii 20 and 80, which the next clip ends at x = 150.
            canvas.ClipPath(Path::Circle({100, 100}, 20), true);
            canvas.ClipRect({0, 0, 150, 200});
            EXPECT_FALSE(canvas.IsVisible({160, 90, 10, 10}));
            canvas.FillRect(WHOLE_SCREEN, RED);
        }
        // Lies outside the three clips, so it shows only if they ended with the scope.
        canvas.FillRect({300, 300, 10, 10}, BLUE);
    });
    // (60, 100) is 40 from the centre, within the ring. Of the points below, (100, 100) is in the
    // hole, (25, 25) is 106 away, and (160, 100) is in the ring but beyond 150.
    EXPECT_EQ(At(60, 100), RED);
    EXPECT_EQ(At(305, 305), BLUE);
    for (const IVec2 outside : {IVec2(100, 100), IVec2(25, 25), IVec2(160, 100)})
        EXPECT_EQ(renderer.PixelAt(outside), Ground());
}

TEST_F(RendererTest, AMaskLetsThroughWhereItIsOpaqueOrTheReverse) {
    for (const bool reversed : {false, true}) {
        Show([&](Canvas& canvas) {
            // What is drawn up to BeginMask is the content, and what follows up to EndMasked is
            // the mask. The red covers x from 0 to 200 and the mask 100 to 300, so red shows at
            // 150, or at 50 when reversed. At 250 there is no content, and the mask's own blue
            // does not appear.
            canvas.BeginMasked();
            canvas.FillRect({0, 0, 200, 100}, RED);
            canvas.BeginMask();
            canvas.FillRect({100, 0, 200, 100}, BLUE);
            canvas.EndMasked(reversed);
        });
        EXPECT_EQ(At(50, 50), reversed ? RED : Ground());
        EXPECT_EQ(At(150, 50), reversed ? Ground() : RED);
        EXPECT_EQ(At(250, 50), Ground());
    }
}

// Outside a mask a turned picture is resampled by the renderer itself, inside one by cairo: the two must agree.
TEST_F(RendererTest, ATurnedPictureIsFilteredAlikeInsideAndOutsideAMask) {
    static const Picture::Ref PICTURE = HalfPicture("#3399ee");
    const auto draw = [](Canvas& canvas) {
        for (const float degrees : {17.0f, 30.0f, 135.0f, -60.0f}) {
            const CanvasScope scope(canvas);
            // The angle also sets the height, which spreads the pictures down the screen: -60
            // gives 150, 17 gives 342.5 and 135 gives 637.5.
            canvas.Transform(Affine::Translation({320, 150 + 2.5f * (degrees + 60)}) * Affine::Rotation(degrees) *
                             Affine::Scaling(Vec2(1.3f)));
            canvas.DrawPicture(PICTURE, {-100, -50, 200, 100}, Color::White().WithAlpha(0.6f));
        }
    };
    Show([&](Canvas& canvas) {
        canvas.FillRect(WHOLE_SCREEN, RED);
        draw(canvas);
    });
    Renderer masked(Screen::SIZE);
    // The first renderer already holds its finished picture and must not render again, because
    // from here on the sketch draws the masked form.
    sketch.draw = [&](Canvas& canvas) {
        canvas.FillRect(WHOLE_SCREEN, RED);
        canvas.BeginMasked();
        draw(canvas);
        canvas.BeginMask();
        // An opaque mask over the whole screen hides nothing, so it changes the way of drawing but
        // not the expected picture.
        canvas.FillRect(WHOLE_SCREEN, Color::White());
        canvas.EndMasked(false);
    };
    masked.Render();
    EXPECT_LE(GreatestDifference(renderer, masked), 3);
    // This is the centre of the picture turned by -60 degrees. Without this check, two drawings
    // that both lacked their pictures would agree as well.
    EXPECT_NE(At(320, 150), RED) << "the picture shows";
}

TEST_F(RendererTest, TilesLeaveNoSeamsAtAnOddScale) {
    renderer.Resize({451, 801});
    const Picture::Ref half = HalfPicture("red");
    Show([&](Canvas& canvas) {
        // The red half of each picture is 26 wide, from x + 13 to x + 39, where the next picture
        // starts. At 451 / 640 these borders fall between pixels, so a gap in the covering would
        // show the ground.
        for (float x = 0; x < Screen::WIDTH; x += 26) {
            canvas.FillRect({x, 0, 13, 50}, RED);
            canvas.DrawPicture(half, {x + 13, 0, 52, 50});
        }
    });
    for (int x = 0; x < renderer.size().x; ++x)
        ASSERT_EQ(At(x, 10), RED) << x;
}

// Quarter turns are drawn from rasters turned in advance; they must land as a turned picture would.
TEST_F(RendererTest, APictureTurnedByQuarterTurnsKeepsItsShapeAndPlace) {
    const Picture::Ref half = HalfPicture("red");
    // The centres are 150 apart and a picture reaches at most 50 from its own, so they do not
    // touch.
    const auto centre = [](int turns) { return Vec2(100, 100 + 150 * turns); };
    Show([&](Canvas& canvas) {
        for (int turns = 0; turns < 4; ++turns) {
            canvas.Save();
            canvas.Transform(Affine::Translation(centre(turns)) * Affine::Rotation(90.0f * turns));
            canvas.DrawPicture(half, {-50, -25, 100, 50});
            canvas.Restore();
        }
    });
    for (int turns = 0; turns < 4; ++turns) {
        SCOPED_TRACE(turns);
        // The points are turned together with the picture. (-25, 0) is the middle of the red half,
        // (25, 0) that of the clear one, and (-25, 30) is 5 beyond the long edge.
        const Vec2 red = centre(turns) + Rotate({-25, 0}, 90.0f * turns);
        const Vec2 clear = centre(turns) + Rotate({25, 0}, 90.0f * turns);
        const Vec2 outside = centre(turns) + Rotate({-25, 30}, 90.0f * turns);
        EXPECT_EQ(At(red.x, red.y), RED);
        EXPECT_EQ(At(clear.x, clear.y), Ground());
        EXPECT_EQ(At(outside.x, outside.y), Ground());
    }
}

TEST_F(RendererTest, PicturesFollowTintAndPalette) {
    const Picture::Ref white = HalfPicture("white");
    const Picture::Ref themed = HalfPicture("var(--card)");
    Show([&](Canvas& canvas) {
        canvas.DrawPicture(white, {0, 0, 100, 100}, RED);
        canvas.DrawPicture(themed, {0, 100, 100, 100});
    });
    EXPECT_EQ(At(25, 50), RED);
    EXPECT_EQ(At(75, 50), Ground());
    // The palette is all that changes between these frames, so the renderer has to notice by
    // itself that the themed picture looks different now.
    for (const char* palette : {"NIGHT", "NORMAL"}) {
        Palette::Select(palette);
        renderer.Render();
        EXPECT_EQ(At(25, 150), Paint("card").color());
    }
}

// The weights add up to 1, so the result runs from 0 for black to 1 for white.
float Brightness(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

float DistanceOf(Color one, Color other) {
    // The alpha is left out of the comparison.
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

// How much bluer than red: the tone of a colour.
float Tilt(Color color) {
    return color.b - color.r;
}

// A disabled control sinks into the theme's well instead of showing as a grey patch, keeps its light and dark
// parts apart, and looks alike whether it is drawn as a shape, as a picture or half seen through.
TEST_F(RendererTest, GreyedDrawingSinksIntoTheThemesWell) {
    const Picture::Ref white = HalfPicture("white");
    // The text closes the fill attribute and opens fill-opacity, whose last quote comes from the
    // pattern in HalfPicture. The left half is then white and half seen through.
    const Picture::Ref faint = HalfPicture("white\" fill-opacity=\"0.5");
    // The samples lie one below the other, 100 apart: a bright shape, the same colour as a tinted
    // picture, a dark shape, a faint picture and a faint shape. Shape and picture of the same
    // colour and opacity must come out alike.
    Show([&](Canvas& canvas) {
        canvas.Grey();
        canvas.Fill(Path::Circle({25, 50}, 20), Color::Rgb(0xFFC93C));
        canvas.DrawPicture(white, {0, 100, 100, 100}, Color::Rgb(0xFFC93C));
        canvas.Fill(Path::Circle({25, 250}, 20), Color::Rgb(0x23284A));
        canvas.DrawPicture(faint, {0, 300, 100, 100}, Color::Rgb(0xFFC93C));
        canvas.Fill(Path::Circle({25, 450}, 20), Color::Rgb(0xFFC93C).WithAlpha(0.5f));
    });
    for (const char* palette : {"NIGHT", "NORMAL", "WASTELAND"}) {
        SCOPED_TRACE(palette);
        Palette::Select(palette);
        renderer.Render();
        const Color well = Paint("well").color();
        const Color bright = At(25, 50), dark = At(25, 250);
        EXPECT_LT(std::abs(Brightness(bright) - Brightness(well)), 0.4f);
        EXPECT_GT(Brightness(bright) - Brightness(dark), 0.2f);
        // The ratio is positive when both lean the same way, whether to blue or to red. Above 0.5,
        // the grey has more than half of the well's own lean.
        EXPECT_GT(Tilt(bright) / Tilt(well), 0.5f) << "takes the well's tone";
        // Allows for rounding: less than two steps of a channel with 255 steps.
        EXPECT_LT(DistanceOf(At(25, 150), bright), 2.0f / 255);
        EXPECT_LT(DistanceOf(At(25, 350), At(25, 450)), 3.0f / 255);
    }
}

TEST_F(RendererTest, ACroppedPictureShowsOnlyItsPartHoweverItIsPlaced) {
    // The part from 5 to 15 takes 5 units of red and 5 clear ones, so the crop is again half and
    // half, but square.
    const Picture::Ref middle = Picture::Crop(HalfPicture("red"), {5, 0, 10, 10});
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->size(), Vec2(10, 10));
    Show([&](Canvas& canvas) {
        canvas.DrawPicture(middle, {0, 0, 100, 100});
        // The half turn about (100, 300) puts the box at 0 to 100 across and 200 to 300 down, with
        // its halves changed over: red is now on the right.
        canvas.Transform(Affine::Translation({100, 300}) * Affine::Rotation(180));
        canvas.DrawPicture(middle, {0, 0, 100, 100});
    });
    EXPECT_EQ(At(25, 50), RED);
    EXPECT_EQ(At(75, 50), Ground());
    EXPECT_EQ(At(25, 250), Ground());
    EXPECT_EQ(At(75, 250), RED);
    EXPECT_EQ(At(150, 50), Ground()) << "the rest of the picture stays out";

    // No picture, or a part without width, gives no picture instead of an error.
    EXPECT_FALSE(Picture::Crop(nullptr, {0, 0, 1, 1}));
    EXPECT_FALSE(Picture::Crop(HalfPicture("red"), {0, 0, 0, 10}));
}

TEST_F(RendererTest, ATurnedPictureCoversItsTurnedBounds) {
    const Picture::Ref upright = Picture::Turned(HalfPicture("red"), 90);
    ASSERT_TRUE(upright);
    // The size is compared with a tolerance, since turning by an angle in floats need not give
    // whole numbers.
    EXPECT_NEAR(upright->size().x, 10, 1e-4);
    EXPECT_NEAR(upright->size().y, 20, 1e-4);
    Show([&](Canvas& canvas) { canvas.DrawPicture(upright, {0, 0, 100, 200}); });
    EXPECT_EQ(At(50, 50), RED) << "the left half turns to the top";
    EXPECT_EQ(At(50, 150), Ground());
    EXPECT_FALSE(Picture::Turned(nullptr, 90));
}

TEST_F(RendererTest, FilledOutlinesLieOneOverTheOtherAndFollowThePalette) {
    // The outlines are painted in the order of the list, so the red one covers the right half of
    // the card.
    const Picture::Ref card = Picture::Filled(
        {20, 10}, {{Path::Rectangle({0, 0, 20, 10}), Paint("card")}, {Path::Rectangle({10, 0, 10, 10}), RED}});
    Show([&](Canvas& canvas) { canvas.DrawPicture(card, {0, 0, 200, 100}); });
    EXPECT_EQ(At(150, 50), RED);
    // The picture is made once. To follow the palette it must look its paint up when it is drawn,
    // not when it is made.
    for (const char* palette : {"NIGHT", "NORMAL"}) {
        Palette::Select(palette);
        renderer.Render();
        EXPECT_EQ(At(50, 50), Paint("card").color()) << palette;
    }
}

TEST_F(RendererTest, AStrokedPictureLiesWhereItsPathDoes) {
    const Path line = Path::Polyline(std::vector<Vec2>{{100, 100}, {300, 100}, {300, 200}});
    const Picture::Ref solid = Picture::Stroked(line, RED, 20, true, 0);
    const Picture::Ref dashed = Picture::Stroked(line, RED, 20, false, 30);
    Show([&](Canvas& canvas) {
        // The picture is taken to have a margin of 20, the line's width, on each side. Drawn into
        // the bounds grown by the same amount, it keeps its scale and the line lies where the path
        // does.
        canvas.DrawPicture(solid, line.Bounds().Grown(20));
        canvas.Transform(Affine::Translation({0, 300}));
        canvas.DrawPicture(dashed, line.Bounds().Grown(20));
    });
    EXPECT_EQ(At(200, 100), RED);
    // The line reaches 10 to each side of its path. This point is 8 before its start, within a
    // round cap, while (200, 115) is 15 below it, and (305, 95) is about 7 from the corner.
    EXPECT_EQ(At(92, 100), RED) << "a round cap";
    EXPECT_EQ(At(200, 115), Ground());
    EXPECT_EQ(At(305, 95), RED) << "a round join";
    // The second picture is 300 lower. Its first dash runs from x = 100 to 130 and the gap from
    // 130 to 160, so 115 is red and 145 is not. 95 lies before the start, where a butt cap adds
    // nothing.
    EXPECT_EQ(At(115, 400), RED);
    EXPECT_EQ(At(145, 400), Ground()) << "a gap";
    EXPECT_EQ(At(95, 400), Ground()) << "a butt cap";
}

// A part of a sheet of art, turned every way: an arrow in the lower right of a sheet 192 x 96, beside a faded
// circle, which is drawn on a sheet of its own.
TEST_F(RendererTest, APartOfASheetCanBeTurnedAnyWay) {
    const Picture::Ref sheet = *Picture::FromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 192 96"><circle cx="72" cy="72" r="22" opacity="0.3"/>)"
        R"(<path d="m108 58 5 14-5 14 27-14z" )"
        R"(fill="red" stroke="red" stroke-width="6" stroke-linejoin="round"/></svg>)");
    // The part is 96 to 144 across and 48 to 96 down, with its centre at (120, 72). The circle
    // ends at 72 + 22 = 94 and stays out.
    const Picture::Ref arrow = Picture::Crop(sheet, {96, 48, 48, 48});
    for (float degrees = -180; degrees < 180; degrees += 30) {
        const Picture::Ref turned = Picture::Turned(arrow, degrees);
        // The size of a turned picture depends on the angle. A box of four times that size keeps
        // the scale at 4 for every angle.
        const Rect box = Rect::At({100, 100}, turned->size() * 4.0f);
        Show([&](Canvas& canvas) { canvas.DrawPicture(turned, box); });
        // The arrow's point is at (135, 72) on the sheet. The place looked at is 12 right of the
        // part's centre, so 48 after scaling, turned along with the picture.
        const Vec2 tip = box.center() + Rotate({12 * 4, 0}, degrees);
        EXPECT_EQ(At(tip.x, tip.y), RED) << degrees;
        EXPECT_EQ(At(box.x + 2, box.y + 2), Ground()) << degrees;
    }
}

TEST_F(RendererTest, BrokenDrawingDoesNotSpoilTheRestOfTheFrame) {
    const LogCapture log;
    sketch.draw = [](Canvas& canvas) {
        // A scale of zero cannot be inverted, and the others are not finite or lie far outside any
        // useful size. None of them may stop the drawing.
        for (const float scale : {0.0f, NAN, INFINITY, 1e-5f, 1e9f}) {
            const CanvasScope scope(canvas);
            canvas.Transform(Affine::Scaling(Vec2(scale)));
            canvas.Fill(Path::Circle({0, 0}, 9), RED);
            canvas.DrawText(TextLayout::Make("?", {}), {0, 0}, RED);
            canvas.DrawPicture(nullptr, WHOLE_SCREEN);
        }
        canvas.BeginMasked();
        // Thrown between BeginMasked and EndMasked, so the renderer has to close the open mask
        // itself before the next sketch can reach the screen.
        throw std::runtime_error("half way");
    };
    const Sketch above([](Canvas& canvas) { canvas.Fill(Path::Circle({300, 300}, 9), BLUE); });
    renderer.Render();
    EXPECT_EQ(At(300, 300), BLUE);
    EXPECT_THAT(log.errors, ElementsAre("half way"));
}

TEST_F(RendererTest, ADownloadedJpegIsReadUnlessItIsCutOffOrHuge) {
    // The path is relative, so the tests have to run with the project's root as their working
    // directory.
    std::string jpeg = *ReadFile("tests/engine/fixtures/red.jpg");
    const auto picture = Picture::FromBytes(jpeg);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ((*picture)->size(), Vec2(16, 8));

    EXPECT_FALSE(Picture::FromBytes(jpeg.substr(0, 100)));
    // The marker takes 2 bytes, the length 2 and the precision 1; the height and the width follow,
    // 2 bytes each. Overwritten with 0x7F7F, both become 32639.
    constexpr size_t SIZE_IN_FRAME_HEADER = 5;
    jpeg.replace(jpeg.find("\xFF\xC0") + SIZE_IN_FRAME_HEADER, 4, "\x7F\x7F\x7F\x7F");
    EXPECT_FALSE(Picture::FromBytes(jpeg));
}

TEST_F(RendererTest, ACaptureReadsBackAsAPictureAndBadArtIsRefused) {
    const TempFolder folder;
    Show([](Canvas& canvas) { canvas.FillRect({0, 0, 320, 1136}, RED); });
    ASSERT_TRUE(CaptureScreen(folder.path() / "shot.png"));
    const std::string png = *ReadFile(folder.path() / "shot.png");
    // The capture is squeezed into a box from x = 100 to 200, so its red left half covers 100 to
    // 150.
    Show([&](Canvas& canvas) { canvas.DrawPicture(*Picture::FromBytes(png), {100, 0, 100, 100}); });
    EXPECT_EQ(At(120, 50), RED);

    // Each kind of bad art must give its own reason: no bytes, a file cut short, an unfinished
    // tag, a drawing without a size, and a colour name that is not in the palette, with the line
    // it stands on.
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {png.substr(0, 100), "damaged"},
        {"<svg", "XML"},
        {"<svg xmlns='http://www.w3.org/2000/svg'/>", "size"},
        {"<svg>\n<g fill='var(--mauve)'/></svg>", "line 2: unknown colour \"mauve\""}};
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT(Picture::FromBytes(bytes).error(), HasSubstr(reason));

    const LogCapture log;
    // The first answer is null, so || goes on to ask a second time. The single error below shows
    // that the failure is remembered and not logged again.
    EXPECT_FALSE(Picture::Named("Art/missing") || Picture::Named("Art/missing"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Art/missing")));
}

} // namespace
} // namespace mirvel
