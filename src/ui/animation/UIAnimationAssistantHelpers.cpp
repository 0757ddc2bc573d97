/*
 * Helpers for the user interface, from rewards and countdown texts to avatars, particles, scene
 * objects and colours. The functions are largely independent and keep no state in this code; where
 * they build on each other, a general form wraps a simpler one, as the list form of
 * GiftNodeToReward does with the single form. The coroutines wait across frames, so they test
 * their references again after waiting. The plain functions on scene objects dereference what they
 * are given without a test.
 */
#include "ui/animation/UIAnimationAssistant.h"

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "engine/base/Folders.h"
#include "engine/data/DateTime.h"
#include "engine/data/Format.h"
#include "engine/net/HttpRequest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "player/gifts/PlainGifts.h"
#include "player/rewards/Rewards.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"

using namespace engine;

namespace {

// Waited twice in GetUserImage, so a downloaded avatar takes at least 0.6 seconds to appear, while
// a cached one is set at once.
constexpr float AvatarPause = 0.3f;
/// A download that makes no progress for this long is given up.
constexpr double AvatarStallSeconds = 30;

// Chooses the reward by the node's dynamic type. The result is null for a currency other than
// coins, a booster that is not in the stocked list, and a node type not tested here. The amount is
// the final one, already multiplied by the caller.
std::shared_ptr<BaseReward> RewardFor(const GiftNode& node, int amount)
{
    using enum BoosterType;
    constexpr BoosterType stocked[] = {Bomb_H,     Bomb_FishFly, Bomb_Square, Bomb_Rainbow, WoodenSpoon,
                                       OvenMitten, PastryBag,    CakeSpade,   Bomb_Splash};
    if (const auto* currency = dynamic_cast<const CurrencyGiftNode*>(&node))
        return currency->valueType == SoftCurrencyType::Coins ? std::make_shared<CoinsReward>(amount) : nullptr;
    if (const auto* booster = dynamic_cast<const BoosterGiftNode*>(&node))
        return std::ranges::count(stocked, booster->valueType) > 0
                   ? std::make_shared<BoosterReward>(booster->valueType, amount)
                   : nullptr;
    if (dynamic_cast<const LivesGiftNode*>(&node))
        return std::make_shared<OneLiveRefillReward>(amount);
    if (dynamic_cast<const InfinityLivesGiftNode*>(&node))
        return std::make_shared<UnlimitedLivesReward>(amount);
    if (dynamic_cast<const MoveCountGiftNode*>(&node))
        return std::make_shared<MoveCountReward>(amount);
    return nullptr;
}

// Waits in rounds of AvatarStallSeconds and aborts when a round brings no new bytes. There is no
// limit on the total time: a download at 10 KB that reaches 11 KB after 30 seconds gets another
// 30, and is aborted if it still stands at 11 KB then. The loop ends only when IsDone turns true,
// so an aborted request has to report itself done.
Routine AwaitUnlessStalled(HttpRequest request)
{
    while (!request.IsDone()) {
        const std::int64_t before = request.DownloadedBytes();
        // Unscaled time keeps the limit the same when game time is slowed or paused.
        const double deadline = Time::UnscaledNow() + AvatarStallSeconds;
        co_await Until([request, deadline] { return request.IsDone() || Time::UnscaledNow() >= deadline; });
        if (request.DownloadedBytes() == before)
            request.Abort();
    }
}

} // namespace

// The amount is num times the node's own value, so 3 of a gift worth 5 give a reward of 15. A null
// node and a node without a matching reward are both logged and give null, which callers must
// expect.
std::shared_ptr<BaseReward> UIAnimationAssistant::GiftNodeToReward(const std::shared_ptr<GiftNode>& node, int num)
{
    std::shared_ptr<BaseReward> reward = node ? RewardFor(*node, num * node->Value()) : nullptr;
    if (!reward)
        Log("未找到该转换方法，请加入:{}", node ? node->giftName : "");
    return reward;
}

// Nodes that yield no reward are left out, so the result can be shorter than the input and its
// indexes need not match.
std::vector<std::shared_ptr<BaseReward>>
UIAnimationAssistant::GiftNodeToReward(const std::vector<std::shared_ptr<GiftNode>>& nodes, int num)
{
    std::vector<std::shared_ptr<BaseReward>> rewards;
    for (const std::shared_ptr<GiftNode>& node : nodes)
        if (std::shared_ptr<BaseReward> reward = GiftNodeToReward(node, num))
            rewards.push_back(std::move(reward));
    return rewards;
}

