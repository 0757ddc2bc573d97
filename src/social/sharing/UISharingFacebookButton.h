#pragma once

#include "core/Basics.h"
#include <functional>

enum class Match3Type;

namespace platform {
struct FacebookResult;
}

/// Shares a web link that stands for an area, a location, a level or the player's invitation code to the player's
/// Facebook feed. It keeps its last link until it is set again.
class UISharingFacebookButton : public Component {
public:
    static void Describe(TypeBuilder<UISharingFacebookButton>& type);

    void SetLinkArea(const std::string& enclosure);
    void SetLinkLocation(const std::string& location);
    void SetLinkMatch3(const std::string& levelKey, Match3Type levelType, int level);
    void SetLinkCode(const std::string& userTag);
    /// Does nothing without the sharing service.
    void OnShareButtonAction();
    void shareCallback(const platform::FacebookResult& result);

    const std::string& Link() const { return link; }
    const std::string& ScreenSource() const { return analyticsShareScreenSource; }

    /// Hears the share's answer.
    std::function<void(const platform::FacebookResult&)> callback;

private:
    std::string link;
    std::string analyticsShareScreenSource;
};
