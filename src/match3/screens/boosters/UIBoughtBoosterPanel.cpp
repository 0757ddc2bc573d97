/*
 * Keeps a row of booster icons, each made from `templateBonusBomb` and listed in `boosters`. `Add`
 * appends an icon, and `Remove` takes one off the list and then lets it shrink away. The list may
 * hold several icons of one kind.
 */
#include "match3/screens/boosters/UIBoughtBoosterPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "game/GameController.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/boosters/UIBonusBomb.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(UIBoughtBoosterPanel, Component);

void UIBoughtBoosterPanel::Describe(TypeBuilder<UIBoughtBoosterPanel>& type)
{
    ENGINE_REQUIRED(type, templateBonusBomb, layout);
}

bool UIBoughtBoosterPanel::IsReady()
{
    const auto game = GameController::Instance();
    const auto& balance = LevelLoadController::currLevelBalance;
    // The balance is tested before it is read, so without a loaded one the answer is just no.
    return game && balance && game->IsAnyBoosterSelected() && balance->boosterInStep != 0;
}

void UIBoughtBoosterPanel::Add(BoosterType type)
{
    const Ref<UIBonusBomb> icon = Instantiate(templateBonusBomb, layout);
    icon->Owner()->SetLocalScale(Vec3(1));
    icon->SetBoosterType(type);
    boosters.push_back(icon);
}

Ref<UIBonusBomb> UIBoughtBoosterPanel::Get(BoosterType type) const
{
    // The search runs in the order of adding, so with two icons of a kind the older is found, and
    // removed, first.
    const auto found = std::ranges::find_if(boosters, [=](auto icon) { return icon->BoosterType() == type; });
    return found == boosters.end() ? nullptr : *found;
}

void UIBoughtBoosterPanel::Remove(BoosterType type)
{
    if (const Ref<UIBonusBomb> icon = Get(type)) {
        // Leaves the list before the animation starts, so that `Get` can't return an icon that is
        // already vanishing. Others of the same kind stay.
        std::erase(boosters, icon);
        OnBoosterRemoved(icon);
    }
}

void UIBoughtBoosterPanel::OnBoosterRemoved(Ref<UIBonusBomb> icon)
{
    // The object is destroyed only once the tween is done with it. The callback holds the icon
    // itself and needs nothing from the panel.
    Tweens::Scale(icon->Owner(), 0.1f, 0.25f).OnComplete([icon] { Destroy(icon->Owner()); });
}

} // namespace Match3Engine
