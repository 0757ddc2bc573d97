#pragma once

#include "social/mail/UIBaseMailPopup.h"

class UIAdvancedLayoutGroup;
class UIRewardItem;

/// A mail with all its rewards in a row.
class UIMultiRewardPopup : public UIBaseMailPopup {
public:
    static void Describe(TypeBuilder<UIMultiRewardPopup>& type);

    void SetMail(std::shared_ptr<Mail> mail) override;

private:
    Ref<UIAdvancedLayoutGroup> layourGroup;
    std::vector<Ref<UIRewardItem>> _rewardItems;
    std::vector<Ref<SceneObject>> _plusItems;
};
