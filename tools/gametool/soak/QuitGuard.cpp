/*
 * Recognises a quit button by what its click is bound to, not by its name or place, and looks for
 * one among the buttons that the scene finds.
 */
#include "gametool/soak/QuitGuard.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "ui/popups/UIQuitGamePopup.h"

namespace gametool {

using namespace engine;

bool QuitsTheGame(const Button& button)
{
    // Both the method and a live target of the popup's type must match.
    return std::ranges::any_of(button.onClick.bindings, [](const EventBinding& binding) {
        return binding.method && binding.method->name == "EndGameAction" &&
               dynamic_cast<UIQuitGamePopup*>(binding.target.Live());
    });
}

bool QuitWithinReach()
{
    // Only active objects are found.
    return std::ranges::any_of(SceneObject::FindAll<Button>(),
                               [](const Ref<Button>& button) { return QuitsTheGame(*button); });
}

} // namespace gametool
