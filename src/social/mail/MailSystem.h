#pragma once

#include <map>
#include <memory>
#include <string>

class Mail;

/// The catalogue of reward mails that designers write in the settings file "mails", found by the mail's name.
class MailSystem {
public:
    /// Reads the file at once.
    MailSystem();

    /// The mail of that name, or null.
    std::shared_ptr<Mail> GetMailById(const std::string& id) const;
    /// Reads the file into the catalogue: a mail named again is read anew, the others stay. False without the file.
    bool ReadXml();

private:
    void Init();

    std::map<std::string, std::shared_ptr<Mail>> _mails;
};
