#pragma once

#include "player/save/BaseData.h"

/// The save's record of the tutorials that were completed, in the town and in levels alike.
class FUEData : public BaseData {
public:
    static void Describe(engine::TypeBuilder<FUEData>& type);

    void SaveFue(const std::string& name);
    bool IsFueCompleted(const std::string& name) const;
    void ResetFue(const std::string& name) { std::erase(match3FUEs, name); }
    void ResetAllFue() { match3FUEs.clear(); }
    void SaveFirst(bool shown) { First.push_back(shown); }

    std::vector<std::string> match3FUEs;
    /// Whether the level task window has shown its tutorials: the chef's gift, and the bombs.
    std::vector<bool> First;
};
