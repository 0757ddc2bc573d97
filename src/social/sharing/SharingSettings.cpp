/*
 * Finds share texts, link patterns and level icons in lists held by resources, and builds web
 * links from them. The GetLink methods go through Link(), which finds the item of the kind, fills
 * its pattern and puts the server's address in front. They differ in argument order: area and
 * location pass the name first and the language second, level and code pass the language first, so
 * each `ogUrl` has to be written for its kind.
 */
#include "social/sharing/SharingSettings.h"

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GeneralSettings.h"
#include <algorithm>

using namespace engine;

ENGINE_TYPE(SharingSettings, Resource);
ENGINE_TYPE(OpenGraphSharingSettings, Resource);

void SharingItem::Describe(TypeBuilder<SharingItem>& builder)
{
    ENGINE_FIELDS(builder, type);
    ENGINE_TEXT_KEYS(builder, title, subject, body);
    ENGINE_FIELDS(builder, imagePath);
}

void SharingSettings::Describe(TypeBuilder<SharingSettings>& type)
{
    ENGINE_FIELDS(type, fueName, items);
}

const SharingItem* SharingSettings::GetItem(SharingType type) const
{
    // The result points into `items`, so it holds only as long as that vector is not changed.
    const auto found = std::ranges::find(items, type, &SharingItem::type);
    return found == items.end() ? nullptr : &*found;
}

void OpenGraphSharingInfoItem::Describe(TypeBuilder<OpenGraphSharingInfoItem>& type)
{
    ENGINE_FIELDS(type, sharingType);
    ENGINE_TEXT_KEYS(type, ogTitle);
    ENGINE_FIELDS(type, ogUrl);
}

void OpenGraphMatch3SharingIconItem::Describe(TypeBuilder<OpenGraphMatch3SharingIconItem>& type)
{
    ENGINE_FIELDS(type, match3Type, match3Key, match3IconPath);
}

void OpenGraphSharingSettings::Describe(TypeBuilder<OpenGraphSharingSettings>& type)
{
    ENGINE_FIELDS(type, hashTag, templateName, production, items, match3Icons);
}

std::string OpenGraphSharingSettings::ServerLink()
{
    // Production is named outright; the `production` field has no effect on the links.
    return ResourceManager::GetGeneralSettings()->GetBaseURL(Environment::Production);
}

const OpenGraphSharingInfoItem* OpenGraphSharingSettings::GetItem(SharingType sharingType) const
{
    const auto found = std::ranges::find(items, sharingType, &OpenGraphSharingInfoItem::sharingType);
    return found == items.end() ? nullptr : &*found;
}

const OpenGraphMatch3SharingIconItem* OpenGraphSharingSettings::GetMatch3Icon(Match3Type match3Type,
                                                                              const std::string& match3Key) const
{
    // Type and key must both match, as the same key may stand under several types.
    const auto found = std::ranges::find_if(match3Icons, [&](const OpenGraphMatch3SharingIconItem& icon) {
        return icon.match3Type == match3Type && icon.match3Key == match3Key;
    });
    return found == match3Icons.end() ? nullptr : &*found;
}

std::string OpenGraphSharingSettings::Link(SharingType sharingType, const std::string& first,
                                           const std::string& second) const
{
    const OpenGraphSharingInfoItem* item = GetItem(sharingType);
    // With the pattern "area/{0}/{1}", "lions" and "English", the address is followed by
    // "area/lions/English". Without an item the link is empty, not the bare address.
    return item ? ServerLink() + Format(item->ogUrl, first, second) : std::string();
}

std::string OpenGraphSharingSettings::GetLinkArea(const std::string& enclosure) const
{
    return Link(SharingType::Enclosure, enclosure, EnumName(Language::CurrentLanguage()));
}

std::string OpenGraphSharingSettings::GetLinkLocation(const std::string& location) const
{
    return Link(SharingType::Location, location, EnumName(Language::CurrentLanguage()));
}

std::string OpenGraphSharingSettings::GetLinkMatch3(const std::string& /*levelKey*/, Match3Type /*levelType*/,
                                                    int levelID) const
{
    // Level 12 puts "12" into {1} and the language's name into {0}.
    return Link(SharingType::Match3, EnumName(Language::CurrentLanguage()), std::to_string(levelID));
}

std::string OpenGraphSharingSettings::GetLinkCode(const std::string& userid) const
{
    return Link(SharingType::Code, EnumName(Language::CurrentLanguage()), userid);
}
