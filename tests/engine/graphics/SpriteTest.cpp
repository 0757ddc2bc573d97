/*
 * Checks how sprites are loaded from SVG symbols, PNG bytes and emoji, using small assets that
 * each test adds for itself. A path such as "test/set#plain" picks one symbol of a file. Tests
 * then look at the sprite's geometry, at the region it takes in the atlas at a given scale, or at
 * single pixels of what it paints. Faulty art must also leave an error, which the tests collect
 * after the load or the painting.
 */
#include "engine/graphics/Sprite.h"
#include "engine/base/Folders.h"
#include "engine/graphics/ContactSheet.h"
#include "engine/graphics/SpriteImage.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

using SpriteTest = EngineTest;

TEST_F(SpriteTest, SymbolsTakeSettingsFromWhatTheyExtend)
{
    AddAsset("test/set.svg", R"(<svg viewBox="0 0 40 20" data-ppu="20">
        <symbol id="plain"><rect width="9" height="9"/></symbol>
        <symbol id="panel" viewBox="0 0 60 60" data-border="8 12" data-pivot="0.5 0"/>
        <symbol id="variant" href="#panel"/>
        <symbol id="glow" viewBox="0 0 16 16" data-detail="2"/></svg>)");

    // The symbol has no viewBox, so the file's 40 x 20 at 20 pixels per unit gives 2 x 1 units
    // around a centred pivot.
    EXPECT_EQ(Assets::Load<Sprite>("test/set#plain")->Bounds(), (Rect{-1, -0.5f, 2, 1}));
    // The path is written in another case than the asset and its symbol, and must still find them.
    // The variant sets nothing itself: 60 / 20 gives 3 units, and the pivot "0.5 0" puts its
    // origin at the middle of the bottom edge.
    const auto variant = Assets::Load<Sprite>("Test/Set#Variant");
    EXPECT_EQ(variant->Bounds(), (Rect{-1.5f, 0, 3, 3}));
    EXPECT_EQ(variant->border, (SpriteBorder{8, 12, 8, 12}));
    EXPECT_FALSE(Assets::Load<Sprite>("test/set#missing"));
    EXPECT_THAT(AllSpritePaths("test/"),
                ElementsAre("test/set#plain", "test/set#panel", "test/set#variant", "test/set#glow"));

    // Soft art is painted no larger than its detail allows, however large it shows.
    const AtlasRegion glow = Assets::Load<Sprite>("test/set#glow")->Image().Region(8, {});
    // A side of 16 with a detail of 2 stops at 32 pixels, where scale 8 would give 128. The span
    // can be negative along an axis, hence the absolute value.
    EXPECT_EQ(glm::abs(glow.span) * Vec2(glow.page.lock()->Size()), Vec2(32));
    const AtlasRegion plain = Assets::Load<Sprite>("test/set#plain")->Image().Region(8, {});
    // Without a detail limit the full scale applies: 40 * 8 = 320.
    EXPECT_EQ(plain.span.x * static_cast<float>(plain.page.lock()->Size().x), 320);

    const auto sheets = SaveContactSheets(AllSpritePaths("test/"), DataFolder());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_GT(std::filesystem::file_size(sheets[0]), 0u);
}

