#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "match3/level/Match3Type.h"
#include <string>
#include <vector>

/// The kinds of content that the game shares.
ENGINE_ENUM(SharingType, Match3 = 0, Zoo = 1, Location = 2, Enclosure = 3, Code = 4);

/// What goes with one kind of share. The texts are keys of the sheet "Facebook"; the picture is a file name in the
/// data folder.
struct SharingItem {
    static void Describe(engine::TypeBuilder<SharingItem>& builder);

    SharingType type = SharingType::Match3;
    std::string title;
    std::string subject;
    std::string body;
    std::string imagePath;
};

/// The share texts and picture names, by kind of shared content.
class SharingSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<SharingSettings>& type);

    /// The first item of that kind; null without one.
    const SharingItem* GetItem(SharingType type) const;

    /// The tutorial that introduces sharing.
    std::string fueName = "sharing_fue";
    std::vector<SharingItem> items;
};

/// The web link that stands for one kind of shared content. `ogUrl` is a "{0}" pattern with two arguments, appended to
/// the server's address.
struct OpenGraphSharingInfoItem {
    static void Describe(engine::TypeBuilder<OpenGraphSharingInfoItem>& type);

    SharingType sharingType = SharingType::Match3;
    /// A key of the sheet "Facebook".
    std::string ogTitle;
    std::string ogUrl;
};

/// The picture that a shared level shows.
struct OpenGraphMatch3SharingIconItem {
    static void Describe(engine::TypeBuilder<OpenGraphMatch3SharingIconItem>& type);

    Match3Type match3Type = Match3Type::Default;
    std::string match3Key;
    /// A sprite's asset path.
    std::string match3IconPath;
};

/// The link templates and level icons of link sharing.
class OpenGraphSharingSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<OpenGraphSharingSettings>& type);

    /// The production server's address, which every link starts with.
    static std::string ServerLink();

    /// The first item of that kind; null without one.
    const OpenGraphSharingInfoItem* GetItem(SharingType sharingType) const;
    const OpenGraphMatch3SharingIconItem* GetMatch3Icon(Match3Type match3Type, const std::string& match3Key) const;

    /// Each is empty where its kind has no item.
    std::string GetLinkArea(const std::string& enclosure) const;
    std::string GetLinkLocation(const std::string& location) const;
    /// The link names the level by its number only.
    std::string GetLinkMatch3(const std::string& levelKey, Match3Type levelType, int levelID) const;
    std::string GetLinkCode(const std::string& userid) const;

    // The web side reads these three; the game carries them.
    std::string hashTag = "#OrvandelMatch";
    std::string templateName = "template.html";
    bool production = false;
    std::vector<OpenGraphSharingInfoItem> items;
    std::vector<OpenGraphMatch3SharingIconItem> match3Icons;

private:
    std::string Link(SharingType sharingType, const std::string& first, const std::string& second) const;
};
