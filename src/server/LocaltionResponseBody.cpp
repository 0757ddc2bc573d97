/*
 * Lists the fields of the map answer's types for the engine's reflection; a member added to one of
 * the structs is described only once it is listed here as well.
 */
#include "server/LocaltionResponseBody.h"

#include "engine/reflect/Describe.h"

void Address_Detail::Describe(engine::TypeBuilder<Address_Detail>& type)
{
    ENGINE_FIELDS(type, city, city_code, district, province, street, street_number);
}

void LocationPoint::Describe(engine::TypeBuilder<LocationPoint>& type)
{
    ENGINE_FIELDS(type, x, y);
}

void LocationContent::Describe(engine::TypeBuilder<LocationContent>& type)
{
    ENGINE_FIELDS(type, address, address_detail, point);
}

void LocaltionResponseBody::Describe(engine::TypeBuilder<LocaltionResponseBody>& type)
{
    ENGINE_FIELDS(type, address, content, status);
}
