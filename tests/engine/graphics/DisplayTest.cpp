/*
 * Draws small scenes into pictures and compares their pixels with expected colours. Art turns rows
 * of letters into a sprite, Show puts it over the whole screen, and Cells turns the captured
 * picture back into letters, so a test reads as a picture in and a picture out. The fixture's
 * camera and 80 x 80 screen make one world unit 20 pixels, which is what Cells samples by. Other
 * tests check draw calls, painting, memory and the camera's conversions.
 */
#include "engine/graphics/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <malloc.h>

namespace engine {
namespace {

/// A sprite of one unit from rows of colour letters; '.' is clear.
Asset<Sprite> Art(const std::vector<std::string>& rows)
{
    // The rows are captured by copy, because the painter runs later, when the sprite is first
    // drawn.
    return Sprite::FromPainter(Vec2(100), [rows](int width, int height) {
        Picture picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Scales the pixel to a letter: with two rows and a height of 100, y from 0 to 49
                // takes row 0 and the rest row 1. The rows must be as long as the first.
                const char letter = rows[y * rows.size() / height][x * rows[0].size() / width];
                picture.At(x, y) = Pixel::From(Color(letter == 'r', letter == 'g', letter == 'b', letter != '.'));
            }
        }
        return picture;
    });
}

/// Shows the world from -2 to 2 on a black screen.
class DisplayTest : public EngineTest {
protected:
    DisplayTest()
    {
        Screen::SetSize(80, 80);
        // Half the height in units, so the 80 pixels show 4 units.
        camera->orthographicSize = 2;
    }

    static Ref<SpriteRenderer> Show(const std::vector<std::string>& rows, Vec2 size = Vec2(4))
    {
        const auto renderer = Make<SpriteRenderer>();
        renderer->sprite = Art(rows);
        renderer->size = size;
        return renderer;
    }

    /// The colour in the middle of each of the 4 x 4 cells, from the top-left; '-' is a grey.
    static std::string Cells(const Picture& picture = Display::Capture())
    {
        std::string cells;
        for (int cell = 0; cell < 16; ++cell) {
            // The sample points are fixed for an 80 x 80 picture; others must be resized first.
            // Cell 6, for instance, is read at (50, 30).
            const Pixel pixel = picture.At(cell % 4 * 20 + 10, cell / 4 * 20 + 10);
            // Red counts 1, green 2 and blue 4, and the sum picks the letter: red with green is 3,
            // 'y'. A channel of 50 or less counts as dark, so dim colours read as '.'.
            const int channels = (pixel.r > 50) + (pixel.g > 50) * 2 + (pixel.b > 50) * 4;
            cells += (cell > 0 && cell % 4 == 0 ? " " : "") + std::string(1, ".rgybmc-"[channels]);
        }
        return cells;
    }

    // Made before the constructor's body runs, which already uses it.
    Ref<Camera> camera = Make<Camera>();
};

TEST_F(DisplayTest, SpritesAreUprightAndCanBeFlippedGreyedTiledAndSliced)
{
    const auto renderer = Show({"rg", "b."});
    EXPECT_EQ(Cells(), "rrgg rrgg bb.. bb..");
    renderer->flipX = true;
    renderer->grey = true;
    // Blue turns into a grey too dark for Cells, so the lower half reads as empty.
    EXPECT_EQ(Cells(), "---- ---- .... ....");
    renderer->grey = false;
    EXPECT_EQ(Cells(), "ggrr ggrr ..bb ..bb");
    renderer->flipX = false;
    // The 100 pixels of the art now cover 2 units, so two tiles fit each way.
    renderer->sprite->pixelsPerUnit = 50;
    renderer->tiled = true;
    EXPECT_EQ(Cells(), "rgrg b.b. rgrg b.b.");

    renderer->tiled = false;
    renderer->sprite = Art({"rggr", "gbbg", "gbbg", "rggr"});
    renderer->sprite->border = {25, 25, 25, 25};
    // The border of 25 pixels becomes one unit, so the corners keep that size while the middle
    // stretches. The sprite reaches from -6 to 2 in height, which leaves its lower corners below
    // the screen.
    renderer->sprite->pixelsPerUnit = 25;
    renderer->size = {3, 8};
    renderer->Owner()->SetLocalPosition({-0.5f, -2, 0});
    EXPECT_EQ(Cells(), "rgr. gbg. gbg. gbg.");
}

