#include "social/clans/ClanFounding.h"

#include "game/GameController.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "social/records/SocialRecords.h"

#include <utility>

namespace {

/// A founding has been sent and its answer has not come yet: a profile asked for meanwhile may not show its clan.
bool underWay = false;
/// The profile requests sent in this run, and how many of them went before this run's last founding. A price that an
/// earlier run left is older than every profile of this one.
ClanFounding::ProfileAsk profilesAsked = 0;
ClanFounding::ProfileAsk askedBeforeFounding = 0;

bool CanPay()
{
    return GameController::HasInstance() && GameController::IsProgressLoaded();
}

int& UnconfirmedPrice()
{
    return GameController::GetProgress().UnconfirmedClanPrice;
}

} // namespace

namespace ClanFounding {

ProfileAsk NoteProfileAsked()
{
    return ++profilesAsked;
}

bool TrySpend(int price)
{
    const Ref<GameController> game = GameController::Instance();
    if (price < 0 || game->GetCoins() < price)
        return false;
    // The spending's save writes the unconfirmed price with it.
    UnconfirmedPrice() = price;
    if (!game->TrySpendCoins(price)) {
        UnconfirmedPrice() = 0;
        return false;
    }
    underWay = true;
    askedBeforeFounding = profilesAsked;
    return true;
}

void Confirm()
{
    underWay = false;
    if (CanPay() && std::exchange(UnconfirmedPrice(), 0) > 0)
        StorageController::Instance()->SaveAll(false);
}

void Refund()
{
    underWay = false;
    if (!CanPay())
        return;
    // Adding the coins saves the cleared price with them.
    if (const int price = std::exchange(UnconfirmedPrice(), 0); price > 0)
        GameController::Instance()->AddCoins(price);
}

void AwaitProfile()
{
    underWay = false;
}

bool IsUnsettled()
{
    return !underWay && CanPay() && UnconfirmedPrice() > 0;
}

void Settle(const UserProfileS& profile, ProfileAsk asked)
{
    if (!IsUnsettled() || asked <= askedBeforeFounding)
        return;
    if (profile.clantag.empty())
        return Refund();
    UnconfirmedPrice() = 0;
    StorageController::Instance()->SaveAll(false);
}

} // namespace ClanFounding
