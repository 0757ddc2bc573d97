/*
 * Checks how text is broken into lines, matched with font faces, shrunk, measured and revealed
 * letter by letter. Labels are made without a canvas and painted straight into a draw list, so
 * positions and colours can be compared point by point. Line breaking is tested below the
 * component, on TextLayout itself, and the font tests build fonts from files that are partly
 * unreadable to see what takes over.
 */
#include "engine/ui/Text.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/text/Typeface.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    static Ref<Text> Label(const std::string& text, Vec2 size)
    {
        const Ref<Text> label = Make<Text>();
        label->Rectangle().SetSize(size);
        label->SetFontSize(50);
        label->SetText(text);
        return label;
    }

    /// The corners of all triangles that it draws around the middle of a picture.
    static std::vector<DrawList::Point> Drawn(Ref<Text> label)
    {
        // Painted directly, with no canvas or frame involved, so the result depends on the label
        // alone.
        DrawList list(Vec2(1000));
        label->SetWorldPosition({500, 500, 0});
        label->Paint(list, {});
        std::vector<DrawList::Point> points;
        for (const DrawList::Command& command : list.Commands())
            points.insert(points.end(), command.points.begin(), command.points.end());
        return points;
    }
};

TEST_F(TextTest, BreaksLinesWhereAReaderExpectsIt)
{
    struct Case {
        const char* text;
        float width;
        std::vector<size_t> lineStarts;
    };
    // Starts count characters, not bytes. Spaces before a break stay on the old line, and an empty
    // line has a start of its own. A hyphen allows a break after it. The Chinese full stop may not
    // begin a line, so the character before it moves down too. A width too small for any letter
    // still takes one per line, and empty text has no lines.
    const Case cases[] = {
        {"one two three", 4.2f, {0, 8}},  {"one   \n\ntwo", 2, {0, 7, 8}}, {"well-known", 4, {0, 5}},
        {"你好世界。再见", 4.2f, {0, 3}}, {"mmm", 0.1f, {0, 1, 2}},        {"", 1, {}},
    };
    for (const Case& each : cases) {
        std::vector<size_t> starts;
        for (const auto& line : TextLayout(ParsePlainText(each.text), *Font::Default()).Break(each.width).lines)
            starts.push_back(line.begin);
        EXPECT_EQ(starts, each.lineStarts) << each.text;
    }
}

TEST_F(TextTest, TakesMissingCharactersFromLaterFaces)
{
    const Asset<Font> font = Font::Default();
    for (const char32_t code : {U'中', U'Ж', U'★'}) {
        // Index 0 is the glyph a font file keeps for characters it lacks.
        EXPECT_NE(font->GlyphOf(code).index, 0u);
        EXPECT_NE(font->GlyphOf(code).typeface, font->GlyphOf('A').typeface);
    }
    EXPECT_THAT([] { Typeface::Open("/no/such.ttf"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("such.ttf")));
}

TEST_F(TextTest, WritesWithTheFacesThatCanBeReadWhenAFontFileIsMissingOrCutShort)
{
    const auto fontOf = [](std::vector<std::string> files) {
        const auto font = std::make_shared<Font>();
        for (std::string& file : files)
            font->faces.push_back({.file = std::move(file)});
        return font;
    };
    constexpr char Plain[] = "truetype/dejavu/DejaVuSans-Bold.ttf";
    const Glyph plainA = fontOf({Plain})->GlyphOf('A');
    // The font folder's files are named from its root.
    const std::string whole = Files::Read(fmt::format("/usr/share/fonts/{}", Plain)).value();
    // Cuts the file at two lengths, so that reading fails at different depths of its contents.
    for (const double kept : {0.3, 0.6}) {
        const std::string cut = DataFolder() + fmt::format("/Cut{}.ttf", kept);
        ASSERT_TRUE(Files::Write(cut, std::string_view(whole).substr(0, static_cast<size_t>(whole.size() * kept))));
        // Face files are named from the font folder, three levels below the root, so the climb
        // turns the full path of the cut file into a relative one. The good face comes last and is
        // reached only past both bad ones.
        const auto font = fontOf({"../../.." + cut, "truetype/no-such/Missing.ttf", Plain});
        // The typeface equals the one from another Font object, so fonts that name the same file
        // share it. Both failures must be logged, not passed over in silence.
        const std::string logged = Logged([&] { EXPECT_EQ(font->GlyphOf('A').typeface, plainA.typeface) << kept; });
        EXPECT_THAT(logged, testing::HasSubstr(cut));
        EXPECT_THAT(logged, testing::HasSubstr("Missing.ttf"));
    }
    // Without a face to write with, the default font stands in.
    const auto none = fontOf({"truetype/no-such/Missing.ttf"});
    Logged([&] { EXPECT_EQ(none->GlyphOf('A').typeface, Font::Default()->GlyphOf('A').typeface); });
}

TEST_F(TextTest, ShrinksToFitAndTellsWhenThatIsNotEnough)
{
    const Ref<Text> label = Label("Unbelievable", {200, 200});
    EXPECT_FALSE(label->Overflows());
    // Width shrinks in proportion to the font size, so the fitting size is 50 times the room over
    // the width at full size.
    EXPECT_NEAR(label->FittedFontSize(), 50 * 200 / label->PreferredSize().x, 1) << "a word shrinks rather than breaks";

    label->Rectangle().SetSize(label->PreferredSize());
    // Room that is exactly enough must not cost a size through rounding.
    EXPECT_EQ(label->FittedFontSize(), 50);

    label->SetText("Far too many words for one short line, however small they are made to be");
    EXPECT_TRUE(label->Overflows());
    // Shrinking stops at half the set size, and what does not fit by then is reported as overflow.
    EXPECT_EQ(label->FittedFontSize(), 25);
}

TEST_F(TextTest, AFittedRectangleFollowsTheText)
{
    const Ref<Text> label =
        Build(R"({"Text": {"text": "one", "fontSize": 50}, "SizeFitter": {"height": true}})")->GetComponent<Text>();
    label->Rectangle().SetSize({150, 0});
    RunFrames();
    // One line is 1.2 times the font size: 50 * 1.2 = 60.
    EXPECT_NEAR(label->Rectangle().Height(), 60, 0.01);
    label->SetText("one three <size=200%>2");
    label->Rectangle().SetSize(AxisX, 140);
    RunFrames();
    // Two lines of 60 and one of 120, because the doubled digit makes its line twice as high.
    EXPECT_NEAR(label->Rectangle().Height(), 240, 0.01);
}

TEST_F(TextTest, TypingOutMovesNoLetterAndCountsNoTags)
{
    const Ref<Text> label = Label("a<color=red>b</color>cd", {400, 100});
    const auto whole = Drawn(label);
    label->SetVisibleCharacters(2);
    const auto half = Drawn(label);

    // Two of four letters give half the points, which holds only if tags are not counted as
    // characters.
    ASSERT_EQ(half.size() * 2, whole.size());
    // The last point of b is where it was in the full text: the line is laid out whole and then
    // hidden in part, so centred text does not shift while it is typed out.
    EXPECT_EQ(half.back().position, whole[half.size() - 1].position);
    EXPECT_EQ(half.front().color, Pixel::From(Color::White()));
    EXPECT_EQ(half.back().color, Pixel::From({1, 0, 0, 1}));
}

} // namespace
} // namespace engine
