#pragma once

#include <string>
#include <typeindex>

/// The group of the authors' node menu that a node kind is filed under. It changes nothing at run time. A node kind
/// registers once, in its `.cpp`:
///
///     static const NodeGroupAttribute group =
///     NodeGroupAttribute::File<PauseNode>(NodeGroupAttribute::GroupConstants::OTHER);
struct NodeGroupAttribute {
    struct GroupConstants {
        static constexpr char CHARACTER[] = "Character";
        static constexpr char CUT_SCENE[] = "CutScene";
        static constexpr char MOVE[] = "Move";
        static constexpr char BUILDING[] = "Building";
        static constexpr char FUE[] = "Fue";
        static constexpr char CAMERA[] = "Camera";
        static constexpr char OTHER[] = "Other";
        static constexpr char MATCH3[] = "Match3";
        static constexpr char QUESTS[] = "Quest";
        static constexpr char MAIL[] = "Mail";
        static constexpr char SHOP[] = "Shop";
        static constexpr char TRAINING[] = "Training";
        static constexpr char ANALYTICS[] = "Analytics";
        static constexpr char TOOLTIPS[] = "Tooltips";
        static constexpr char JOURNAL[] = "Journal";
    };
    struct BusinessGroupConstants {
        static constexpr char TIMED[] = "Timed";
        static constexpr char DAILY[] = "Daily";
    };

    explicit NodeGroupAttribute(std::string groupName) : groupName(std::move(groupName)) {}

    /// Files the node kind `T` under the group.
    template <class T>
    static NodeGroupAttribute File(std::string groupName)
    {
        return File(typeid(T), std::move(groupName));
    }
    static NodeGroupAttribute File(std::type_index type, std::string groupName);
    /// The group of a node kind; empty for one that is filed nowhere.
    static std::string Of(std::type_index type);

    std::string groupName;
};
