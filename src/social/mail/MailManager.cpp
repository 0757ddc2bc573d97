/*
 * Keeps the queue of waiting letter keys and raises an event after each change, so that listeners
 * find the list already updated.
 */
#include "social/mail/MailManager.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(MailManager, Component);

void MailManager::AddMail(const std::string& mailName)
{
    mails.push_back(mailName);
    OnAddMail.Raise();
}

void MailManager::RemoveMail(const std::string& mailName)
{
    if (const auto found = std::ranges::find(mails, mailName); found != mails.end()) {
        mails.erase(found);
        OnRemoveMail.Raise();
    }
}
