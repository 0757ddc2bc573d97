#pragma once

#include "match3/screens/endings/UIMovesDealWindow.h"

class LocalizedTextStyleComponent;
class TextStyleBase;
namespace Match3Engine {
class Chip;
}

/// Offers more moves for a countdown bomb that is about to go off.
class UIOutOfMovesBombCountdownWindow : public UIMovesDealWindow {
public:
    static void Describe(TypeBuilder<UIOutOfMovesBombCountdownWindow>& type);

    Ref<UIOutOfMovesBombCountdownWindow> SetData(const LevelEnding::Goals& progress, int failNumber,
                                                 Ref<Match3Engine::Chip> chip);
    void OpenWindow() override;
    void CloseWindow() override;

    void OnClickButtonContinueWGold();
    /// The first press warns.
    void OnClickButtonClose();
    /// Lets the bomb go off; that ends the level.
    void ButtonCloseAction() override;
    void CheckWatchAd(bool enable) override;

private:
    void GrantVideoReward() override;
    const char* ShopSource() const override { return "bomb_countdown"; }
    bool ShowsEveryBooster() const override { return true; }
    bool SlotsTakeNativeSize() const override { return true; }

    Ref<Match3Engine::Chip> chipToExplode;
    Ref<SceneObject> NpcContainer, BoostersPanel;
    /// The buttons that play their "close" tweens as the bomb is let go.
    std::vector<Ref<SceneObject>> buttonTweens;
    Ref<engine::Image> DiffRibbonSp, DiffDotsSp, DiffStageSp;
    LevelEnding::Dress DiffRibbonSprite, DiffDotsSprite, DiffStageSprite;
    std::vector<Asset<TextStyleBase>> textStyleArr;
    Ref<LocalizedTextStyleComponent> LocalizedTextStyleComponent_1, LocalizedTextStyleComponent_2;
};
