#pragma once

#include "cutscenes/Node.h"
#include "match3/session/Busy.h"
#include "match3/tutorial/data/FUECondition.h"
#include "match3/tutorial/data/FUEStepData.h"

namespace Match3Engine {

class UIMatch3FUEWindow;

/// One step of a tutorial. The controller sets the scene, plays the step, waits for its condition and gives the scene
/// back. Steps are shared assets, so each run sets their working state anew.
class FUEAction : public Node {
public:
    /// Presents the step and arms its input.
    virtual Routine PlayAction() = 0;
    virtual FUECondition& GetActionFinishCondition() = 0;
    virtual const FUEBaseStepData& GetActionData() const = 0;

    virtual void SetAllColliders(bool state);
    /// Takes the board, the hints and the HUD's buttons away from the player.
    virtual void SetSceneBeforAction();
    /// Fades the step out in `delay` seconds and gives them back.
    virtual Routine SetSceneDefault(float delay);
    /// Opens the window, which removes all pointers: make them afterwards.
    virtual void ShowPopup(Vec2 showPos, Vec2 hidePos, const std::string& textKey, bool fixedPos);
    /// An opacity of 1 is half dark.
    virtual void ShowMask(const FUEMaskProperties& data, Vec2 position, float fromOpacity, float toOpacity,
                          float fromScale, float toScale, float duration);
    virtual void HidePopup(float delay);
    virtual void HideMask(float delay);
    /// Makes the step's pointers; the kinds place them.
    virtual void ShowAdditionalItems();
    /// The level goes away in the middle of this step: undo what would outlive it.
    virtual void Abandon();

protected:
    static constexpr float MaskSeconds = 1;

    static UIMatch3FUEWindow& Window();
    static engine::Wait BoardAtRest();
    /// The step's text, at one of its places.
    void ShowText(size_t place = 0);
    /// Dims the screen while the hole shrinks onto a world position.
    void CloseInOn(Vec2 point, const FUEMaskProperties& shape, float fromOpacity = 0);
    /// Text, hole and pointers.
    void Highlight(Vec2 point, float fromOpacity = 0);
    /// Lets a tap anywhere close the popup, if the step's data says so.
    void OfferBackgroundButton();
    /// Lets the player make that many moves, with hints.
    Routine FreeMoves(int count);

    // These last until the popup closes.
    void HoldMatching();
    void SuspendPlay();
    /// Both, and the cells and buttons come back with them.
    void StopBoard();

    std::vector<Ref<AdditionalItem>> additionalItems;

private:
    void onCLick();

    BusyHold matching;
    bool playSuspended = false;
    bool boardStopped = false;
};

/// Gives a kind of step its stored `data` and `condition`. A kind without further fields inherits the description.
template <class Base, class Data, class Condition = FUEWaitUntilClickCondition>
class FUEStep : public Base {
public:
    template <class Kind>
    static void Describe(TypeBuilder<Kind>& type)
    {
        type.Field("data", &FUEStep::data).Field("condition", &FUEStep::condition);
    }

    FUECondition& GetActionFinishCondition() override { return condition; }
    const FUEBaseStepData& GetActionData() const override { return data; }

    Data data;
    Condition condition;
};

} // namespace Match3Engine
