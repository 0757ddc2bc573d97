#pragma once

#include "core/Basics.h"

#include <map>

class UICollectTaskInfo;

namespace engine {
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
} // namespace engine

/// Shows the helper's energy, and the kinds of chip that feed it.
class EnergyBar : public Component {
public:
    static void Describe(TypeBuilder<EnergyBar>& type);

    /// From 0 to 1.
    void SetFilled(float value);
    Ref<UICollectTaskInfo> AddSlot(int chipId);
    /// Makes it the only kind that counts.
    Ref<UICollectTaskInfo> SetSlot(int chipId);
    /// -1 stands for the kind added last.
    Ref<UICollectTaskInfo> GetSlot(int id) const;
    void ResetAll();
    void ShowRainbow();
    void HideRainbow();
    void PlayFilledAnim() {}
    void StopFilledAnim() {}
    Routine PlayRefreshAnim();
    void showHittedAnimation();

    int chipID = 0;
    float timer = 0;
    Ref<engine::RectTransform> rainbow;

private:
    Ref<engine::Slider> scoreProgressBar;
    Ref<engine::Text> countTxt;
    Ref<engine::Image> liquidImage, liquidMask, energyBarFrontSr;
    /// By chip kind.
    std::vector<Asset<engine::Sprite>> energyBarFrontSP;
    Ref<SceneObject> CollectSlotsContainer, CollectSlotTemplate;
    std::map<int, Ref<UICollectTaskInfo>> _slots;
};
