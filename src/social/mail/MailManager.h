#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

/// The keys of the story's letters that wait for the player.
class MailManager : public MonoSingleton<MailManager> {
public:
    void AddMail(const std::string& name);
    void RemoveMail(const std::string& name);

    std::vector<std::string> mails;
    Event<const std::string&> OnAddMail;
    Event<const std::string&> OnRemoveMail;
};
