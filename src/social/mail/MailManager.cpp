#include "social/mail/MailManager.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(MailManager, Component);

void MailManager::AddMail(const std::string& name)
{
    mails.push_back(name);
    OnAddMail.Raise(name);
}

void MailManager::RemoveMail(const std::string& name)
{
    if (const auto found = std::ranges::find(mails, name); found != mails.end()) {
        const std::string removed = *found;
        mails.erase(found);
        OnRemoveMail.Raise(removed);
    }
}
