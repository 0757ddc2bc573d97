#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class CoinsReward;

/// The step of the welcome dialogue that shows the award of coins for the first Facebook login, once for each login
/// that sets `ReadyShowAction`; the login has paid them. It waits for the award popup to close.
class ActionShowGetFacebookAward : public ActionBase {
public:
    /// Set while the award of those coins is to be shown.
    static inline bool ReadyShowAction = false;

    ActionShowGetFacebookAward();

    void Start() override;
    /// The popup was tapped away.
    void OnCompleted();

    /// The game settings' coins for the login.
    std::shared_ptr<CoinsReward> coin;
};

/// A stored `ActionShowGetFacebookAward`. It has no kind word of its own and does not pass `DoNotWaitForFinish` on.
class ShowGetFacebookAwardNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ShowGetFacebookAwardNode>& type);

    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;
};
