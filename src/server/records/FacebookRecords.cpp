/*
 * Lists the fields of the Facebook records for the engine's type builder, with the list records
 * holding vectors of other records. A field added to a struct must be added to its list here as
 * well.
 */
#include "server/records/FacebookRecords.h"

void FacebookUserInfo::Describe(engine::TypeBuilder<FacebookUserInfo>& type)
{
    ENGINE_FIELDS(type, UserTag, FacebookID, FacebookEmail, FacebookFName, FacebookLName, FacebookAvatarURL,
                  NumInGameFriends, NumFriends);
}

void SocialFriendList::Describe(engine::TypeBuilder<SocialFriendList>& type)
{
    ENGINE_FIELDS(type, listSocialFriendInfo);
}

void FacebookUserInfoData::Describe(engine::TypeBuilder<FacebookUserInfoData>& type)
{
    ENGINE_FIELDS(type, facebookId, userTag, gameName);
}

void FacebookPlayerAry::Describe(engine::TypeBuilder<FacebookPlayerAry>& type)
{
    ENGINE_FIELDS(type, fbPlayerList);
}
