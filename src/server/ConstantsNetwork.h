#pragma once

#include <string>

/// Where the game's servers are, and the fixed words of their protocol.
struct ConstantsNetwork {
    static constexpr char NEW_API_REQUEST[] = "v2/";
    static constexpr char GET_SAVES[] = "state.load";
    static constexpr char UPLOAD_SAVES[] = "state.save";
    static constexpr char EVENTS[] = "events.list";
    static constexpr char LINK_SERVICE[] = "link.service";
    static constexpr char FB_NOTIFICATIONS[] = "notifications.enqueue";
    static constexpr char VERSIONS[] = "versions";
    static constexpr char SPECIAL_OFFERS[] = "offers.list";
    static constexpr char BUNDLES[] = "bundles";
    /// For how many seconds a time that the server told is trusted.
    static constexpr int MAX_SERVER_TIME_SPAN = 40;
    static constexpr int BACKOFFICE_VERSION = 3;
    /// In the data folder, where the local server makes it.
    static constexpr char KeyFileName[] = "signing.key";

    /// These end in a slash.
    static std::string GetBaseURL();
    static std::string GetBaseTestURL();
    static std::string GetBundleType() { return "android"; }
    /// Points the game at one server, for every environment; `url` ends in a slash.
    static void UseServer(const std::string& url);
    /// The secret that requests are signed with; empty until the server has made it.
    static const std::string& GetServerKeyBytes();
};
