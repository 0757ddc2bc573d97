/*
 * Keeps an install id in the key-value store and gathers tracked events in memory, where `outcome`
 * decides whether an event is kept.
 */
#include "platform/Attribution.h"

#include "engine/data/Crypto.h"
#include "engine/data/KeyValueStore.h"

namespace platform {
namespace {

using engine::KeyValueStore;

constexpr char InstallIdKey[] = "Desktop.InstallId";

} // namespace

std::string DesktopAttribution::InstallId()
{
    // Only the first request makes an id; saving it at once lets later runs find the same one.
    if (!KeyValueStore::HasKey(InstallIdKey)) {
        KeyValueStore::SetString(InstallIdKey, engine::NewGuid());
        KeyValueStore::Save();
    }
    return KeyValueStore::GetString(InstallIdKey);
}

void DesktopAttribution::TrackEvent(const Event& event)
{
    if (outcome == Outcome::Succeed)
        events.push_back(event);
}

std::unique_ptr<Attribution> Attribution::MakeDefault()
{
    return std::make_unique<DesktopAttribution>();
}

} // namespace platform
