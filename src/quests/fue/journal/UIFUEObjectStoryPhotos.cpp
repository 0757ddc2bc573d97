/*
 * Registers a tutorial that adds nothing to the behaviour of its base.
 */
#include "quests/fue/journal/UIFUEObjectStoryPhotos.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIFUEObjectStoryPhotos, UIFUEObjectHistoryPhotos);

void UIFUEObjectStoryPhotos::Describe(TypeBuilder<UIFUEObjectStoryPhotos>& /*type*/) {}
