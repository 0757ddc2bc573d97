/*
 * Looks up the story's letters by key through an index that the first `GetMail` call builds from
 * the described list.
 */
#include "social/mail/Mails.h"

#include "engine/reflect/Describe.h"
#include "social/mail/MailInfo.h"

using namespace engine;

ENGINE_TYPE(Mails, Resource);

void Mails::Describe(TypeBuilder<Mails>& type)
{
    ENGINE_FIELDS(type, mails);
}

Asset<MailInfo> Mails::GetMail(const std::string& key)
{
    // The optional tells "not built yet" from "built but empty", so an empty list is not indexed
    // again at each lookup.
    if (!mailDictionary) {
        mailDictionary.emplace();
        // A key given twice keeps its first mail.
        for (const Asset<MailInfo>& mail : mails)
            if (mail)
                mailDictionary->try_emplace(mail->key, mail);
    }
    const auto found = mailDictionary->find(key);
    return found != mailDictionary->end() ? found->second : nullptr;
}
