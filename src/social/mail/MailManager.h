#pragma once

#include "core/Basics.h"
#include "core/GameEventArgs.h"
#include "core/MonoSingleton.h"

/// The keys of the story's letters that wait for the player, in the order they came; a key may wait twice.
class MailManager : public MonoSingleton<MailManager> {
public:
    /// Appends the key, then raises `OnAddMail`.
    void AddMail(const std::string& mailName);
    /// Removes the key's first entry and raises `OnRemoveMail`; a key that does not wait changes nothing.
    void RemoveMail(const std::string& mailName);

    std::vector<std::string> mails;
    Event<> OnAddMail;
    Event<> OnRemoveMail;
};

/// Names a letter; no event carries it yet.
struct MailEventArgs : GameEventArgs {
    std::string MailId;
};
