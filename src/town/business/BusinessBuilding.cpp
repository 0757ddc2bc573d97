/*
 * Shows one skin of a town business by its item's level and ties the building to its zone.
 * SetTransperent and SetVisible go through UpdateSkin, which hides the skins, picks one and lets
 * ChangeState tint its sprites. SetBuildZone keeps the zone's empty flag, the building's position
 * and the item's buildZoneID in step.
 */
#include "town/business/BusinessBuilding.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/business/BuildManager.h"
#include "town/business/BuildZone.h"
#include "town/business/BusinessBuildingSkin.h"
#include "town/business/BusinessItem.h"

ENGINE_TYPE(BusinessBuilding, Component);
ENGINE_TYPE(BusinessBuildingSkin, Component);
ENGINE_TYPE(BusinessAnimatedBuildingSkin, BusinessBuildingSkin);

namespace {

constexpr float TransparentAlpha = 0.5f;

} // namespace

void BusinessBuilding::Describe(TypeBuilder<BusinessBuilding>& type)
{
    ENGINE_FIELDS(type, state, buildingSkins, incomeBtnOffset);
    ENGINE_METHODS(type, Disable, SetTransperent, SetVisible, UpdateSkin);
}

void BusinessBuilding::OnCreate()
{
    buildingObject = Owner();
}

void BusinessBuilding::HideSkins()
{
    // The marker is switched off separately from its skin, so UpdateSkin has to set it again for
    // the skin it picks. The list must hold no null entries.
    for (const auto& skin : buildingSkins) {
        skin->Owner()->SetActive(false);
        if (skin->readyState)
            skin->readyState->SetActive(false);
    }
}

void BusinessBuilding::Disable()
{
    state = State::Disable;
    HideSkins();
}

void BusinessBuilding::SetTransperent()
{
    state = State::Transperent;
    UpdateSkin();
}

void BusinessBuilding::SetVisible()
{
    state = State::Visible;
    UpdateSkin();
}

void BusinessBuilding::UpdateSkin()
{
    HideSkins();
    if (buildingSkins.empty() || !item)
        return;
    // The level is held within the list: with 3 skins, level 5 gives index 2 and level -1 gives
    // index 0. The empty check has to come first, because size() - 1 would wrap round to a huge
    // number.
    const size_t index = std::min<size_t>(std::max(item->level, 0), buildingSkins.size() - 1);
    const auto& skin = buildingSkins[index];
    skin->Owner()->SetActive(true);
    if (skin->readyState)
        skin->readyState->SetActive(item->Ready());
    skin->ChangeState(state);
}

// The zone passed in must be set and already started, as its pos is filled in OnStart. The old
// zone is released before the new one is taken, so passing the same zone again still leaves it
// marked as occupied.
void BusinessBuilding::SetBuildZone(Ref<BuildZone> zone)
{
    if (buildZone) {
        buildZone->empty = true;
        const auto game = GameController::Instance();
        // While a business is being placed, the freed zone shows at once as a possible place.
        if (game && game->BuildManager() && game->BuildManager()->buildMode)
            buildZone->SetGreen();
        buildZone = nullptr;
    }
    buildZone = zone;
    buildZone->SetDefault();
    buildZone->empty = false;
    buildingObject->SetWorldPosition(buildZone->pos);
    if (item)
        item->buildZoneID = buildZone->id;
}

void BusinessBuildingSkin::Describe(TypeBuilder<BusinessBuildingSkin>& type)
{
    ENGINE_FIELDS(type, sprites, readyState);
}

void BusinessBuildingSkin::ChangeState(BusinessBuilding::State state)
{
    if (state == BusinessBuilding::State::Disable)
        return;
    // White replaces whatever colour the sprites had; only the alpha differs between the states.
    const Color tint{1, 1, 1, state == BusinessBuilding::State::Transperent ? TransparentAlpha : 1};
    for (const auto& sprite : sprites)
        sprite->color = tint;
}

void BusinessAnimatedBuildingSkin::Describe(TypeBuilder<BusinessAnimatedBuildingSkin>& type)
{
    ENGINE_FIELDS(type, clip, animator);
}
