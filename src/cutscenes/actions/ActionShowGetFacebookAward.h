#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class CoinsReward;

/// The step of the welcome dialogue that hands over the coins for the first Facebook login, once for each login
/// that sets `ReadyShowAction`. It waits for the award popup to close.
class ActionShowGetFacebookAward : public ActionBase {
public:
    /// Set while those coins are due.
    static inline bool ReadyShowAction = false;

    ActionShowGetFacebookAward();

    void Start() override;
    /// The popup was tapped away: the coins are credited.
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
