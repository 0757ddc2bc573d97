/*
 * Turns a bubble's text into pictures: the text is split into names, and the name at each position
 * is loaded as a sprite for the slot at the same position.
 */
#include "cutscenes/bubbles/UIIconsBubble.h"

#include "content/AssetBundlesLoader.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

ENGINE_TYPE(UIIconsBubble, UIBubble);

namespace {

constexpr std::string_view Separators = ",.!?;: ";

std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start < text.size()) {
        // In "house, sign" the first name ends at 5; the blank at 6 gives an empty piece, which is
        // skipped; the last search finds nothing and is cut to the size, 11, giving "sign".
        const size_t end = std::min(text.find_first_of(Separators, start), text.size());
        if (end > start)
            names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

} // namespace

void UIIconsBubble::Describe(TypeBuilder<UIIconsBubble>& type)
{
    ENGINE_FIELDS(type, icons);
}

void UIIconsBubble::SetData(const std::string& text)
{
    const std::vector<std::string> names = SplitNames(text);
    for (size_t i = 0; i < icons.size(); ++i) {
        const Ref<engine::Image>& icon = icons[i];
        // Bubbles are reused, so each slot is emptied before the checks below; otherwise a shorter
        // list of names would leave old pictures showing.
        icon->SetSprite(nullptr);
        icon->Owner()->SetActive(false);
        if (i >= names.size())
            continue;
        const auto picture = AssetBundlesLoader::GetResourceAsset<engine::Sprite>(
            KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, KelpConstants::PATH_TO_BUBBLE_ICONS, names[i], "png");
        if (picture) {
            icon->SetSprite(picture);
            icon->Owner()->SetActive(true);
        }
    }
}
