#include "cutscenes/bubbles/UIBubble.h"

#include "audio/AudioManager.h"

#include <limits>
#include <optional>

#include "cutscenes/bubbles/BubblePlacement.h"
#include "cutscenes/bubbles/UIDialogueBubbleCharacterPoints.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/map/CameraController.h"

using namespace engine;

ENGINE_TYPE(UIBubble, UIMapAttachedElement);

namespace {

/// Where the map bubbles are parked while they are not used.
constexpr Vec3 ParkedPosition{-1000, -1000, 0};
constexpr char PopSound[] = "speechpop";
/// How much of a character's picture, from its top, the face and what it wears on its head take.
constexpr float FaceShare = 0.45f;

/// Its screen rectangle in the local units of the area in which bubbles are placed.
Rect BoxIn(const RectTransform& area, const RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    Vec2 low = area.WorldToLocal(corners[0]);
    Vec2 high = low;
    for (const Vec3& corner : corners) {
        const Vec2 local = area.WorldToLocal(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return Rect::FromCorners(low, high);
}

/// The upper part of a character's body as it shows on the screen, in the local units of the area: the face, with
/// the hat and ears above it. None for someone without a visible picture.
std::optional<Rect> FaceIn(const RectTransform& area, const Ref<SceneObject>& character)
{
    const Ref<BaseCharacter> person = character ? character->GetComponent<BaseCharacter>() : nullptr;
    if (!person || !character->IsActive() || !CameraController::HasInstance())
        return std::nullopt;
    const CharacterSkinManager::CharacterSkin* skin = person->skinManager.GetCurrentSkin();
    const Ref<SpriteRenderer> body = skin && skin->skin ? skin->skin.As<SpriteRenderer>() : nullptr;
    if (!body || !body->IsEnabled() || !body->Owner()->IsActive() || !body->sprite)
        return std::nullopt;
    const Rect local = body->LocalBounds();
    const float bottom = local.Max().y - local.height * FaceShare;
    const Camera& camera = *CameraController::Instance()->MainCamera();
    const Mat4& toWorld = body->Owner()->WorldMatrix();
    const Vec2 scale = area.Size() / glm::max(Screen::Size(), Vec2(1));
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(local.x, bottom), Vec2(local.Max().x, bottom), Vec2(local.x, local.Max().y),
                               Vec2(local.Max().x, local.Max().y)}) {
        const Vec3 screen = camera.WorldToScreenPoint(Vec3(toWorld * Vec4(corner, 0, 1)));
        const Vec2 point = area.LocalRect().Min() + Vec2(screen) * scale;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

} // namespace

void UIBubble::Describe(TypeBuilder<UIBubble>& type)
{
    ENGINE_FIELDS(type, bubbleSpots, distToSpots, keepClearOf);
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
    KeepClear();
    _placedFrame = Time::FrameCount();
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

void UIBubble::KeepClear()
{
    if (!parentRectTransform)
        return;
    // A bubble just given its words is measured before the frame's layout would size it.
    Layout::Flush();
    const RectTransform& area = *parentRectTransform;
    RectTransform& own = RectTransform::Of(Owner());
    std::vector<Rect> obstacles;
    std::vector<Rect> faces;
    if (const auto face = FaceIn(area, _characterTransform))
        faces.push_back(*face);
    for (const Ref<SceneObject>& part : keepClearOf) {
        if (!part || !part->IsActive())
            continue;
        for (const Ref<Button>& button : part->GetComponentsInChildren<Button>())
            if (button->IsInteractable() && !button->GetComponentInParent<UIBubble>())
                obstacles.push_back(BoxIn(area, RectTransform::Of(button->Owner())));
        for (const Ref<UIBubble>& other : part->GetComponentsInChildren<UIBubble>()) {
            if (other.Get() == this)
                continue;
            if (other->_placedFrame == Time::FrameCount())
                obstacles.push_back(BoxIn(area, RectTransform::Of(other->Owner())));
            // Whoever else speaks keeps a face in sight.
            if (const auto face = FaceIn(area, other->_characterTransform))
                faces.push_back(*face);
        }
    }
    const Vec2 shift = BubblePlacement::ClearingShift(BoxIn(area, own), obstacles, area.LocalRect(), faces);
    if (shift != Vec2(0))
        own.SetAnchoredPosition(own.AnchoredPosition() + shift);
}
