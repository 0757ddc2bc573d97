#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"

#include <map>

namespace Match3Engine {

class BoosterEffect;
class Slot;

/// What the input handlers of the four kitchen boosters share: when a use is refused, how it is paid for, and how the
/// board goes back to the player.
class KitchenBooster {
public:
    using SlotCallback = std::function<void(Ref<Slot>)>;

    /// From a booster's accepted tap until it has been paid for.
    static bool IsInUse() { return uses > 0; }
    static bool IsAnyArmed();
    /// From then on the booster bar stays away.
    static bool IsLevelWon();
    /// Installs the default handler, unless the input is locked.
    static void ReturnToNormalPlay();

protected:
    /// Makes `IsInUse` true while it exists, however the routine that holds it ends.
    struct Use {
        Use() { ++uses; }
        Use(const Use&) = delete;
        ~Use() { --uses; }
    };

    explicit KitchenBooster(BoosterType type) : type(type) {}

    static void Refuse();
    /// Whether the booster may go off on that cell now; if so the tutorial hears of it. Takes a copy of the callback,
    /// which clears itself.
    bool Admit(Ref<Slot> slot, bool suitable, SlotCallback tutorial) const;
    void SetCoolDown(float coolDownSec);
    static void RemoveEmote(Ref<Slot> slot);
    /// Makes a board item that leaves with the cell that hosts the routine.
    static Ref<SceneObject> Bring(const std::string& item, Ref<Slot> host, Vec3 position);
    /// The same for a tool, which starts its animation.
    static Ref<BoosterEffect> BringTool(const std::string& item, Ref<Slot> host, Vec3 position);
    /// Runs the action, spends a booster if that took effect, and disarms.
    void UseUp(const std::function<bool()>& action) const;
    /// Brightens the board a moment after the use, and removes the tool `linger` seconds later.
    static Routine Close(Ref<BoosterEffect> effect, float linger = 0);

    const BoosterType type;

private:
    bool CoolDown() const;

    static inline int uses = 0;
    /// In real seconds since the start.
    static inline std::map<BoosterType, double> _coolDownList;
};

} // namespace Match3Engine
