/*
 * Parses marked-up text into characters, each with its code, colour and scale, and checks which
 * tags vanish, which stay as text and how they nest. The own size of the text is 40 throughout,
 * and scales are relative to it.
 */
#include "engine/text/RichText.h"

#include "engine/data/Strings.h"

namespace engine {
namespace {

std::string Shown(std::string_view text)
{
    std::u32string codes;
    for (const RichCharacter& character : ParseRichText(text, 40))
        codes += character.code;
    return EncodeUtf8(codes);
}

TEST(RichText, HidesTagsAndKeepsWhatOnlyLooksLikeOne)
{
    // A known tag is hidden even if its value is useless or it closes nothing. Unknown, empty or
    // unfinished tags stay as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FFF247FF>小明</color>!", "小明!"},
        {"<color=>Rex</color>", "Rex"},
        {"</color></size></b>a", "a"},
        {"<SIZE=nan>a<size=-99>b<size=1e9>c", "abc"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<blink>a<>", "<blink>a<>"},
        {"a<br>b<color=", "a\nb<color="},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Shown(text), shown) << text;
}

TEST(RichText, ColoursNestAndAnUnusableOneChangesNothing)
{
    // The five-digit colour is unusable but still opens a level, so the first closing tag ends
    // that level and d stays red.
    const auto text = ParseRichText("a<color=red>b<color=#12345>c</color>d<color=\"#00ff0080\">e</color></color>f", 40);
    const Color red{1, 0, 0, 1};
    EXPECT_FALSE(text[0].color);
    for (const int i : {1, 2, 3})
        EXPECT_EQ(text[i].color, red) << i;
    EXPECT_EQ(text[4].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_FALSE(text[5].color);
}

TEST(RichText, SizesReferToTheTextsOwnSize)
{
    std::vector<float> scales;
    // Each size is measured against 40, not against the enclosing size: 20 gives 0.5, and +10
    // gives 50 / 40 = 1.25. Size 0 is ignored but still counts as open, so the two closing tags
    // lead back to 0.5.
    for (const RichCharacter& character :
         ParseRichText("<size=80%>a<size=100%>b<size=20>c<size=+10>d<size=0>e</size></size>f", 40))
        scales.push_back(character.scale);
    EXPECT_EQ(scales, (std::vector{0.8f, 1.f, 0.5f, 1.25f, 1.25f, 0.5f}));
}

} // namespace
} // namespace engine