TEST_F(DisplayTest, OrderIsLayerThenOrderThenDistanceThenAge)
{
    const auto red = Show({"r"});
    const auto green = Show({"g"});
    EXPECT_EQ(Cells()[0], 'g');
    // Moves green away from the camera, behind red.
    green->SetWorldPosition({0, 0, 1});
    EXPECT_EQ(Cells()[0], 'r');
    green->SetSortingOrder(1);
    EXPECT_EQ(Cells()[0], 'g');
    red->SetSorting("Particles", -99);
    EXPECT_EQ(Cells()[0], 'r');
    red->blend = Blend::Additive;
    // Red is added to the green beneath it, which gives yellow.
    EXPECT_EQ(Cells()[0], 'y');
    // This is the owner's layer, which the camera's mask filters, not the sorting layer set above.
    red->Owner()->SetLayer(3);
    camera->layerMask = ~(1 << 3);
    EXPECT_EQ(Cells()[0], 'g');
    DestroyImmediately(green->Owner());
    EXPECT_EQ(Cells()[0], '.');
}

TEST_F(DisplayTest, MaterialValuesChangeWhatShows)
{
    struct Case {
        std::map<std::string, float> values;
        std::string cells;
    };
    // The sprite does not wrap in the same way on both axes: an XOffset of 7.25 acts like 0.25 and
    // brings the left edge round to the right, while a YOffset of -0.25 leaves the top row empty.
    const Case cases[] = {
        {{{"_Filled", 0.25f}}, ".... .... .... bbrr"},
        {{{"_Progress", 0.25f}, {"_Flip", -1}}, "rrgg .... .... ...."},
        {{{"_XOffset", 7.25f}}, "rggr rggr brrb brrb"},
        {{{"_YOffset", -0.25f}}, ".... rrgg rrgg bbrr"},
        {{{"_Lighter", 0.1f}}, ".... .... .... ...."},
        {{{"_ShineLocation", 0.5f}, {"_ShineWidth", 0.1f}, {"_Power", 1}}, "rr-g rr-g b-rr b-rr"},
        {{{"_CircleCenterX", 10}, {"_CircleCenterY", 10}, {"_CircleRadius", 24}}, "rrgg rrgg .brr ..rr"},
        {{{"_MaskSizeX", 2}, {"_MaskCenterY", 0.5f}}, "rrgg r..g bbrr bbrr"},
    };
    const auto renderer = Show({"rg", "br"});
    const auto shared = std::make_shared<Material>();
    for (const auto& [values, cells] : cases) {
        // Going back to the shared material drops the values of the case before. This also proves
        // that OwnMaterial changes a copy: otherwise the values would pile up in the shared one.
        renderer->SetMaterial(shared);
        for (const auto& [name, value] : values)
            renderer->OwnMaterial().SetFloat(name, value);
        EXPECT_EQ(Cells(), cells) << values.begin()->first;
    }
}

TEST_F(DisplayTest, SpriteMasksShowOrHide)
{
    const auto renderer = Show({"r"});
    renderer->masking = MaskSide::Inside;
    // Without a mask there is no inside, so nothing shows.
    EXPECT_EQ(Cells(), ".... .... .... ....");
    const auto mask = Make<SpriteMask>();
    mask->sprite = Art({"g.", ".g"});
    // The mask covers the middle four cells, and its clear quarters do not count as inside.
    mask->Owner()->SetLocalScale(Vec3(2));
    EXPECT_EQ(Cells(), ".... .r.. ..r. ....");
    renderer->masking = MaskSide::Outside;
    EXPECT_EQ(Cells(), "rrrr r.rr rr.r rrrr");
    // The renderer is not under the mask's owner, so the mask no longer concerns it.
    mask->scope = mask->Owner();
    EXPECT_EQ(Cells(), "rrrr rrrr rrrr rrrr");
}

TEST_F(DisplayTest, ClipsAndMasksNest)
{
    const Rect all{0, 0, 80, 80};
    Mesh shape;
    shape.AddQuad(all);
    DrawList list(all.Size());
    // Heights count upwards here: the clip cuts off the bottom row.
    list.PushClip({0, 20, 80, 60}, Mat4(1));
    list.PushMask(shape, Mat4(1), Art({"ggg."}).get());
    list.Add(all, Mat4(1), {.tint = {0, 0, 1}});
    // The sprite's opaque upper half is kept out, so red lands on the lower half, still within the
    // outer mask and the clip.
    list.PushMask(shape, Mat4(1), Art({"g", "."}).get(), MaskSide::Outside);
    list.Add(all, Mat4(1), {.tint = {1, 0, 0}});
    list.PopMask();
    list.PopMask();
    list.PopClip();
    // Lies in the corner that both the clip and the first mask had cut off, so it shows only if
    // the pops undid them.
    list.Add(Rect{60, 0, 20, 20}, Mat4(1), {.tint = {0, 1, 0}});
    EXPECT_EQ(Cells(Display::Capture(list)), "bbb. bbb. rrr. ...g");
}

