#pragma once

#include <functional>

/// The connection to the platform's game services. The platform signs the player in; the game only notes the result.
class GplayServices {
public:
    static constexpr char CONNECTED_TO_GP_SAVE_KEY[] = "IsConnectedToGp";

    static bool Connected();
    /// Calls back when a sign-in is wanted: the player asks for it, or the last one succeeded.
    static void InitAndConnect(bool isManually, const std::function<void()>& callBack = {});
    static void OnPlayerConnected();
    static void OnPlayerDisconnected();
    static void Disconnect() {}
};
