#pragma once

#include "quests/fue/journal/UIFUEObjectHistoryPhotos.h"

/// Opens the journal at once to show the friends met in the story, and ends at the player's tap, as the photo tutorial
/// does.
class UIFUEObjectJournalFriends : public UIFUEObjectHistoryPhotos {
public:
    static void Describe(TypeBuilder<UIFUEObjectJournalFriends>& type);
};
