#pragma once

#include "core/Basics.h"
#include "engine/tween/Curve.h"
#include "ui/UiFwd.h"
#include "ui/animation/SkeletonAnimData.h"
#include <cstdint>

class BaseReward;
class GiftNode;
struct FriendInfo;
enum class BoosterType;

/// Flies rewards to their counters, paying them as they land, and holds the small motions and conversions that
/// screens share. Positions are in the world. What needs none of its settings is static.
class UIAnimationAssistant : public Component {
public:
    enum class ColorType { Normal, Gray };

    static void Describe(TypeBuilder<UIAnimationAssistant>& type);

    /// Set once the window manager exists.
    static inline Ref<UIAnimationAssistant> main;

    void OnCreate() override { main = this; }

    /// Pays exactly `coinCount` coins, also when its host is stopped half way. Ends about when the last coin lands.
    /// With `levelCoins` the coins are in the wallet already, as a won level's are: their flight only shows them on
    /// the counters.
    Routine FlyCoinRewardsRoutine(int coinCount, Vec3 fromPos, Vec3 toPos, bool levelCoins = false);
    void TryShowFlyCoinRewards(int coinCount, Vec3 fromPos, Vec3 toPos);
    /// One life flies, whatever the count, and is paid as it lands.
    Routine FlyLifeRewardsRoutine(Vec3 fromPos, int lifeCount);
    /// A heart flies to the lives counter for a life that was paid before it set off; it pays nothing.
    Routine FlyLifeViewRoutine(Vec3 fromPos);
    void TryShowFlyLifeRewards(Vec3 fromPos);
    /// Pays each booster as it lands, unless they were paid before it set off.
    Routine FlyBoosterRewardsRoutine(Vec3 fromPos, BoosterType boosterType, int flyCount, bool paidBefore = false);
    static void AddOneCoinCurrency();
    static void AddOneLife();

    // The motions return the seconds that they take.
    float RewardItemFlyTo(Ref<SceneObject> flyobj, Vec3 targetPos, Vec3 punchVec, float upScale) const;
    static float ObjectFlyTo(Ref<SceneObject> obj, Vec3 targetPos, Vec3 punchVec, float upScale, float endScale);
    /// Pulses, then flies on a curve that bends towards `control`.
    float ObjFlyToWithBezier(Ref<SceneObject> obj, Vec3 control, Vec3 end, float time) const;
    float ObjFlyToCenterWithBezier(Ref<SceneObject> obj, Vec3 control, Vec3 end, float upScale, float endScale) const;
    static float DoScale(Ref<SceneObject> obj, float toScale, float scaleDuration);
    /// Lets a text or an image rise and fade.
    static void CoinTextAnimation(Ref<engine::Graphic> cointext);
    /// A sprite that looks like the object and is drawn above the board.
    static Ref<SceneObject> GetCopyImage(Ref<SceneObject> originSr);

    /// Evenly timed points of the curve, without its start.
    std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos) const;
    static Vec3 Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t);
    static Vec3 Bezier3(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, float t);

    /// Queues the steps, after dropping every completion handler of the skeleton.
    static void ShowSkeletonAnimationWithIndex(Ref<engine::Skeleton> skeleton, std::vector<SkeletonAnimData> steps,
                                               bool setupPoseflag);

    /// `num` times the gift; null for a kind that is no reward.
    static std::shared_ptr<BaseReward> GiftNodeToReward(const std::shared_ptr<GiftNode>& node, int num);
    static std::vector<std::shared_ptr<BaseReward>>
    GiftNodeToReward(const std::vector<std::shared_ptr<GiftNode>>& nodes, int num);

    /// The days begun, or "hh:mm:ss" on the last one.
    static std::string GetTimeFormatDailyAutoHour(int seconds);
    /// "hh:mm:ss" with any number of hours.
    static std::string GetTimeFormatInLongString(int seconds);
    static float GetTimeFormatDailyAutoHourPercent(int seconds, int totalDays);
    /// Whether now lies strictly inside the period, by the server's clock if that is reliable.
    static bool CheckTimeOpen(int unixTimeStart, int duration);

    /// Shows a friend's picture from the cache, or downloads it. A failure leaves the icon as it is.
    static Routine GetUserImage(std::string imageIndex, Ref<engine::Image> playerIcon, std::string picUrl);
    /// Puts lives into the inbox.
    static void AddLives(int livesCount);
    static std::string GetNameAuto(const FriendInfo& info);

    static Routine PlayChildParticles(Ref<SceneObject> obj, float delay);
    static void PlayChildParticles(Ref<SceneObject> obj);
    static void StopChildParticles(Ref<SceneObject> obj);

    static void SetParentZero(Ref<SceneObject> child, Ref<SceneObject> parent);
    static void SetMyselfZero(Ref<SceneObject> child, float scale);
    static void ClearChild(Ref<SceneObject> t);
    /// Replaces the parent's children by one copy of `item` for each element.
    template <class List, class Update>
    static void GridUtil(Ref<SceneObject> parent, Ref<SceneObject> item, const List& listData, Update OnItemUpdate)
    {
        ClearChildImmediately(parent);
        for (const auto& element : listData)
            OnItemUpdate(AddCopy(item, parent), element);
    }

    /// "RRGGBBAA"
    static std::string ColorToHex(Color color);
    static Color HexToColor(const std::string& hex);
    static Color GetColor(ColorType type);
    /// The decimal digits, most significant first.
    static std::vector<int> NumToSingleInt(int num);
    static std::string GetStreamingAssetsPath();
    /// A byte count such as "1.50 K".
    static std::string CountSize(std::int64_t Size);

protected:
    /// Whether the server's time is reliable.
    static bool CheckServer(int& serverTime);

private:
    static void ClearChildImmediately(Ref<SceneObject> parent);
    static Ref<SceneObject> AddCopy(Ref<SceneObject> item, Ref<SceneObject> parent);
    /// Sends an item off, and calls `landed` when it has arrived and is gone.
    float Launch(Ref<SceneObject> item, Vec3 from, Vec3 to, Action landed) const;
    /// A null reward pays nothing as it lands.
    void LaunchReward(Ref<SceneObject> view, Vec3 from, Ref<SceneObject> target,
                      std::shared_ptr<BaseReward> reward) const;
    void FlyLife(Vec3 fromPos, std::shared_ptr<BaseReward> reward) const;

    Ref<SceneObject> flyCoinPrefab;
    engine::Curve collectChipFlyToCurveX;
    engine::Curve collectChipFlyToCurveY;
    float finishScale = 1;
    engine::Curve collectChipFlyToScaleCurve;
    float _pointCount = 5;
};
