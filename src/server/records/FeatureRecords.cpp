/*
 * Describes the feature records to the engine's type builder and reduces a receipt check to a
 * single ValidationResult. Records that derive from BaseServerResponce register that base before
 * their own fields, while the others describe just their own.
 */
#include "server/records/FeatureRecords.h"

#include "engine/reflect/Describe.h"

void InvitedListFriendInfo::Describe(engine::TypeBuilder<InvitedListFriendInfo>& type)
{
    ENGINE_FIELDS(type, userTag, facebookID, facebookFirstName, facebookIconUrl, gameName);
}

void InviteData::Describe(engine::TypeBuilder<InviteData>& type)
{
    ENGINE_FIELDS(type, listInvitedListFriendInfo);
}

void InviteClaimRewardData::Describe(engine::TypeBuilder<InviteClaimRewardData>& type)
{
    ENGINE_FIELDS(type, code);
}

void RemoteTriggerS::Describe(engine::TypeBuilder<RemoteTriggerS>& type)
{
    ENGINE_FIELDS(type, triggertype, myusertag, someoneusertag, myclantag, tagbool, tagint, taglong, tagstring,
                  tagrepeat);
}

void LevelStarItem::Describe(engine::TypeBuilder<LevelStarItem>& type)
{
    ENGINE_FIELDS(type, level, stars);
}

void LevelStarList::Describe(engine::TypeBuilder<LevelStarList>& type)
{
    ENGINE_FIELDS(type, from, to, listLevelStarItem);
}

void LevelXMLItem::Describe(engine::TypeBuilder<LevelXMLItem>& type)
{
    ENGINE_FIELDS(type, level, levelver, leveltype, xml, expdate);
}

void LevelRuleDataItem::Describe(engine::TypeBuilder<LevelRuleDataItem>& type)
{
    ENGINE_FIELDS(type, abgroupname, levelstart, levelend, groupaver, groupbver, ts, te, maxppl, reg, mbv);
}

void AbTestDataS::Describe(engine::TypeBuilder<AbTestDataS>& type)
{
    ENGINE_FIELDS(type, xmldatalist);
}

void RequestLevelABTestResonse::Describe(engine::TypeBuilder<RequestLevelABTestResonse>& type)
{
    // The base is registered explicitly because ENGINE_FIELDS below names just the members
    // declared in this struct.
    type.Base<BaseServerResponce>();
    ENGINE_FIELDS(type, abtestrule, data);
}

void GooglePlayProductPurchase::Describe(engine::TypeBuilder<GooglePlayProductPurchase>& type)
{
    ENGINE_FIELDS(type, kind, purchaseTimeMillis, purchaseState, consumptionState, orderId, purchaseType,
                  acknowledgementState, productID, quantity, obfuscatedExternalAccountId, obfuscatedExternalProfileId,
                  regionCode);
}

void ValidationResponse::Describe(engine::TypeBuilder<ValidationResponse>& type)
{
    type.Base<BaseServerResponce>();
    ENGINE_FIELDS(type, data);
}

ValidationResult ValidationResponse::Result() const
{
    if (!IsOk())
        return ValidationResult::WWWError;
    // Tested before the code is looked at, so an Ok answer with code 5 but no purchase is Failed,
    // not GoogleServerFailed.
    if (!data)
        return ValidationResult::Failed;
    const auto result = static_cast<ValidationResult>(code);
    // Success is 200, apart from the run 0 to 5 that lies below WWWError, so it needs its own
    // test. Code 200 gives Success and 4 gives KelpServerFailed, while -1, 6 and 404 all end as
    // WWWError. A new result has to be placed before WWWError to be accepted here.
    const bool known = result == ValidationResult::Success || (code >= 0 && result < ValidationResult::WWWError);
    return known ? result : ValidationResult::WWWError;
}
