/*
 * Turns the attachment text of a system mail into something the player receives. `Split` parts the
 * text and `Find` maps its type to a gift index; the caller puts index and amount into a
 * `Payment`, and `Pay` hands them to `Grant`, which applies the gift and saves.
 */
#include "social/inbox/SystemRewards.h"

#include "core/Basics.h"
#include "engine/data/Strings.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/PlainGifts.h"

#include <array>
#include <charconv>

using namespace engine;

namespace SystemRewards {
namespace {

constexpr int UnlimitedLives = 2, TimedRainbow = 7, TimedSplash = 8, TimedFishFly = 9, CharacterScrap = 10;

// The last number of each row goes to the pack's `GetGift` unchanged, so the rows must agree with
// the order of gifts in "CommonReward".
constexpr std::array Kinds{
    Kind{"Coins", "Gift.Coins_2", 1},
    Kind{"UnlimitedLives", "Gift.InfinityLives", UnlimitedLives},
    Kind{"WoodenSpoon", "Gift.WoodenSpoon", 3},
    Kind{"OvenMitten", "Gift.OvenMitten", 4},
    Kind{"PastryBag", "Gift.PastryBag", 5},
    Kind{"CakeSpade", "Gift.CakeSpade", 6},
    Kind{"Timed_Energy", "Gift.Timed_Energy", TimedRainbow},
    Kind{"Timed_Splash", "Gift.Timed_Splash", TimedSplash},
    Kind{"Timed_FishFly", "Gift.Timed_FishFly", TimedFishFly},
    Kind{"ScrapNPC", "Gift.Scrap_NPC", CharacterScrap},
};

} // namespace

const Kind* Find(std::string_view type)
{
    const auto found = std::ranges::find(Kinds, type, &Kind::type);
    return found == Kinds.end() ? nullptr : &*found;
}

Attachment Split(const std::string& pack)
{
    Attachment attachment;
    // "Coins;50" gives "Coins", "50" and 50. Without a separator the whole text is the type, and
    // the empty amount parses to 0. Parsing stops at the first character that is no digit, so
    // "50x" gives 50 while `amountText` keeps "50x"; a number too large for an int gives 0.
    const size_t separator = pack.find(';');
    attachment.type = pack.substr(0, separator);
    if (separator != std::string::npos)
        attachment.amountText = pack.substr(separator + 1);
    const std::string_view text = attachment.amountText;
    if (std::from_chars(text.data(), text.data() + text.size(), attachment.amount).ec != std::errc())
        attachment.amount = 0;
    return attachment;
}

std::shared_ptr<GiftNode> Gift(int giftIndex)
{
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->AllGiftsPacks())
        return nullptr;
    const Asset<BasePack> pack = game->AllGiftsPacks()->GetPack(PackName);
    return pack ? pack->GetGift(giftIndex) : nullptr;
}

bool Grant(int giftIndex, int amount)
{
    const std::shared_ptr<GiftNode> shared = Gift(giftIndex);
    if (!shared)
        return false;
    // Not null here, since `Gift` finds nothing without a game controller.
    const Ref<GameController> game = GameController::Instance();
    switch (giftIndex) {
    case UnlimitedLives: {
        // The cast is unchecked: the gift at index 2 of the pack has to be an
        // `InfinityLivesGiftNode`. The amount counts as seconds, so 3600 is one hour.
        const auto copy = std::static_pointer_cast<InfinityLivesGiftNode>(shared->Clone());
        copy->timeInSeconds = amount;
        copy->ApplyGift();
        break;
    }
    case TimedRainbow: game->UseInfinityTimedRainbow(amount); break;
    case TimedSplash: game->UseInfinityTimedSplash(amount); break;
    case TimedFishFly: game->UseInfinityTimedFishFly(amount); break;
    case CharacterScrap: break;
    default: {
        const auto copy = std::static_pointer_cast<GiftNode>(shared->Clone());
        copy->SetValue(amount);
        copy->ApplyGift();
        break;
    }
    }
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
    return true;
}

void Pay(const Payment& payment)
{
    // The two parts are independent, and a default `Payment` passes neither test. Index 0 counts
    // as a gift; only a negative one means none.
    if (payment.lives > 0)
        GameController::Instance()->RefillHearts(payment.lives);
    if (payment.giftIndex >= 0 && !Grant(payment.giftIndex, payment.amount))
        Log("The gift {} of {} cannot be found", payment.giftIndex, PackName);
}

} // namespace SystemRewards
