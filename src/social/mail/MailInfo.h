#pragma once

#include "cutscenes/Node.h"
#include "engine/scene/Ref.h"

#include <string>

class UIMailObject;
class UIMailWithText;
class UIMailWithPhoto;
class UIMailWithRewards;
class BasePack;

namespace engine {
class Sprite;
}

/// A letter of the story: designer data found by its key in "Mails".
class MailInfo : public Node {
public:
    static void Describe(engine::TypeBuilder<MailInfo>& type);

    /// The view template of the mail's kind.
    virtual engine::Ref<UIMailObject> GetPrefab() const = 0;

    /// Also the stem of the letter's text key, key + ".LetterText".
    std::string key;
    std::string senderIconPath;
    /// With its dot; used when the portrait comes from a bundle.
    std::string senderExtension;
    std::string senderIconBundle;
};

/// A letter with a main text.
class MailWithText : public MailInfo {
public:
    static void Describe(engine::TypeBuilder<MailWithText>& type);
    engine::Ref<UIMailObject> GetPrefab() const override;

    /// Text key of the main text.
    std::string Text;
    engine::Ref<UIMailWithText> prefab;
};

/// A letter with a photo.
class MailWithPhoto : public MailInfo {
public:
    static void Describe(engine::TypeBuilder<MailWithPhoto>& type);
    engine::Ref<UIMailObject> GetPrefab() const override;

    std::string photoPath;
    std::string photoExtension;
    std::string photoBundle;
    engine::Ref<UIMailWithPhoto> prefab;
};

/// A letter that grants a pack of gifts.
class MailWithRewards : public MailInfo {
public:
    static void Describe(engine::TypeBuilder<MailWithRewards>& type);
    engine::Ref<UIMailObject> GetPrefab() const override;

    engine::Asset<BasePack> giftsPack;
    engine::Ref<UIMailWithRewards> prefab;
};

/// Files the three mail kinds under their groups of the authors' node menu.
struct MailNodeAttribute {
    struct GroupAttribute {
        static constexpr char TEXT_MAIL[] = "Text mail";
        static constexpr char PHOTO_MAIL[] = "Photo mail";
        static constexpr char REWARD_MAIL[] = "Reward mail";
    };

    std::string groupName;
};

/// A picture given by path, extension and bundle: from the bundle at "Assets/Resources/" + path + extension while
/// that bundle is loaded (and, when `serving`, local resources are not forced), else the built-in one at the path.
engine::Asset<engine::Sprite> LoadMailPicture(const std::string& path, const std::string& extension,
                                              const std::string& bundle, bool serving = false);
