/*
 * Copies the whole list of mails from the mail manager into the save and back; without a manager
 * neither side changes.
 */
#include "player/save/sections/MailData.h"

#include "engine/reflect/Describe.h"
#include "social/mail/MailManager.h"

void MailData::Describe(engine::TypeBuilder<MailData>& type)
{
    ENGINE_FIELDS(type, mails);
}

void MailData::Update()
{
    if (MailManager::HasInstance())
        mails = MailManager::Instance()->mails;
}

void MailData::Apply()
{
    if (MailManager::HasInstance())
        MailManager::Instance()->mails = mails;
}
