#pragma once

// What the offer popups, their pack elements and the sale icons share.

#include "core/Basics.h"
#include "ui/UiFwd.h"

#include <string>

class BaseReward;
class SpecialOffer;
class SpecialOfferSO;
class UISpecialOfferReward;

namespace OfferViews {

void SetText(const Ref<engine::Text>& text, const std::string& value);
void Show(const Ref<SceneObject>& object, bool shown);
/// Puts an element where a marker of the same parent frame stands.
void PlaceAt(const Ref<SceneObject>& element, const Ref<SceneObject>& marker);
/// The discount without its "%" signs.
std::string WithoutPercentSign(std::string text);
/// The countdown of an offer: "hh:mm:ss" within a day, else days and hours; none while there is nothing to count.
std::optional<std::string> CountdownText(const SpecialOffer& offer);
/// A copy of the reward template that the look names for `elementName` ("plus" for the sign between rewards), under
/// `parent` with its art filled in; none when the template cannot be had.
Ref<SceneObject> MakeRewardObject(const SpecialOfferSO& look, const std::string& elementName, Ref<SceneObject> parent);
/// The element of a reward, showing its amount; none when its template cannot be had.
Ref<UISpecialOfferReward> MakeRewardElement(const SpecialOfferSO& look, const BaseReward& reward,
                                            Ref<SceneObject> parent);
/// Coins are shown by a popup's own coin group.
bool IsCoins(const BaseReward& reward);

} // namespace OfferViews
