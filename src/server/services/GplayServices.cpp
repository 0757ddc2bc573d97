/*
 * Remembers in the key-value store whether the last sign-in worked and uses that to decide whether
 * a new one is wanted.
 */
#include "server/services/GplayServices.h"

#include "engine/base/Log.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "platform/GameServices.h"

using namespace engine;

bool GplayServices::Connected()
{
    return platform::GameServices::Current().IsAuthenticated();
}

void GplayServices::InitAndConnect(bool isManually, const std::function<void()>& callBack)
{
    // A player who is already connected gets no callback, not even on a manual request.
    if (Connected())
        return;
    // The flag is stored as text; whatever does not parse as a boolean counts as not connected.
    // After a stored "false", only a manual request calls back.
    const bool wasConnected = TryParseBool(KeyValueStore::GetString(CONNECTED_TO_GP_SAVE_KEY)).value_or(false);
    if (callBack && (wasConnected || isManually))
        callBack();
}

void GplayServices::OnPlayerConnected()
{
    Log("connection to gps succes");
    KeyValueStore::SetString(CONNECTED_TO_GP_SAVE_KEY, "true");
}

void GplayServices::OnPlayerDisconnected()
{
    Log("connection to gps failed");
    KeyValueStore::SetString(CONNECTED_TO_GP_SAVE_KEY, "false");
}
