#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Rasterizer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
namespace {
int heapTrims = 0;
} // namespace

/// Counts the game's calls to give the allocator's free memory back, and passes them on.
extern "C" int malloc_trim(size_t pad)
{
    ++heapTrims;
    static const auto next = reinterpret_cast<int (*)(size_t)>(dlsym(RTLD_NEXT, "malloc_trim"));
    return next ? next(pad) : 0;
}
#endif

namespace engine {
namespace {

/// Art whose every pixel differs from its neighbours in colour and alpha, so that any shift in sampling shows.
Asset<Sprite> Gradient(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 255 / std::max(width - 1, 1)),
                                static_cast<std::uint8_t>(y * 255 / std::max(height - 1, 1)),
                                static_cast<std::uint8_t>((x + y) % 2 * 200 + 30),
                                static_cast<std::uint8_t>(x == 0 || y == 0 ? 0 : 90 + (x * 37 + y * 11) % 166)};
    }
    return Sprite::FromPicture(std::move(picture));
}

/// The pixels of two pictures that differ by more than rounding, and the first of them.
std::string Differences(const Picture& drawn, const Picture& expected)
{
    if (drawn.Width() != expected.Width() || drawn.Height() != expected.Height())
        return fmt::format("{} x {} against {} x {}", drawn.Width(), drawn.Height(), expected.Width(),
                           expected.Height());
    // Three additive layers of rounding apart, at most.
    constexpr int Rounding = 3;
    int count = 0;
    std::string first;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const Pixel a = drawn.At(x, y);
            const Pixel b = expected.At(x, y);
            const int most =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            if (most > Rounding && count++ == 0)
                first = fmt::format(" from ({}, {}): {} {} {} {} against {} {} {} {}", x, y, a.r, a.g, a.b, a.a, b.r,
                                    b.g, b.b, b.a);
        }
    }
    return count == 0 ? "" : fmt::format("{} pixels{}", count, first);
}

/// Draws through the graphics device of a window on a driver that shows nothing, and on the processor: a picture
/// taken without a window must look as one taken with it.
class WindowDrawingTest : public EngineTest {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    static std::optional<std::string> OpenWindow()
    {
        try {
            Display::OpenWindow("", 64, 64);
        } catch (const std::exception& error) {
            return error.what();
        }
        // The graphics driver keeps what it allocates in libraries that it loads, and unloads them as the window
        // closes, so that the leak check at the end would blame the game for what they held: they stay loaded.
        // The names are taken first and the libraries pinned after the walk, which holds the loader's lock.
        std::vector<std::string> loaded;
        dl_iterate_phdr(
            [](dl_phdr_info* library, size_t, void* names) {
                if (library->dlpi_name && *library->dlpi_name)
                    static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
                return 0;
            },
            &loaded);
        for (const std::string& name : loaded)
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return std::nullopt;
    }

    /// Once the device has art, the atlas no longer holds its pixels: every list is drawn on the processor first,
    /// then through the window that opens.
    void ExpectAlike(const std::vector<std::pair<std::string, DrawList>>& lists, Color background = Color::Black())
    {
        std::vector<Picture> drawn;
        for (const auto& [name, list] : lists)
            drawn.push_back(Rasterizer::Draw(list, background));
        if (const auto failure = OpenWindow())
            GTEST_SKIP() << "no graphics device: " << *failure;
        for (std::size_t index = 0; index < lists.size(); ++index)
            EXPECT_EQ(Differences(drawn[index], Display::Capture(lists[index].second, background)), "")
                << lists[index].first;
    }
};

