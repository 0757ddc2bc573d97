#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "player/save/sections/ZephyPassDatas.h"

class ZephyPassPressSettings;

/// The season pass: a calendar month's ladder of steps, climbed with the points of won levels. Each step reached
/// gives a free reward, and a paid one while the paid track is unlocked. It owns today's record of the pass, the
/// two lists of claimed rewards and the end of the period, which the save's section `ZephyPassDatas` mirrors; the
/// popup and the town's icon show and drive it. A period ends at the local midnight that starts the next month.
class ZephyPassController : public MonoSingleton<ZephyPassController> {
public:
    static constexpr char SettingsName[] = "ZephyPassPresetSettings";
    static constexpr char PopupName[] = "ZephyPassPopup";

    static void Describe(TypeBuilder<ZephyPassController>& type);

    /// The local wall-clock seconds of the midnight that starts the month after `localNow`.
    static int PeriodEndAfter(int localNow);
    int GetCurrentZephyPassEndingTime() const;
    /// Starts a new period when the month's end has moved since the last one; true when it did.
    bool CheckZephyPassReset();
    void ResetZephyPass();
    void InitPassThisRound();
    ZephyPassDatas::ZephyPassData GetQuestFromConfigure() const;
    /// On to the next step, with no points in it yet.
    void RefreshCurrentSteps();
    /// Opens the pass once the player has reached its level; true only when it opened now.
    bool RefreshZephyPassOpenStatus();
    /// The points of a won main level: by the level's difficulty tier, doubled while the double-key boost runs.
    static int PointsOfLevel(int level);
    /// Counts a won main level into the points waiting for the town, with the player's highest level already past
    /// it. The win's save keeps them, so a game ended before the town still climbs them at the next arrival.
    void CountWonLevel(int level);
    bool IsZephyPassOpen() const { return isZephyPassOpen; }
    /// Whether a new period's popup waits for the windows in front of the town to close.
    bool IsPopupWaiting() const { return popupWaiting; }
    /// Grants the rewards of step `level` on track `pay` (0 free, 1 paid).
    void ApplyReward(int level, int pay);
    const Asset<ZephyPassPressSettings>& Settings() const { return settings; }

    void Init() override;

    ZephyPassDatas::ZephyPassData ZephyDatas;
    int LastZephyPassEndingTime = 0;
    int CurrentZephyPassEndingTime = 0;
    /// The points of won levels, waiting to be added; saved with the pass.
    int collectlastlevel = 0;
    /// By step, whether its free and its paid reward were claimed: the save section's own lists.
    static std::vector<bool>& freeclain() { return Section().freeclain; }
    static std::vector<bool>& payclain() { return Section().payclain; }

    static ZephyPassDatas& Section();

private:
    void LoadSettings();

    /// Opens the new period's popup once no window stands in front of the town, such as a tournament's window that
    /// its warm-up has just opened.
    Routine OpenPopupWhenInFront();

    bool isZephyPassOpen = false;
    bool popupWaiting = false;
    Asset<ZephyPassPressSettings> settings;
};
