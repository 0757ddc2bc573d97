// Steers the desktop stand-ins of the phone's services.
#include "gametool/Failure.h"
#include "gametool/script/Script.h"
#include "gametool/script/Services.h"
#include "platform/CloudMessaging.h"
#include "platform/DesktopAdvertising.h"
#include "platform/DesktopFacebook.h"
#include "platform/DesktopStore.h"
#include "platform/GameServices.h"
#include "platform/LocalNotifications.h"
#include "platform/Push.h"
#include "platform/ShareSheet.h"
#include "shop/ads/AdvertisementManager.h"

namespace gametool {
namespace {

using namespace platform;

template <class StandIn>
StandIn& InUse()
{
    return dynamic_cast<StandIn&>(StandIn::Current());
}

// Returns a reference to the service's own field, which SetOutcome then overwrites. For the store
// that field is `initialization`; how a purchase ends is chosen separately with `store-dialog`.
Outcome& OutcomeOf(const std::string& service)
{
    if (service == "facebook")
        return InUse<DesktopFacebook>().outcome;
    if (service == "push")
        return InUse<DesktopPush>().outcome;
    if (service == "messaging")
        return InUse<DesktopCloudMessaging>().outcome;
    if (service == "notifications")
        return InUse<DesktopLocalNotifications>().outcome;
    if (service == "games")
        return InUse<DesktopGameServices>().outcome;
    if (service == "share")
        return InUse<DesktopShareSheet>().outcome;
    if (service == "store")
        return InUse<DesktopStore>().initialization;
    throw Failure("there is no service {}", service);
}

void SetOutcome(Arguments& arguments)
{
    Outcome& outcome = OutcomeOf(arguments.Word());
    const std::string word = arguments.Word();
    // Only three words get past this check, so the last branch of the choice below can only mean
    // cancel.
    if (word != "succeed" && word != "fail" && word != "cancel")
        throw Failure("{} is no outcome", word);
    outcome = word == "succeed" ? Outcome::Succeed : word == "fail" ? Outcome::Fail : Outcome::Cancel;
}

} // namespace

// Stands outside the unnamed namespaces so that code in other files can call it too; the `ads`
// command is its caller here.
void UseAdvertising(std::string_view name, double readySeconds)
{
    // Raises only the first letter, so readyLater becomes ReadyLater; the other letters stay as
    // given.
    std::string word(name);
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(word[0]));
    // The name is parsed before Use is called, so an unknown one leaves the present advertising as
    // it was.
    const auto mode = engine::ParseEnum<AdvertisingMode>(word);
    if (!mode)
        throw Failure("{} is no way for the videos to behave", name);
    DesktopAdvertising& network = platform::Advertising::Use<DesktopAdvertising>();
    network.mode = *mode;
    network.readySeconds = readySeconds;
    // A manager that already exists has to choose its source again after the change. If there is
    // none yet, there is nothing to update, and the settings simply wait on the network.
    if (AdvertisementManager::HasInstance())
        AdvertisementManager::Instance()->ChooseSource();
}

namespace {

const Registered<ScriptCommand> commands{
    {"service", "facebook|push|messaging|notifications|games|share|store succeed|fail|cancel",
     "Chooses how a service answers from now on.", SetOutcome},
    {"store-dialog", "buy|cancel|decline|pending|twice [SECONDS]",
     "Chooses how the store's purchase dialog ends from now on; a pending payment arrives after SECONDS (3).",
     [](Arguments& arguments) {
         DesktopStore& store = InUse<DesktopStore>();
         const std::string word = arguments.Word();
         // The usage gives the endings in lower case, and the first letter is raised for the
         // enumeration: twice becomes Twice.
         const auto dialog =
             engine::ParseEnum<StoreDialog>(std::string(1, static_cast<char>(std::toupper(word[0]))) + word.substr(1));
         if (!dialog)
             throw Failure("{} is no way for the dialog to end", word);
         store.dialog = *dialog;
         // Without SECONDS the store keeps the delay it has: after `pending 5`, a plain `pending`
         // still takes 5 seconds.
         if (!arguments.IsEmpty())
             store.pendingSeconds = arguments.Number();
     }},
    {"store-region", "allowed|forbidden", "Whether the player's region lets the store sell.",
     [](Arguments& arguments) { InUse<DesktopStore>().purchasesAllowed = arguments.Word() == "allowed"; }},
    {"ads", "Ready|NeverReady|ReadyLater|Interrupted|Failed [SECONDS]",
     "Chooses how the videos behave from now on; with ReadyLater they come after SECONDS (10).",
     [](Arguments& arguments) {
         const std::string mode = arguments.Word();
         // Here a missing SECONDS means 10 each time, whatever an earlier `ads` line set.
         UseAdvertising(mode, arguments.IsEmpty() ? 10 : arguments.Number());
     }},
    {"facebook-player", "ID", "Chooses who the next Facebook login is.",
     [](Arguments& arguments) { InUse<DesktopFacebook>().playerId = arguments.Word(); }},
};

} // namespace
} // namespace gametool