TEST_F(WindowDrawingTest, ListsDrawAsTheDeviceDrawsThem)
{
    const Asset<Sprite> art = Gradient(7, 5);
    Mesh shape;
    shape.AddQuad({0, 0, 50, 40});
    Mat4 turned = glm::translate(Mat4(1), Vec3(20, 20, 0));
    turned = glm::rotate(turned, glm::radians(180.f), Vec3(0, 0, 1));
    turned = glm::translate(turned, Vec3(-20, -20, 0));

    struct Case {
        std::string name;
        Vec2 size;
        std::function<void(DrawList&)> add;
    };
    const Case cases[] = {
        {"art enlarged at odd places",
         {61, 47},
         [&](DrawList& list) { list.Add(Rect{5.3f, 7.7f, 37.4f, 23.1f}, Mat4(1), {.sprite = art.get()}); }},
        {"art reduced",
         {61, 47},
         [&](DrawList& list) { list.Add(Rect{5.3f, 7.7f, 4.4f, 3.1f}, Mat4(1), {.sprite = Gradient(40, 30).get()}); }},
        {"tints and an additive blend over a translucent background",
         {33, 29},
         [&](DrawList& list) {
             list.Add(Rect{0, 0, 33, 29}, Mat4(1), {.sprite = art.get(), .tint = {1, 0.5f, 0.25f, 0.6f}});
             list.Add(Rect{3, 2, 20, 20}, Mat4(1),
                      {.sprite = art.get(), .tint = {0.2f, 1, 1, 0.7f}, .blend = Blend::Additive});
         }},
        {"masks of both sides nested in a clip",
         {50, 40},
         [&](DrawList& list) {
             list.PushClip({4.5f, 3.5f, 40, 30}, Mat4(1));
             list.PushMask(shape, Mat4(1), art.get());
             list.Add(Rect{0, 0, 50, 40}, Mat4(1), {.tint = {0, 0, 1, 0.8f}});
             list.PushMask(shape, Mat4(1), Gradient(3, 9).get(), MaskSide::Outside);
             list.Add(Rect{0, 0, 50, 40}, Mat4(1), {.sprite = art.get(), .tint = {1, 0, 0}});
             list.PopMask();
             list.PopMask();
             list.PopClip();
             list.Add(Rect{30, 0, 20, 20}, Mat4(1), {.tint = {0, 1, 0, 0.5f}});
         }},
        {"edges through the centres of pixels, also a hair off them",
         {40, 40},
         [&](DrawList& list) {
             list.Add(Rect{0.5f, 0.5f, 10, 10}, Mat4(1), {.tint = {1, 0, 0, 0.5f}});
             list.Add(Rect{10.5f, 0.5f, 10, 10.5f}, Mat4(1), {.tint = {0, 1, 0, 0.5f}});
             list.Add(Rect{-10.5f, -10.5f, 61, 61}, turned, {.sprite = art.get(), .tint = {1, 1, 1, 0.5f}});
         }},
        {"nothing", {17, 13}, [](DrawList&) {}},
    };
    std::vector<std::pair<std::string, DrawList>> lists;
    for (const Case& drawing : cases) {
        DrawList list(drawing.size);
        drawing.add(list);
        lists.emplace_back(drawing.name, std::move(list));
    }
    ExpectAlike(lists, Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST_F(WindowDrawingTest, APageCostsTheDeviceOnlyTheBandsThatItsArtHasReached)
{
    // A band of 512 rows of the page's 4096 pixels of four bytes.
    constexpr std::size_t BandBytes = std::size_t{4096} * 512 * 4;
    const Asset<Sprite> small = Gradient(7, 5);
    DrawList little(Vec2(40, 30));
    little.Add(Rect{2, 3, 30, 20}, Mat4(1), {.sprite = small.get()});
    ASSERT_EQ(Atlas::Pages().size(), 1);
    ASSERT_EQ(Atlas::Pages().front()->Size(), glm::ivec2(4096));
    ExpectAlike({{"little art", std::move(little)}});
    EXPECT_EQ(Display::AtlasTextureBytes(), BandBytes) << "a page of little art holds one band";

    // Art taller than a band goes below the small art. In one run of triangles the two lie on different textures of
    // the page, and are drawn in their order, each over the other.
    Display::CloseWindow();
    const Asset<Sprite> tall = Gradient(600, 520);
    DrawList both(Vec2(620, 540));
    both.Add(Rect{0, 0, 30, 20}, Mat4(1), {.sprite = small.get()});
    both.Add(Rect{10, 10, 600, 520}, Mat4(1), {.sprite = tall.get()});
    both.Add(Rect{100, 80, 400, 300}, Mat4(1), {.sprite = small.get(), .tint = {1, 1, 1, 0.6f}});
    both.Add(Rect{200, 150, 60, 52}, Mat4(1), {.sprite = tall.get(), .tint = {1, 1, 1, 0.7f}});
    ExpectAlike({{"art in two bands", std::move(both)}});
    EXPECT_EQ(Display::AtlasTextureBytes(), 3 * BandBytes) << "and the two bands below it that a tall piece takes";
}

TEST_F(WindowDrawingTest, ScenesDrawAsTheDeviceDrawsThem)
{
    // An odd size, a turned sprite, an additive glow, grey and tiled art, and each kind of material effect.
    Screen::SetSize(91, 67);
    const auto camera = Make<Camera>();
    camera->orthographicSize = 2;
    camera->background = Color(0.1f, 0.2f, 0.3f, 1);
    const auto renderer = Make<SpriteRenderer>();
    renderer->size = Vec2(3.3f, 2.1f);
    renderer->Owner()->SetLocalEuler({0, 0, 17});
    const auto glow = Make<SpriteRenderer>();
    glow->blend = Blend::Additive;
    glow->SetSortingOrder(1);
    const auto grey = Make<SpriteRenderer>();
    grey->grey = true;
    grey->SetWorldPosition({1, 1, 0});
    grey->SetSortingOrder(2);
    const auto tiled = Make<SpriteRenderer>();
    tiled->tiled = true;
    tiled->size = Vec2(1.3f, 1.7f);
    tiled->SetWorldPosition({-1.2f, -1.1f, 0});
    tiled->SetSortingOrder(3);

    const std::vector<std::pair<std::string, float>> effects[] = {
        {},
        {{"_CircleCenterX", 30}, {"_CircleCenterY", 20}, {"_CircleRadius", 14}},
        {{"_MaskSizeX", 2}, {"_MaskCenterY", 0.5f}, {"_MaskOpacity", 0.6f}, {"_MaskAdditive", 0.3f}},
        {{"_ShineLocation", 0.5f}, {"_Lighter", 1.3f}, {"_Filled", 0.7f}},
    };
    renderer->sprite = grey->sprite = Gradient(7, 5);
    glow->sprite = Gradient(9, 9);
    tiled->sprite = Gradient(4, 4);
    tiled->sprite->pixelsPerUnit = 8;
    std::vector<std::pair<std::string, DrawList>> lists;
    for (const auto& values : effects) {
        renderer->SetMaterial(std::make_shared<Material>());
        for (const auto& [name, value] : values)
            renderer->OwnMaterial().SetFloat(name, value);
        if (values.empty())
            renderer->OwnMaterial().SetVector("_CircleShineParams", {0.5f, 0.5f, 0.3f, 0.7f});
        lists.emplace_back(values.empty() ? "a ring" : values.front().first, Display::Compose());
    }
    ExpectAlike(lists);
}

/// A camera that shows the world from -2 to 2 on a picture of 80 x 80, and a sprite over half of it.
struct Showing {
    Showing()
    {
        Screen::SetSize(80, 80);
        camera->orthographicSize = 2;
        first->sprite = Gradient(6, 9);
        first->size = Vec2(2, 4);
        first->SetWorldPosition({-1, 0, 0});
    }

    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Ref<SpriteRenderer> first = SceneObject::Create("First")->AddComponent<SpriteRenderer>();
};

TEST_F(WindowDrawingTest, ArtSentToTheDeviceIsHeldThereAloneAndDrawsAsBeforeWhileItsPageFills)
{
    if (const auto failure = OpenWindow())
        GTEST_SKIP() << "no graphics device: " << *failure;
    const Showing showing;
    const Picture before = Display::Capture();
    ASSERT_EQ(Atlas::Pages().size(), 1);
    const auto& page = *Atlas::Pages().front();

    // Shelves of other art down to the page's middle, and new art below them, drawn at the next picture.
    for (int piece = 0; piece < 12; ++piece)
        Atlas::Add(Picture(700, 700, {0, 90, 200, 255}));
    showing.first->SetEnabled(false);
    const auto second = Make<SpriteRenderer>();
    second->sprite = Gradient(5, 3);
    second->size = Vec2(2, 1.5f);
    second->SetWorldPosition({1, 0.5f, 0});
    const DrawList list = Display::Compose();
    const Picture drawn = Rasterizer::Draw(list, Color::Black());
    EXPECT_EQ(Differences(drawn, Display::Capture(list)), "") << "art sent to the device later";

    second->SetEnabled(false);
    showing.first->SetEnabled(true);
    EXPECT_TRUE(Display::Capture().Pixels().size() == before.Pixels().size() &&
                std::ranges::equal(Display::Capture().Pixels(), before.Pixels()))
        << "the art sent first is drawn as it was";
    for (const AtlasPage::Piece& piece : page.Pieces())
        EXPECT_TRUE(piece.picture.IsEmpty()) << "the atlas keeps no copy of what the device holds";
}

TEST_F(WindowDrawingTest, ArtThatOnlyTheDeviceHeldIsPlacedAnewOnceTheWindowCloses)
{
    if (const auto failure = OpenWindow())
        GTEST_SKIP() << "no graphics device: " << *failure;
    const Showing showing;
    const Picture inWindow = Display::Capture();
    Display::CloseWindow();
    EXPECT_EQ(Differences(Display::Capture(), inWindow), "");
}

#if defined(__GLIBC__)
TEST_F(WindowDrawingTest, TheHeapIsGivenBackAtMostEveryTwoSecondsHoweverMuchArtArrives)
{
    if (const auto failure = OpenWindow())
        GTEST_SKIP() << "no graphics device: " << *failure;
    const Showing showing;
    Frame::Step(true);
    // Each frame sends more than the megabytes after which the heap is trimmed.
    using Clock = std::chrono::steady_clock;
    heapTrims = 0;
    const Clock::time_point start = Clock::now();
    int frames = 0;
    while (Clock::now() - start < std::chrono::milliseconds(3000)) {
        Atlas::Add(Picture(1100, 1000, {0, 90, 200, 255}));
        Frame::Step(true);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_GE(frames, 4);
    EXPECT_GE(heapTrims, 1) << "the art let go of is given back";
    EXPECT_LE(heapTrims, static_cast<int>(seconds / 2) + 1) << "in " << seconds << " s of " << frames << " frames";
}
#endif

} // namespace
} // namespace engine
