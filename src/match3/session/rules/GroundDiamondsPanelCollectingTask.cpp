/*
 * Works the diamonds of a ground piece loose, flies them to the slot and counts them as one batch.
 * They are booked as accepted before the first wait and as arrived after the middle one has
 * landed.
 */
#include "match3/session/rules/GroundDiamondsPanelCollectingTask.h"

#include "match3/elements/items/Ground.h"
#include "match3/elements/items/GroundDiamond.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"

namespace Match3Engine {

Ref<SceneObject> GroundDiamondsPanelCollectingTask::MakeDiamond(const CollectItemData& data, Vec3 offset, int skin)
{
    const auto diamond = MakeCopy(data);
    diamond->SetWorldPosition(data.bornPos + offset);
    DrawOverPanel(diamond);
    diamond->GetComponent<GroundDiamond>()->SetSkin(skin);
    return diamond;
}

Routine GroundDiamondsPanelCollectingTask::CollectInto(PanelSlot slot, CollectItemData data)
{
    const int count = data.simple ? 0 : data.item->GetComponent<Ground>()->Diamonds;
    if (!data.simple) {
        // Booked ahead of the flight, so Complete already knows of them: with a need of 4 and 3
        // accepted, one more makes the task refuse further items.
        _collectedWithoutFly += count;
        const auto first = MakeDiamond(data, Vec3(0), count - 1);
        Ref<SceneObject> left, right;
        if (count == 3) {
            left = MakeDiamond(data, {-0.3f, -0.1f, 0}, 2);
            right = MakeDiamond(data, {0.3f, -0.1f, 0}, 3);
        }
        co_await Unearth(first, "GroundCrushV");

        const Vec3 punch = PunchOf(data);
        const auto fly = [&](Ref<SceneObject> diamond, Vec3 aside) {
            return AnimationAssistant::main->CollectChipFlyTo(diamond, slot->GetPos(), (punch + aside) * PunchStrength,
                                                              1);
        };
        if (left && right) {
            // The side diamonds are not awaited: each is destroyed after its own flight time. Only
            // the middle one goes through Land, so the slot shows a single hit for all three.
            engine::Destroy(left, fly(left, {-3, -1, 0}));
            engine::Destroy(right, fly(right, {3, -1, 0}));
        }
        co_await Land(first, slot, fly(first, Vec3(0)));
    }
    CountArrival(count);
}

} // namespace Match3Engine
