#pragma once

#include "player/popups/UIPackRewardPopup.h"

/// The gifts for a finished day of the story, in a row.
class UIDayCompletedRewardPopup : public UIPackRewardPopup {
public:
    static void Describe(TypeBuilder<UIDayCompletedRewardPopup>& type);

    std::string PackName() const override { return chapter + "Day" + std::to_string(day) + "Reward"; }

    int day = 0;

private:
    void ShowGifts() override;
    void GrantGifts() override;

    Ref<SceneObject> layout, plusLayout, plus;
};
