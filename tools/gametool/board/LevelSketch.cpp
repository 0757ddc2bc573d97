/*
 * Turns a text picture into a level and the live board back into text. SketchLevel writes the
 * picture as level XML, one element for each character, and has XmlMapper read it; SketchBoard
 * asks LetterOf about each cell. Both directions share the letter tables, where a letter's place
 * is its value, so reordering them changes both.
 */
#include "gametool/board/LevelSketch.h"

#include "engine/data/XmlMapper.h"
#include "gametool/Failure.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/specials/chips/Bomb.h"

namespace gametool {
namespace {

using namespace Match3Engine;

/// By colour, and by `BombType`.
constexpr std::string_view ColorLetters = "rgbypo";
// In the XML the number is one more than the place: '|' at place 1 gives epdType="2", while
// LetterOf uses the BombType itself as the place.
constexpr std::string_view BombLetters = "-|fx";

/// Of two elements with one name the first counts, so a sketch's own sections go before these.
constexpr char DefaultSections[] = R"(
    <LevelBalance mvs="20" diff="0" bRate="1 1 1 1 1"/><seed>1</seed>
    <ChipSet><chip number="0" probability="1"/><chip number="1" probability="1"/><chip number="2" probability="1"/>
             <chip number="3" probability="1"/><chip number="4" probability="1"/></ChipSet>
    <CollectChip1 CollectChipColor1="4" CollectChipCount1="999"/>)";

// The caller's legend is asked first, so it can replace even a colour letter. After the standard
// signs come the colours, where 'b' gives tile="2", then the bombs. The '%' and '?' that
// SketchBoard may print have no entry here and throw unless the legend adds them.
std::string AttributesOf(char letter, const Legend& legend)
{
    static const Legend standard{{'.', ""},
                                 {'#', R"(exists="false")"},
                                 {'_', R"(tile="32")"},
                                 {'*', R"(epdType="5")"},
                                 {'~', R"(exists="false" psble="true")"}};
    for (const Legend* table : {&legend, &standard})
        if (table->contains(letter))
            return table->at(letter);
    if (const size_t color = ColorLetters.find(letter); color != std::string_view::npos)
        return fmt::format(R"(tile="{}")", color);
    if (const size_t kind = BombLetters.find(letter); kind != std::string_view::npos)
        return fmt::format(R"(epdType="{}")", kind + 1);
    throw Failure("the legend lacks '{}'", letter);
}

// The order decides what shows: a block hides the chip in its cell, and a special hides its
// colour. The colour test must precede the lookup, as it keeps the id within ColorLetters.
char LetterOf(Ref<Slot> slot)
{
    if (!slot)
        return '#';
    if (slot->GetBlock())
        return '%';
    const Ref<Chip> chip = slot->GetChip();
    if (!chip)
        return slot->passable ? '~' : '_';
    if (chip->powerup == Chip::PowerupType::Rainbow)
        return '*';
    if (const Ref<Bomb> bomb = chip->GetComponent<Bomb>();
        bomb && static_cast<size_t>(bomb->BombType) < BombLetters.size())
        return BombLetters[static_cast<size_t>(bomb->BombType)];
    return chip->chipType == Chip::GEM_CHIP_TYPE && IsSimpleColor(chip->id) ? ColorLetters[chip->id] : '?';
}

} // namespace

FieldData SketchLevel(std::string_view picture, const Legend& legend, std::string_view sections)
{
    std::string lines;
    for (const std::string& row : engine::SplitNonEmpty(picture)) {
        lines += "<Line>";
        for (const char letter : row) {
            const std::string attributes = AttributesOf(letter, legend);
            // XML allows an attribute once in an element, so the default is left out when the
            // attributes already say whether the cell exists.
            lines += fmt::format("<Cell {} {}/>", engine::Contains(attributes, "exists=") ? "" : R"(exists="true")",
                                 attributes);
        }
        lines += "</Line>";
    }
    auto level = engine::XmlMapper::Read<FieldData>(
        fmt::format("<Level>{}{}{}</Level>", sections, DefaultSections, lines), "Level", "sketch");

    for (int x = 0; x < level.width(); ++x) {
        // Lines run from the top, so the first hit is the highest cell. A column of '#', '_', 'r'
        // gets its generator at '_', which exists though it starts empty.
        const auto highest = std::ranges::find_if(level.lines, [x](const LineData& line) { return line[x].exists; });
        if (highest != level.lines.end())
            (*highest)[x].birth = true;
    }
    return level;
}

std::string SketchBoard()
{
    std::string picture;
    for (int y = FieldAssistant::Height() - 1; y >= 0; --y) {
        for (int x = 0; x < FieldAssistant::Width(); ++x)
            picture += LetterOf(FieldAssistant::main->GetSlot(x, y));
        picture += '\n';
    }
    return picture;
}

} // namespace gametool
