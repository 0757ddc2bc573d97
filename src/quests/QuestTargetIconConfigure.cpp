/*
 * Tells the engine's type system which fields the icon resource has; a picture missing from this
 * list would stay unknown to it.
 */
#include "quests/QuestTargetIconConfigure.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(QuestTargetIconConfigure, engine::Resource);

void QuestTargetIconConfigure::Describe(TypeBuilder<QuestTargetIconConfigure>& type)
{
    ENGINE_FIELDS(type, imgsimplechip, imgbombstrippedV, imgbombstripped, imgbombfish, imgbombsquare, imgbombrainbow,
                  imgbombsplash, anyStripped, anyFish, anySquare, collectItemSpritesBG, digitSprites);
}
