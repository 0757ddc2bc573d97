// The businesses that become ready a fixed time after their last use.
#pragma once

#include "shop/ads/PlayType.h"
#include "town/business/BusinessItem.h"
#include "ui/windows/PopupCallbackParameters.h"

class RandomGameObject;
class UICurrencyController;

namespace Business {

/// Ready once the period of its level has passed since it was built or last used.
class TimedBusinessItem : public BusinessItem {
public:
    bool Ready() override;
    /// Building starts the first period.
    void OnBuildAction() override;
    /// Seconds of a period at the current level.
    virtual int GetTime();
    /// Seconds until it is ready; negative once it is.
    int GetLeftTime();

    /// Unix seconds of the last use or of building.
    int startTime = 0;
    /// Seconds of a period, for each level.
    std::vector<int> time;
};

/// Its use only counts as a use.
class TimedActionBusiness : public TimedBusinessItem {
public:
    virtual void Init(const std::string& name, const std::vector<int>& time, int maxLvl, int price, BuildType buildType,
                      State state, SoftCurrencyType currencyType, Type type, Asset<engine::Sprite> storeIcon);

    std::string GetCloudInfo() override { return ""; }

protected:
    /// Takes the settings' values, without loading the building.
    void SetFields(const std::string& name, const std::vector<int>& time, int maxLvl, int price, BuildType buildType,
                   State state, SoftCurrencyType currencyType, Type type, Asset<engine::Sprite> storeIcon);
};

/// Plays a rewarded advertisement; its period is the advertisement's cooldown, and it is ready whenever an
/// advertisement is.
class AdsTimedActionBusiness : public TimedActionBusiness {
public:
    static constexpr char StorePlacement[] = "Business_tab";

    void Init(const std::string& name, const std::vector<int>& time, int maxLvl, int price, BuildType buildType,
              State state, SoftCurrencyType currencyType, Type type, Asset<engine::Sprite> storeIcon) override;
    bool Ready() override;
    /// Shows one of the banner's variants while ready.
    std::string GetCloudInfo() override;
    void Action() override { Action(StorePlacement); }
    void CloudAction() override { Action(StorePlacement); }

    /// Offers the advertisement when it is ready; the use counts either way.
    virtual void Action(const std::string& placement);
    virtual void OnAccepted(PopupCallbackParameters result, const std::string& placement);
    /// Starts the next period; the advertisement itself grants nothing.
    virtual void OnRewardedComplete(PlayType playType);

    PlayType adsType = PlayType::OnScene;
    /// The banner on the building.
    Ref<RandomGameObject> randomObject;
};

/// Gives a life.
class LivesTimedActionBusiness : public TimedActionBusiness {
public:
    static constexpr char LivesFullText[] = "You lives are full.";

    /// Its callers offer it only when ready, so it doesn't ask.
    void Action() override;
    void CloudAction() override { Action(); }
};

/// Pays an income in a currency.
class TimedCurrencyBusiness : public TimedBusinessItem {
public:
    /// Seconds that each unit of income takes to count up on the currency bar.
    static constexpr float CountUpSecondsPerUnit = 0.05f;

    void Init(const std::string& name, const std::vector<int>& income, const std::vector<int>& time, int maxLvl,
              int price, BuildType buildType, State state, SoftCurrencyType currencyType,
              SoftCurrencyType incomeCurrencyType, Type type);

    std::string GetCloudInfo() override;
    void Action() override;
    void CloudAction() override;
    /// Pays out and starts the next period, when ready.
    void GetIncome();

    SoftCurrencyType incomeCurrencyType = SoftCurrencyType::Stars;
    /// For each level.
    std::vector<int> income;
    /// The town screen's, which counts the income up.
    Ref<UICurrencyController> currencyController;
};

} // namespace Business
