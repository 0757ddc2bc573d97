/*
 * Compares the location of the story's current chapter with a threshold read from a settings
 * element. ReadXml stores the threshold only once the whole text has parsed, so a failed read
 * keeps the earlier value, which starts at 0.
 */
#include "town/upgrades/UnlockConditionLocationUnlocked.h"

#include "engine/base/Log.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"
#include "quests/QuestSystem.h"
#include <charconv>

namespace {

constexpr char IndexAttribute[] = "locationindex";

} // namespace

bool UnlockConditionLocationUnlocked::IsFullfilled() const
{
    const auto chapter = QuestSystem::HasInstance() ? QuestSystem::Instance()->GetCurrentChapter() : nullptr;
    // Without a quest system or a chapter the story counts as being at location 0, which meets a
    // threshold of 0 but not of 1.
    const int current = chapter ? chapter->LocationIndex : 0;
    return current >= _locationIndex;
}

bool UnlockConditionLocationUnlocked::ReadXml(const engine::XmlElement& subtree)
{
    const std::string* text = subtree.FindAttribute(IndexAttribute);
    if (!text) {
        engine::LogError("<{}> has no attribute {}", subtree.name, IndexAttribute);
        return false;
    }
    std::string number = engine::Trim(*text);
    // std::from_chars takes a minus sign but no plus.
    if (number.starts_with('+'))
        number.erase(0, 1);
    int index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // For "2a" from_chars reads 2 without an error, so only the check of where it stopped refuses
    // the text.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        engine::LogError("<{}>: {}=\"{}\" is not a whole number", subtree.name, IndexAttribute, *text);
        return false;
    }
    _locationIndex = index;
    return true;
}
