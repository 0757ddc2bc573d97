/*
 * Describes the three kinds of letter to the engine's type system, gives each one's view template
 * through `GetPrefab`, and loads the pictures that letters name.
 */
#include "social/mail/MailInfo.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "player/gifts/GiftsPack.h"
#include "social/mail/UIMailObject.h"

using namespace engine;

ENGINE_TYPE(MailInfo, Node);
ENGINE_TYPE(MailWithText, MailInfo);
ENGINE_TYPE(MailWithPhoto, MailInfo);
ENGINE_TYPE(MailWithRewards, MailInfo);

static const NodeGroupAttribute textGroup =
    NodeGroupAttribute::File<MailWithText>(MailNodeAttribute::GroupAttribute::TEXT_MAIL);
static const NodeGroupAttribute photoGroup =
    NodeGroupAttribute::File<MailWithPhoto>(MailNodeAttribute::GroupAttribute::PHOTO_MAIL);
static const NodeGroupAttribute rewardGroup =
    NodeGroupAttribute::File<MailWithRewards>(MailNodeAttribute::GroupAttribute::REWARD_MAIL);

// These fields belong to all three kinds; the kinds below list just what they add.
void MailInfo::Describe(TypeBuilder<MailInfo>& type)
{
    ENGINE_FIELDS(type, key, senderIconPath, senderExtension, senderIconBundle);
}

void MailWithText::Describe(TypeBuilder<MailWithText>& type)
{
    ENGINE_FIELDS(type, Text, prefab);
}

void MailWithPhoto::Describe(TypeBuilder<MailWithPhoto>& type)
{
    ENGINE_FIELDS(type, photoPath, photoExtension, photoBundle, prefab);
}

void MailWithRewards::Describe(TypeBuilder<MailWithRewards>& type)
{
    ENGINE_FIELDS(type, giftsPack, prefab);
}

// Each kind keeps a reference to its own view class and hands it out as the common base. The
// conversion needs the complete view types, which the header only declares.
Ref<UIMailObject> MailWithText::GetPrefab() const
{
    return prefab;
}

Ref<UIMailObject> MailWithPhoto::GetPrefab() const
{
    return prefab;
}

Ref<UIMailObject> MailWithRewards::GetPrefab() const
{
    return prefab;
}

Asset<Sprite> LoadMailPicture(const std::string& path, const std::string& extension, const std::string& bundle,
                              bool serving)
{
    // Both calls may give no loader, which is the sign to use the built-in picture.
    const Ref<AssetBundlesLoader> loader =
        serving ? AssetBundlesLoader::Serving(bundle) : AssetBundlesLoader::Holding(bundle);
    // The bundle wants the full asset path and the built-in resources the bare one: "Faces/Cook"
    // with ".png" is "Assets/Resources/Faces/Cook.png" here and "Faces/Cook" below. Once there is
    // a loader its answer is final, even a null one.
    if (loader)
        return loader->GetBundleAsset<Sprite>(bundle, "Assets/Resources/" + path + extension);
    return ResourceManager::GetResource<Sprite>(path);
}
