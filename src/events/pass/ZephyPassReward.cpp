/*
 * Registers the row component and its two nested structs with reflection, each listing its own
 * fields, so that the panel's columns and their parts can be described along with it.
 */
#include "events/pass/ZephyPassReward.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(ZephyPassReward, Component);

void ZephyPassReward::Reward::Describe(TypeBuilder<Reward>& type)
{
    ENGINE_FIELDS(type, reward, rewardBoxSpine, Button, toggle, pos);
}

void ZephyPassReward::RewardPanel::Describe(TypeBuilder<RewardPanel>& type)
{
    ENGINE_FIELDS(type, line, slider, level, rewards);
}

void ZephyPassReward::Describe(TypeBuilder<ZephyPassReward>& type)
{
    ENGINE_FIELDS(type, rewardPanel);
}
