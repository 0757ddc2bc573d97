/*
 * Turns one "mail" element into the fields and reward objects of a `Mail`, and later hands those
 * rewards out. `ReadXml` copies the attributes, then walks the element for "reward" children,
 * builds an object by each one's "type" and lets that object read its own values.
 * `ReceiveAllRewards` runs over the list that this left behind, in file order.
 */
#include "social/mail/Mail.h"

#include "core/Basics.h"
#include "engine/data/Xml.h"
#include "social/mail/MailRewards.h"

#include <functional>

using namespace engine;

namespace {

std::string Attribute(const XmlElement& element, std::string_view name)
{
    const std::string* value = element.FindAttribute(name);
    return value ? *value : std::string();
}

/// Calls `visit` for each element of that name below `root` in document order, not looking inside the ones found.
void ForEachOutermost(const XmlElement& root, std::string_view name,
                      const std::function<bool(const XmlElement&)>& visit, bool& going)
{
    // `going` is one flag shared by all the levels of the recursion, so a `visit` that returns
    // false deep down also ends the loops above it.
    for (const XmlElement& child : root.children) {
        if (!going)
            return;
        if (child.name == name)
            going = visit(child);
        else
            ForEachOutermost(child, name, visit, going);
    }
}

} // namespace

bool Mail::ReadXml(const XmlElement& mail)
{
    // An absent attribute comes back as an empty string, so reading a mail again also clears the
    // names that its element no longer gives.
    prefabName = Attribute(mail, "prefabName");
    iconName = Attribute(mail, "iconName");
    uiSpriteName = Attribute(mail, "uiSprite");
    titleTextKey = Attribute(mail, "titleTextKey");
    mailTextKey = Attribute(mail, "mailTextKey");
    buttonTextKey = Attribute(mail, "buttonTextKey");
    Log("mail {} prefabName={} iconName={} uiSprite={} titleTextKey={} mailTextKey={} buttonTextKey={}", id, prefabName,
        iconName, uiSpriteName, titleTextKey, mailTextKey, buttonTextKey);
    rewards = {};
    bool complete = true;
    bool going = true;
    ForEachOutermost(
        mail, "reward",
        [&](const XmlElement& element) {
            const std::string type = Attribute(element, "type");
            std::shared_ptr<MailRewardBase> reward;
            if (type == "coins")
                reward = std::make_shared<CoinsMailReward>();
            else if (type == "booster")
                reward = std::make_shared<BoosterMailReward>();
            // An unknown type ends the walk: with coins, "gem", booster, the list holds the coins
            // alone and the result is false.
            if (!reward) {
                Log("Unknown action type: {0}", type);
                complete = false;
                return false;
            }
            // A reward that cannot read its values is left out, but the walk goes on and the
            // result stays true.
            if (reward->ReadXml(element))
                rewards.push_back(std::move(reward));
            return true;
        },
        going);
    return complete;
}

void Mail::ReceiveAllRewards() const
{
    for (const std::shared_ptr<MailRewardBase>& reward : rewards)
        reward->ReceiveReward();
}