TEST_F(DisplayTest, MeshesUseTwoSpritesAndLinesFollowTheirPoints)
{
    const auto board = Make<MeshRenderer>();
    board->mesh = std::make_shared<Mesh>();
    board->mesh->AddQuad({-2, 1, 4, 1}, {0, 0, 2, 1});
    board->mesh->AddQuad({-2, 0, 1, 1});
    // One entry per vertex, four for each quad: the first quad gets (-1, 0) and shows the first
    // sprite alone, the second samples the middle of the blue one.
    board->mesh->secondUv = std::vector(4, Vec2(-1, 0));
    board->mesh->secondUv.resize(8, Vec2(0.5f));
    Material& material = board->OwnMaterial();
    material.sprite = Art({"rg"});
    material.secondSprite = Art({"b"});
    material.repeat = true;

    const auto line = Make<LineRenderer>();
    // The point given twice makes a stretch without length or direction, which must not break the
    // line.
    line->points = {{-2, -1.5f, 0}, {0.5f, -1.5f, 0}, {0.5f, -1.5f, 0}, {0.5f, 0, 0}};
    line->width = 0.5f;
    EXPECT_EQ(Cells(), "rgrg b... ..-. ---.");
}

TEST_F(DisplayTest, AFullBoardIsOneDrawCallAndArtIsPaintedOnlyWhenSeen)
{
    Screen::SetSize(540, 960);
    // Shows 36 units by 20.25, just wide enough for the board of 20 x 20.
    camera->orthographicSize = 18;
    int paintings = 0;
    std::vector<Asset<Sprite>> sprites(40);
    for (auto& sprite : sprites) {
        sprite = Sprite::FromPainter(Vec2(100), [&](int width, int height) {
            ++paintings;
            return Picture(width, height, {200, 90, 40, 200});
        });
    }
    for (int i = 0; i < 400; ++i) {
        const auto renderer = Make<SpriteRenderer>();
        renderer->sprite = sprites[i % sprites.size()];
        renderer->SetWorldPosition({i % 20 - 9.5f, i / 20 - 9.5f, 0});
    }
    const auto offScreen = Make<SpriteRenderer>();
    // Would raise the count too if it were painted, so the final 40 also covers this sprite.
    offScreen->sprite = Sprite::FromPainter(Vec2(100), [&](int, int) { return Picture(++paintings, 1); });
    offScreen->SetWorldPosition({99, 0, 0});
    EXPECT_EQ(paintings, 0);

    Display::Capture();
    EXPECT_EQ(Display::DrawCalls(), 1);
    // The changed zoom draws the sprites a little smaller, which must not have them painted again.
    camera->orthographicSize = 19;
    Display::Compose();
    EXPECT_EQ(paintings, 40);
}

TEST_F(DisplayTest, NormalAndAdditiveArtOfOnePageShareACallAndBlendInOrder)
{
    // Half a red square is lit by a half-strong green glow and then covered by a half-clear blue one; the
    // order of the layers decides every pixel.
    Show({"rr.."});
    const auto glow = Show({"gggg"});
    glow->blend = Blend::Additive;
    glow->SetAlpha(0.5f);
    glow->SetSortingOrder(1);
    const auto cover = Show({"bbbb", "...."});
    cover->SetAlpha(0.5f);
    cover->SetSortingOrder(2);

    const Picture picture = Display::Capture();
    EXPECT_EQ(Display::DrawCalls(), 1) << "the camera's background and the three lie on one page";
    const auto near = [](Pixel pixel, Pixel expected) {
        return std::abs(pixel.r - expected.r) <= 2 && std::abs(pixel.g - expected.g) <= 2 &&
               std::abs(pixel.b - expected.b) <= 2;
    };
    // Red plus half green is (255, 128, 0), and half blue over that is (128, 64, 128). With the
    // glow drawn last, green would be 128 instead of 64.
    EXPECT_PRED2(near, picture.At(10, 10), (Pixel{128, 64, 128, 255})) << "red, glow, blue";
    EXPECT_PRED2(near, picture.At(70, 10), (Pixel{0, 64, 128, 255})) << "glow, blue";
    EXPECT_PRED2(near, picture.At(10, 70), (Pixel{255, 128, 0, 255})) << "red, glow";
    EXPECT_PRED2(near, picture.At(70, 70), (Pixel{0, 128, 0, 255})) << "glow alone";
}