// From one full day on, the started day is counted as well: 90000 seconds are 1 day and 1 hour and
// show as 2 days. Below that the clock form takes over, so 86399 seconds show as 23:59:59.
std::string UIAnimationAssistant::GetTimeFormatDailyAutoHour(int seconds)
{
    const int days = TimeSpan::FromSeconds(seconds).Days();
    return days >= 1 ? Format("{0} " + Language::Get("Countdown.days"), days + 1) : GetTimeFormatInLongString(seconds);
}

// Total hours are used so that long spans do not wrap at a day: 90061 seconds give 25:01:01.
std::string UIAnimationAssistant::GetTimeFormatInLongString(int seconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return Format("{0:00}:{1:00}:{2:00}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

// Gives a fraction rather than a percentage, and it moves in steps of whole days. With 200000
// seconds left of 7 days, 2 whole days remain and the result is 5/7, about 0.71. totalDays must
// not be zero.
float UIAnimationAssistant::GetTimeFormatDailyAutoHourPercent(int seconds, int totalDays)
{
    return static_cast<float>(totalDays - TimeSpan::FromSeconds(seconds).Days()) / static_cast<float>(totalDays);
}

// serverTime is written even when the result is false, so the return value decides whether it may
// be used.
bool UIAnimationAssistant::CheckServer(int& serverTime)
{
    const GameServerTimerResult time = GameServer::Instance().GetServerTime();
    serverTime = time.value;
    const bool reliable = time.status == GameServerTimerStatus::Reliable;
    if (!reliable && ResourceManager::GetGeneralSettings()->DebugMode())
        Log("GameServerTimerStatus: {}", ToString(time.status));
    return reliable;
}

// Both ends are excluded: with a start of 1000 and a duration of 60, it is open from 1001 to 1059.
// Without a reliable server time the value from DateTimeUtils replaces it. Comparing the elapsed
// time avoids the sum of start and duration, which could overflow.
bool UIAnimationAssistant::CheckTimeOpen(int unixTimeStart, int duration)
{
    int now = 0;
    if (!CheckServer(now))
        now = DateTimeUtils::GetCurrentTime();
    return now > unixTimeStart && now - unixTimeStart < duration;
}

// Uses the cached picture if there is one, and otherwise downloads it, shows it and adds it to the
// cache. On failure the icon keeps the sprite it had. The strings are taken by value because the
// coroutine outlives the call that started it.
Routine UIAnimationAssistant::GetUserImage(std::string imageIndex, Ref<Image> playerIcon, std::string picUrl)
{
    if (!playerIcon)
        co_return;
    if (const Asset<Sprite> cached = FacebookActions::LoadFriendIconFormCache(imageIndex)) {
        playerIcon->SetSprite(cached);
        co_return;
    }
    // Sent before the first pause, so the download already runs during it.
    const HttpRequest request = HttpRequest::Get(picUrl).Send();
    co_await Seconds(AvatarPause);
    co_await AwaitUnlessStalled(request);
    co_await EndOfFrame();
    co_await Seconds(AvatarPause);
    if (request.Failed()) {
        Log("fbavatarurl Error: {}", request.Error());
        co_return;
    }
    Log("UIAnimationAssistantfbavatarurl req ok");
    const Asset<Sprite> picture = Sprite::FromBytes(request.Body());
    // The icon may have been destroyed during the waits, so the test at the top no longer holds
    // here. In that case the picture is not cached either.
    if (!picture || !playerIcon) {
        Log("UIAnimationAssistantfb texture is NUll ");
        co_return;
    }
    playerIcon->SetSprite(picture);
    FacebookActions::AddUserImageIntoCatche(imageIndex, picture, false);
}

// Sends the lives one by one; a count of zero or less sends none.
void UIAnimationAssistant::AddLives(int livesCount)
{
    for (int life = 0; life < livesCount; ++life)
        GameController::SendLifeToInbox();
}

// The tag is the last resort and is returned even when it is empty.
std::string UIAnimationAssistant::GetNameAuto(const FriendInfo& info)
{
    return !info.UserNick.empty() ? info.UserNick : !info.FirstName.empty() ? info.FirstName : info.UserTag;
}

// The object can be gone once the delay is over, and the immediate overload would dereference it
// without a test.
Routine UIAnimationAssistant::PlayChildParticles(Ref<SceneObject> obj, float delay)
{
    co_await Seconds(delay);
    if (obj)
        PlayChildParticles(obj);
}

void UIAnimationAssistant::PlayChildParticles(Ref<SceneObject> obj)
{
    for (const Ref<ParticleSystem>& system : obj->GetComponentsInChildren<ParticleSystem>())
        system->Play(false);
}

void UIAnimationAssistant::StopChildParticles(Ref<SceneObject> obj)
{
    for (const Ref<ParticleSystem>& system : obj->GetComponentsInChildren<ParticleSystem>())
        system->Stop(false);
}

// The reset comes after the change of parent, so that position, angle and scale are relative to
// the new one.
void UIAnimationAssistant::SetParentZero(Ref<SceneObject> child, Ref<SceneObject> parent)
{
    child->SetParent(parent, Keep::Local);
    SetMyselfZero(child, 1);
}

void UIAnimationAssistant::SetMyselfZero(Ref<SceneObject> child, float scale)
{
    child->SetLocalPosition(Vec3(0));
    child->SetLocalAngle(0);
    child->SetLocalScale(Vec3(scale));
}

void UIAnimationAssistant::ClearChild(Ref<SceneObject> t)
{
    t->DestroyChildren();
}

// Runs from the last child to the first, because each removal shifts the children behind it and a
// forward loop would skip some.
void UIAnimationAssistant::ClearChildImmediately(Ref<SceneObject> parent)
{
    for (int child = parent->ChildCount() - 1; child >= 0; --child)
        DestroyImmediately(parent->Child(child));
}

// The copy is activated explicitly, so an inactive template can serve as the item. The item's own
// local position, angle and scale are not kept.
Ref<SceneObject> UIAnimationAssistant::AddCopy(Ref<SceneObject> item, Ref<SceneObject> parent)
{
    const Ref<SceneObject> copy = Instantiate(item, parent);
    copy->SetActive(true);
    SetMyselfZero(copy, 1);
    return copy;
}

// Writes red, green, blue and alpha as two digits each, so opaque white is FFFFFFFF. Channels must
// lie between 0 and 1: a value of 2 would give 1FE, three digits, and shift the pairs that
// HexToColor reads.
std::string UIAnimationAssistant::ColorToHex(Color color)
{
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Expects eight hex digits without a leading sign. Alpha is required: with six digits the last
// pair is empty and std::stoi throws.
Color UIAnimationAssistant::HexToColor(const std::string& hex)
{
    const auto byte = [&](size_t start) { return std::stoi(hex.substr(start, 2), nullptr, 16); };
    return Color::FromBytes(byte(0), byte(2), byte(4), byte(6));
}

Color UIAnimationAssistant::GetColor(ColorType type)
{
    return type == ColorType::Gray ? Color{0.8f, 0.8f, 0.8f, 0.5f} : Color::White();
}

// Gives the decimal digits from the highest down: 305 becomes 3, 0, 5, and 0 becomes a single 0.
// The number must not be negative, since a minus sign would be converted like a digit.
std::vector<int> UIAnimationAssistant::NumToSingleInt(int num)
{
    std::vector<int> digits;
    for (const char digit : std::to_string(num))
        digits.push_back(digit - '0');
    return digits;
}

std::string UIAnimationAssistant::GetStreamingAssetsPath()
{
    return "file://" + ProjectFolder() + "/assets";
}

// Divides by 1024 until the amount is below it or the last unit is reached: 1536 becomes "1.50 K",
// while 2048 G stays in G. The test on unit keeps the index inside the table.
std::string UIAnimationAssistant::CountSize(std::int64_t Size)
{
    constexpr const char* units[] = {" Byte", " K", " M", " G"};
    auto amount = static_cast<double>(Size);
    size_t unit = 0;
    for (; amount >= 1024 && unit + 1 < std::size(units); ++unit)
        amount /= 1024;
    return ToString(amount, "F2") + units[unit];
}
