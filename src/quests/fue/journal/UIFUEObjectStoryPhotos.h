#pragma once

#include "quests/fue/journal/UIFUEObjectHistoryPhotos.h"

/// Opens the journal at once to show its story photos, and ends at the player's tap, as the photo tutorial does.
class UIFUEObjectStoryPhotos : public UIFUEObjectHistoryPhotos {
public:
    static void Describe(TypeBuilder<UIFUEObjectStoryPhotos>& type);
};
