#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"

class Character;
struct NPCStats;

/// Knows the helpers, which of them the player has, and how far each has come.
class NPCController : public MonoSingleton<NPCController> {
public:
    /// A new figure of the helper that the player has chosen.
    static engine::Ref<Character> CreateSelectedNPC();

    void RefreshNPCStatList() { Pending(); }
    const NPCStats* GetNPCStatByID(int /*id*/) const
    {
        Pending();
        return nullptr;
    }

    bool IsNPCUnlocked(int /*id*/) const
    {
        Pending();
        return false;
    }
};
