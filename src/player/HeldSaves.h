#pragma once

#include "player/StorageController.h"

#include <utility>

/// Holds back the saves that a change makes as it goes, such as those of coins spent and of rewards paid, so that
/// they reach the file together with the save that follows, and a game ended in between keeps all of it or none.
class HeldSaves {
public:
    explicit HeldSaves(StorageController& storage)
        : storage(storage), heldBefore(std::exchange(storage.WaitForReapply, true))
    {
    }
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;
    ~HeldSaves() { storage.WaitForReapply = heldBefore; }

private:
    StorageController& storage;
    bool heldBefore;
};