TEST_F(DisplayTest, ArtComesBackAfterTheAtlasGaveItsPageUp)
{
    const auto renderer = Show({"r"});
    Cells();
    // Red must go unused while the large pictures are drawn, or its page would stay needed.
    renderer->SetEnabled(false);
    for (int backdrop = 0; backdrop < 9; ++backdrop) {
        DrawList list(Vec2(2000));
        list.Add(Rect{0, 0, 2000, 2000}, Mat4(1),
                 {.sprite = Sprite::FromPicture(Picture(2000, 2000, {0, 0, 255, 255})).get()});
        Display::Compose();
    }
    renderer->SetEnabled(true);
    EXPECT_EQ(Cells(), "rrrr rrrr rrrr rrrr");
}

TEST_F(DisplayTest, TranslucentTrianglesThatMeetCoverEachPixelOnce)
{
    // Each quad's diagonal and the edge between the two run through the centres of pixels, which one triangle takes.
    DrawList list(Vec2(80));
    // The edge at 40.5 is the centre of pixel column 40.
    list.Add(Rect{0, 0, 40.5f, 80}, Mat4(1), {.tint = {1, 1, 1, 0.5f}});
    list.Add(Rect{40.5f, 0, 39.5f, 80}, Mat4(1), {.tint = {1, 1, 1, 0.5f}});
    list.Add(Rect{0, 0, 80, 80}, Mat4(1), {.tint = {0, 1, 0, 0.5f}});
    const Picture picture = Display::Capture(list);
    // White at half strength gives 128, and green over it leaves red at 64. A pixel missed by the
    // white would have red 0, one covered twice 96. This first pixel is checked by value, the
    // others against it.
    ASSERT_NEAR(picture.At(0, 0).r, 64, 2);
    ASSERT_NEAR(picture.At(0, 0).g, 191, 2);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            ASSERT_EQ(picture.At(x, y), picture.At(0, 0)) << x << ", " << y;
    }
}

TEST_F(DisplayTest, TranslucentTrianglesThatMeetOffTheirGridCoverEachPixelOnce)
{
    // A quad over the whole picture whose diagonal runs through the centres of pixels, turned by quarters about the
    // middle, so that its corners lie a hair off where they would be: each pixel on the diagonal is still taken by
    // exactly one of its triangles.
    for (const float degrees : {90.f, 180.f, 270.f, -90.f}) {
        DrawList list(Vec2(80));
        // The matrices act from the last to the first: the middle moves to the origin, the quad
        // turns, then it moves back.
        Mat4 turned = glm::translate(Mat4(1), Vec3(40, 40, 0));
        turned = glm::rotate(turned, glm::radians(degrees), Vec3(0, 0, 1));
        turned = glm::translate(turned, Vec3(-40, -40, 0));
        list.Add(Rect{-20.5f, -20.5f, 121, 121}, turned, {.tint = {1, 1, 1, 0.5f}});
        const Picture picture = Display::Capture(list);
        int wrong = 0;
        // A pixel covered once is 128; one left out is 0 and one covered twice about 191.
        for (const Pixel pixel : picture.Pixels())
            wrong += std::abs(pixel.r - 128) > 1;
        EXPECT_EQ(wrong, 0) << degrees << " degrees: pixels left out or covered twice";
    }
}

/// What the process has allocated and not freed, in megabytes.
double AllocatedMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped separately and counted in hblkhd, so uordblks alone would miss the
    // pictures.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

TEST_F(DisplayTest, APictureWithoutAWindowKeepsNothingOnceTaken)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator keeps what is freed for a while";
#endif
#endif
    // Art on a page of its own and a picture as large: 16 MB each, which a graphics device would keep as textures.
    Screen::SetSize(2000, 2000);
    Show({"rg", "bb"});
    // Composing once first keeps what the first frame sets up out of the measured difference.
    Display::Compose();
    const double before = AllocatedMegabytes();
    for (int picture = 0; picture < 2; ++picture)
        EXPECT_EQ(Cells(Display::Capture().Resized(80, 80)), "rrgg rrgg bbbb bbbb");
    // The captured pictures are temporaries and already freed here. Keeping even one of 16 MB
    // would exceed the limit.
    EXPECT_LT(AllocatedMegabytes() - before, 2);
}

TEST_F(DisplayTest, ATurnedCameraConvertsPointsBothWays)
{
    Screen::SetSize(100, 200);
    camera->SetWorldPosition({1, 0, -10});
    // Half the height is 2 units and half the width 1, so the point, 1 right of and 2 above the
    // camera, falls on the top right corner. The third value is the distance from the camera.
    EXPECT_EQ(camera->WorldToScreenPoint({2, 2, 0}), Vec3(100, 200, 10));
    camera->Owner()->SetLocalEuler({30, 45, 0});
    const Vec3 point(3, -1, 2);
    // The way back needs that distance to find the point's depth; the turn leaves a small rounding
    // error.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point), 1e-4f);
}

} // namespace
} // namespace engine