TEST_F(SpriteTest, OneDrawingServesManyColours)
{
    AddAsset("test/parts.svg", R"(<svg><defs><rect id="box" width="10" height="10" fill="$c"/></defs></svg>)");
    AddAsset("test/set.svg", R"svg(<svg viewBox="0 0 10 10">
        <linearGradient id="flat"><stop stop-color="$c"/><stop offset="1" stop-color="$c"/></linearGradient>
        <clipPath id="left"><rect width="4" height="10"/></clipPath>
        <symbol id="red" data-c="#f00"><use href="test/parts#box"/></symbol>
        <symbol id="blue" href="#red" data-c="#00f"/>
        <symbol id="swapped" href="#red" data-recolor="#f00=#00f"/>
        <symbol id="shaded" href="#red"><rect width="10" height="10" fill="$c+100-100"/></symbol>
        <symbol id="faint" href="#red" data-c="#00f/20"/>
        <symbol id="gradient" data-c="#00f"><rect width="10" height="10" fill="url(#flat)"/></symbol>
        <symbol id="clipped" href="#red"><use href="#blue" clip-path="url(#left)"/></symbol></svg>)svg");

    // The pixel at (5, 5) decides each case. "faint" is blue at 20 percent, an alpha of 0.2 * 255
    // = 51; "clipped" stays red there because its blue box is cut off at x = 4.
    const std::pair<std::string, Pixel> cases[] = {
        {"red", Red},       {"blue", Blue},  {"swapped", Blue}, {"shaded", {0, 0, 0, 255}}, {"faint", {0, 0, 255, 51}},
        {"gradient", Blue}, {"clipped", Red}};
    for (const auto& [name, expected] : cases) {
        const Pixel pixel = Assets::Load<Sprite>("test/set#" + name)->Paint().At(5, 5);
        // The distance spans all four channels, so a wrong alpha fails as a wrong colour does,
        // while small rounding passes.
        const Vec4 difference =
            Vec4(pixel.r, pixel.g, pixel.b, pixel.a) - Vec4(expected.r, expected.g, expected.b, expected.a);
        EXPECT_LT(glm::length(difference), 6) << name;
    }
    // Left of the clip's edge the blue box does cover the red one.
    EXPECT_EQ(Assets::Load<Sprite>("test/set#clipped")->Paint().At(1, 5), Blue);
}

TEST_F(SpriteTest, FaultyArtIsAnErrorThatNamesTheFile)
{
    // Each body breaks in its own way: an unclosed tag, a missing target, a group that uses
    // itself, an unset variable, two malformed or unknown colours, an unsupported element and a
    // gradient of a single colour.
    const char* bodies[] = {"<rect",
                            R"(<use href="#nothing"/>)",
                            R"(<g id="a"><use href="#a"/></g>)",
                            R"(<rect fill="$unset"/>)",
                            R"(<rect fill="#12"/>)",
                            R"(<rect fill="gold"/>)",
                            "<text>Hi</text>",
                            R"svg(<rect fill="linear(#fff)"/>)svg"};
    int number = 0;
    for (const char* body : bodies) {
        const std::string path = fmt::format("test/bad{}", ++number);
        AddAsset(path + ".svg", fmt::format(R"(<svg viewBox="0 0 9 9">{}</svg>)", body));
        EXPECT_FALSE(Assets::Load<Sprite>(path)) << body;
        // Exactly one error may be left per body, so a fault reported twice fails too.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path + ".svg"))) << body;
    }

    // Forty bytes keep the PNG's signature and header, 8 + 25 bytes, but not its pixels. Such a
    // sprite still loads, and paints as transparent.
    AddAsset("test/cut.png", Picture(8, 8, Red).EncodePng().substr(0, 40));
    EXPECT_EQ(Assets::Load<Sprite>("test/cut")->Paint().At(0, 0).a, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test/cut.png")));
}

TEST_F(SpriteTest, BytesBecomeSpritesOnlyIfTheyArePictures)
{
    Picture picture(3, 2, Red);
    // One odd corner shows up a picture that is mirrored or turned upside down.
    picture.At(2, 0) = Blue;
    const auto sprite = Sprite::FromBytes(picture.EncodePng());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Vec2(3, 2));
    EXPECT_EQ(sprite->Paint().At(2, 0), Blue);
    for (const char* bytes : {"", "<html>404</html>", "\xff\xd8\xff"})
        EXPECT_FALSE(Sprite::FromBytes(bytes));

    using namespace std::string_view_literals;
    // A JPEG frame header stores the height before the width: 0x0020 is 32 and 0x0100 is 256. The
    // literal must be a string view, as a plain C string would end at the first zero byte.
    EXPECT_EQ(Picture::Measure("\xff\xd8\xff\xe0\0\4xx\xff\xc0\0\x11\x08\0\x20\1\0"sv), glm::ivec2(256, 32));
}

TEST_F(SpriteTest, EmojiAreColouredSprites)
{
    const Pixel middle = Assets::Load<Sprite>("emoji#🍊")->Paint().At(64, 70);
    // Grey art has equal channels, so a wide gap between red and blue proves that colour survived.
    EXPECT_GT(middle.r, middle.b + 100);
    EXPECT_FALSE(Assets::Load<Sprite>("emoji#orange"));
}

} // namespace
} // namespace engine
