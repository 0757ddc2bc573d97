#pragma once

#include "player/BoosterType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class LocalizedTextStyleComponent;
class TextStyleBase;

/// Shows the free booster or free moves that a video has just earned, dressed for the level's difficulty, and on its
/// claim starts or retries the level, or puts the earned item on the board.
class UIWatchAdBoosterPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "WatchAdBoosterPopup";
    static constexpr char PrepareRoutine[] = "prepareBooster";
    static constexpr char BoardItem[] = "002FreeBoosterBombShow_Trail";

    /// What the claim does.
    enum Kind { FromTaskWindow = 0, ThreeFreeMoves = 1, LevelBooster = 2, TwoMoves = 3, FromTryAgain = 4 };
    /// The look of the earned item.
    enum Look { LineBomb = 0, SquareBomb = 1, Rainbow = 2, ThreeMoves = 3, TwoMovesLook = 4 };
    /// Pictures of the icon list beyond the three bombs.
    static constexpr size_t FishIcon = 3, TwoMovesIcon = 4;

    static void Describe(TypeBuilder<UIWatchAdBoosterPopup>& type);

    /// Kinds 1 to 3.
    void SetData(int adType);
    void SetDataFromTaskWindow(bool isFromTask, BoosterType type);
    void OnClaimButtonClick();

    using UIPopupWindow::CloseWindow;
    void OpenWindow() override;
    void CloseWindow() override;

    int boosterNum = LineBomb;
    int callbackType = FromTaskWindow;
    Ref<engine::Text> Title, Description, buttonText;
    std::vector<Asset<engine::Sprite>> DiffBgSprite;
    Ref<engine::Image> DiffBgSp;
    std::vector<Asset<engine::Sprite>> DiffBgInnerSprite;
    Ref<engine::Image> DiffBgInnerSp;
    std::vector<Asset<engine::Sprite>> DiffRibbonSprite;
    Ref<engine::Image> DiffRibbonSp;
    std::vector<Asset<engine::Sprite>> DiffDotsSprite;
    Ref<engine::Image> DiffDotsSp;
    std::vector<Asset<TextStyleBase>> textStyleArrTitle;
    Ref<LocalizedTextStyleComponent> LocalizedTextStyleComponentTitle;
    /// Line bomb, square bomb, rainbow, flying fish, two extra moves.
    std::vector<Asset<engine::Sprite>> boosterTypeIconSprite;
    Ref<engine::Image> boosterTypeIconSp;

private:
    void SetDiffcultTemplate();
    /// The claim button's text, kept by its localizer so that its start or a language switch does not undo it.
    void SetButtonText(const std::string& key, const std::string& sheet);
    Routine PrepareBooster();
    static void ToggleBooster(BoosterType type);
};
