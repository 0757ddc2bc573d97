#include "shop/offers/SpecialOfferSO.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(SpecialOfferSO, engine::Resource);

void SpecialOfferSO::Describe(TypeBuilder<SpecialOfferSO>& type)
{
    ENGINE_FIELDS(type, popupName, titleTextKey, descriptionTextKey, buttonTextKey, soldOutButtonTextKey,
                  percentTextKey, saleNotificationName, saleTextKey, rewardPrefabNameTemplate);
}
