#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

/// Tells whether there is a network.
class NetworkUtilities : public MonoSingleton<NetworkUtilities> {
public:
    /// Calls back at once with what the device says; no request is made.
    static void CheckInternetConnection(const std::function<void(bool)>& callback);
    /// Really fetches a public address. Any answer counts as success.
    static Routine checkFBConnectable(std::string message, Action successCallback, Action failCallback);
};
