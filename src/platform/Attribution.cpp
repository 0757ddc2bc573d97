#include "platform/Attribution.h"

#include "engine/data/Crypto.h"
#include "engine/data/KeyValueStore.h"

namespace platform {
namespace {

using engine::KeyValueStore;

constexpr char InstallIdKey[] = "Desktop.InstallId";

/// Reports to nobody; it only makes up an install id and remembers it.
class DesktopAttribution : public Attribution {
public:
    std::string InstallId() override
    {
        if (!KeyValueStore::HasKey(InstallIdKey)) {
            KeyValueStore::SetString(InstallIdKey, engine::NewGuid());
            KeyValueStore::Save();
        }
        return KeyValueStore::GetString(InstallIdKey);
    }

    void SetReferrer(const std::string&) override {}

    void Start(const std::string&, bool) override { started = true; }
    bool IsStarted() const override { return started; }

private:
    bool started = false;
};

} // namespace

std::unique_ptr<Attribution> Attribution::MakeDefault()
{
    return std::make_unique<DesktopAttribution>();
}

} // namespace platform
