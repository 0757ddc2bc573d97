#include "cutscenes/bubbles/UIBubble.h"

#include "audio/AudioManager.h"
#include "cutscenes/bubbles/UIDialogueBubbleCharacterPoints.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/map/CameraController.h"

using namespace engine;

ENGINE_TYPE(UIBubble, UIMapAttachedElement);

namespace {

/// Where the map bubbles are parked while they are not used.
constexpr Vec3 ParkedPosition{-1000, -1000, 0};
constexpr char PopSound[] = "speechpop";

} // namespace

void UIBubble::Describe(TypeBuilder<UIBubble>& type)
{
    ENGINE_FIELDS(type, bubbleSpots, distToSpots);
}

void UIBubble::Show(Ref<BaseCharacter> character, const std::string& text)
{
    _useBordersRect = character->CharacterAI && character->CharacterAI->MainCharacter;
    _characterTransform = character->Owner();
    SetTarget(_characterTransform, character->dialogueOffset);
    SetData(text);
    if (bubbleSpots)
        bubbleSpots->Show(character);
    Owner()->SetActive(true);
    PlayUiSound(PopSound);
}

void UIBubble::Hide()
{
    _characterTransform = nullptr;
    if (bubbleSpots)
        bubbleSpots->Hide();
    Owner()->SetActive(false);
    Owner()->SetWorldPosition(ParkedPosition);
}

void UIBubble::LateUpdate()
{
    UIMapAttachedElement::LateUpdate();
    if (!bubbleSpots || !CameraController::HasInstance())
        return;
    // The point over the head, in the canvas units of the bubble's own placement, against where the bubble stands
    // after being kept inside the screen.
    const Vec3 screenPoint = CameraController::Instance()->MainCamera()->WorldToScreenPoint(GetMapPosition());
    const Vec2 parentSize = parentRectTransform->Size();
    const Vec2 anchor(screenPoint.x * parentSize.x / Screen::Width(), screenPoint.y * parentSize.y / Screen::Height());
    const Vec2 offset = anchor - RectTransform::Of(Owner()).AnchoredPosition();
    bubbleSpots->EnableSpots(offset.x * offset.x + offset.y * offset.y <= distToSpots * distToSpots);
}
