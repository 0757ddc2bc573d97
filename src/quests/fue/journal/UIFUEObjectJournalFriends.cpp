/*
 * Registers a tutorial that takes its whole behaviour from its base and describes no members of
 * its own.
 */
#include "quests/fue/journal/UIFUEObjectJournalFriends.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIFUEObjectJournalFriends, UIFUEObjectHistoryPhotos);

void UIFUEObjectJournalFriends::Describe(TypeBuilder<UIFUEObjectJournalFriends>& /*type*/) {}
