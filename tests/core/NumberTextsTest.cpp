/*
 * Checks how amounts are grouped, then searches the game's content for amounts written without
 * groups. ContentTexts gathers the texts with their files, and HasUngroupedNumber judges each of
 * them by the characters around its digits.
 */
#include "core/NumberTexts.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

#include <filesystem>
#include <regex>

using namespace engine;

namespace {

// The no-break space takes two bytes in UTF-8, hence a string and not a single character. It keeps
// an amount from being split between lines.
constexpr char Blank[] = "\u00a0";

TEST(NumberTexts, GroupTheDigitsOfAnAmount)
{
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1" + std::string(Blank) + "000"},
        {1818, "1" + std::string(Blank) + "818"},
        {-1500, "-1" + std::string(Blank) + "500"},
        {1234567, "1" + std::string(Blank) + "234" + Blank + "567"},
    };
    for (const auto& [value, amount] : cases)
        EXPECT_EQ(NumberTexts::Amount(value), amount) << value;
    // An amount that came as text gets its groups when it is a whole number, and is kept as it is otherwise.
    EXPECT_EQ(NumberTexts::Amount(std::string_view("2500")), "2" + std::string(Blank) + "500");
    // The letter makes this no whole number, and an amount that already has its groups is no plain
    // number either, so both are kept.
    EXPECT_EQ(NumberTexts::Amount(std::string_view("1h")), "1h");
    EXPECT_EQ(NumberTexts::Amount(std::string_view("2" + std::string(Blank) + "500")),
              "2" + std::string(Blank) + "500");
}

/// What a player reads in a text of the game's content: the `text` of templates and scenes, the entries of the text
/// tables.
std::vector<std::pair<std::string, std::string>> ContentTexts()
{
    std::vector<std::pair<std::string, std::string>> texts;
    // A lambda cannot refer to itself by name, so it receives itself as an argument to go down the
    // tree. Items covers arrays and Members objects.
    const auto walk = [&](const auto& self, const Json& node, const std::string& file) -> void {
        for (const Json& item : node.Items())
            self(self, item, file);
        for (const Json::Member& member : node.Members()) {
            if (member.key == "text" && member.value.IsString())
                texts.emplace_back(file, member.value.AsString());
            self(self, member.value, file);
        }
    };
    // The group takes the text up to the next tag, so an entry with markup nested inside it does
    // not match.
    const std::regex entry(R"(<entry[^>]*>([^<]*)</entry>)");
    for (const auto& file : std::filesystem::recursive_directory_iterator(ProjectFolder() + "/assets")) {
        const std::string path = file.path().string(), extension = file.path().extension().string();
        if (extension == ".mould" || extension == ".scene") {
            walk(walk, Json::Parse(Files::Read(path).value(), path), path);
        } else if (extension == ".xml" &&
                   (path.find("/texts/") != std::string::npos || path.find("/lang_en/") != std::string::npos)) {
            const std::string text = Files::Read(path).value();
            for (std::sregex_iterator match(text.begin(), text.end(), entry), end; match != end; ++match)
                texts.emplace_back(path, (*match)[1].str());
        }
    }
    return texts;
}

bool IsLetterOrDigit(char letter)
{
    // The cast is needed because bytes of UTF-8 text can be negative as char, which isalnum does
    // not accept.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

bool IsYear(std::string_view digits)
{
    // Four digits from 1900 to 2099 pass as a year, whatever they stand for.
    return digits.size() == 4 && (digits.starts_with("19") || digits.starts_with("20"));
}

/// Four digits or more in a row that stand for an amount: not a part of a name, a time, a colour or a year.
bool HasUngroupedNumber(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        // The character before the digits decides most cases: in 12:3000 it is the colon, in
        // #ff0000 the letter f. At the start of the text there is none, so that is tested first.
        if (end - at >= 4 && !IsYear(text.substr(at, end - at)) &&
            (at == 0 || std::string_view(".,#/\\:-").find(text[at - 1]) == std::string_view::npos) &&
            (at == 0 || !IsLetterOrDigit(text[at - 1])) && (end == text.size() || text[end] != ':'))
            return true;
        // Goes past the whole run of digits, so that its tail is not judged as a number of its
        // own, and moves by one where there was no digit.
        at = std::max(end, at + 1);
    }
    return false;
}

TEST(NumberTexts, NoTextOfTheContentWritesAnAmountWithoutItsGroups)
{
    EXPECT_TRUE(HasUngroupedNumber("up to 6000 coins"));
    // The no-break space divides 6 and 000 into runs shorter than four digits, so neither is
    // reported.
    EXPECT_FALSE(HasUngroupedNumber("6\u00a0000 coins at 12:3000, #ff0000, NewYear2017, since 2017"));

    const auto texts = ContentTexts();
    // Guards against a search that finds too little, for which the loop below would pass without
    // proving anything.
    ASSERT_GT(texts.size(), 1000u);
    for (const auto& [file, text] : texts)
        EXPECT_FALSE(HasUngroupedNumber(text)) << file << ": \"" << text << "\" writes an amount without its groups";
}

} // namespace
