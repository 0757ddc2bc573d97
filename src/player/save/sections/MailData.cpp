#include "player/save/sections/MailData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

void MailData::Describe(engine::TypeBuilder<MailData>& type)
{
    ENGINE_FIELDS(type, mails);
}

void MailData::Update()
{
    Pending();
}

void MailData::Apply()
{
    Pending();
}
