#include "content/localization/Language.h"
#include "gametool/gallery/WindowSamples.h"
#include "social/profile/UIUserInputWindow.h"
#include "ui/windows/UIConstants.h"

namespace gametool {
namespace {

void OpenUserInput(UIUserInputWindow& window, const std::string& initial)
{
    window.OpenPopup([](const PopupCallbackParameters&) {},
                     UserInputPopupParameters{
                         .Text = "What shall the town call you?", .CharacterLimit = 15, .InitialValue = initial});
}

const Registered<GalleryEntry> entries{
    WindowSample<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT,
                                    [](auto& window) { OpenUserInput(window, "Robin"); }),
    WindowSample<UIUserInputWindow>(std::string(UIConstants::POPUP_USER_INPUT) + "-empty",
                                    [](auto& window) { OpenUserInput(window, ""); }),
};

} // namespace
} // namespace gametool
