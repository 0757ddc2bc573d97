/*
 * Finds the booster offer for a level in two steps, first the track's list by its key, then the
 * entry by its level. GetElement adds a third step, in which an entry marked as default is
 * replaced by the pack's first one.
 */
#include "player/boosters/LevelBoostersSettingsPack.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(LevelBoostersSettingsPack, engine::Resource);

using Offer = LevelBoostersSettingsPack::LevelBoosterSettings;

void Offer::Describe(TypeBuilder<Offer>& type)
{
    ENGINE_FIELDS(type, byDefault, key, level, boosterType, randomBooster, boosterCount, boosterStage, failsCount);
}

// Such an offer has one stage, with value 0, that applies from a losing streak of 4; byDefault
// stays false.
Offer::LevelBoosterSettings(std::string key, int level, int boosterCount, bool randomBooster, BoosterType boosterType)
    : key(std::move(key)), level(level), boosterType(boosterType), randomBooster(randomBooster),
      boosterCount(boosterCount), boosterStage{0}, failsCount{4}
{
}

BoosterType Offer::GetBoosterType() const
{
    return randomBooster ? engine::Random::Pick(randomBoosterTypes) : boosterType;
}

void Offer::IncreaseCapacity()
{
    boosterStage.push_back(0);
    failsCount.push_back(0);
}

void Offer::RemoveAt(int index)
{
    // Length() measures only boosterStage, so failsCount is checked too. Both lists lose the entry
    // or neither does, which keeps their indices paired.
    if (index < 0 || index >= Length() || index >= std::ssize(failsCount))
        return;
    boosterStage.erase(boosterStage.begin() + index);
    failsCount.erase(failsCount.begin() + index);
}

void LevelBoostersSettingsPack::LevelBoosterSettingsList::Describe(engine::TypeBuilder<LevelBoosterSettingsList>& type)
{
    ENGINE_FIELDS(type, key, value);
}

void LevelBoostersSettingsPack::Describe(engine::TypeBuilder<LevelBoostersSettingsPack>& type)
{
    ENGINE_FIELDS(type, levelBoosterSettingsList, xmlChanginTime);
}

const std::vector<Offer>& LevelBoostersSettingsPack::GetLevels(const std::string& key) const
{
    // The result is a reference, so an unknown key needs an empty list that outlives the call.
    static const std::vector<Offer> none;
    const auto found = std::ranges::find(levelBoosterSettingsList, key, &LevelBoosterSettingsList::key);
    return found != levelBoosterSettingsList.end() ? found->value : none;
}

const Offer* LevelBoostersSettingsPack::SelectElement(const std::string& key, int level) const
{
    const std::vector<Offer>& offers = GetLevels(key);
    const auto found = std::ranges::find(offers, level, &Offer::level);
    return found != offers.end() ? &*found : nullptr;
}

const Offer* LevelBoostersSettingsPack::GetElement(const std::string& key, int level) const
{
    const Offer* offer = SelectElement(key, level);
    return offer && offer->byDefault ? &levelBoosterSettingsList.front().value.at(0) : offer;
}
