#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Offers a random booster for a video during a level, and hides while none may be shown.
class BoosterFromWatchAdButton : public Component {
public:
    static void Describe(TypeBuilder<BoosterFromWatchAdButton>& type);

    /// The videos left today, as shown.
    int BoosterCount() const { return _boosterCount; }
    void SetBoosterCount(int count);
    void SetBoosterCounts(int count);
    /// With `enable` it looks again later if no video has loaded yet.
    void CheckWatchAd(bool enable);
    /// `flag` is whether the video was watched.
    void ButtonAdvertisementActionCallback(bool flag);
    void SetDiffIcon();

    void OnEnable() override;

private:
    Ref<engine::Button> buttonWatchTV;
    Ref<engine::Text> counterText;
    int _boosterCount = 0;
    std::vector<Asset<engine::Sprite>> DiffSprite_BoosterBG;
    Ref<engine::Image> DiffSr_BoosterBG;
    Ref<engine::ClipPlayer> boosterAnimation;
};
