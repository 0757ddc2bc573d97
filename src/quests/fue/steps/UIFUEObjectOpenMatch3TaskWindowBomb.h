#pragma once

#include "quests/fue/steps/UIFUEObjectTaskWindow.h"

/// Shows the boosters of the level's task window for a while, and buys the one that is tapped.
class UIFUEObjectOpenMatch3TaskWindowBomb : public UIFUEObjectTaskWindow {
public:
    static void Describe(TypeBuilder<UIFUEObjectOpenMatch3TaskWindowBomb>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnClickBoosterA();
    void OnClickBoosterB();
    void OnClickBoosterC();

private:
    void BeforeFirstStage() override;

    /// How long it stays before it ends by itself; 0 ends it at the next moment.
    float FueShowTime = 0;
    bool isBubbleFlip_st1 = false;
};
