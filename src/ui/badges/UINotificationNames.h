#pragma once

#include "engine/base/Enum.h"

/// The counters that badges can show.
struct UINotificationNames {
    ENGINE_NESTED_ENUM(Names, MainJournal, JournalMenu, JournalNode, BusinessMenu, BusinessNode, AreasMenu, AreasNode,
                       PhotosMenu, PhotosNode, DailyQuestIcon, NPCIcon, NPCIconNode, WatchAdIcon);
};
