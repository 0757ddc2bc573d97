#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include <string>

enum class SharingType { Zoo = 1 };

/// What goes with a shared picture; the texts are keys.
struct SharingItem {
    std::string title, subject, body, imagePath;
};

/// Shares the player's progress.
class SharingManager : public MonoSingleton<SharingManager> {
public:
    static SharingItem GetItem(SharingType /*type*/)
    {
        Pending();
        return {};
    }
    /// The tutorial that the sharing settings name; empty for none.
    static std::string FueName()
    {
        Pending();
        return {};
    }
};
