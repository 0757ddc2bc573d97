#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <optional>
#include <vector>

class MailInfo;

/// All the letters of the story, found by their keys.
class Mails : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<Mails>& type);

    /// Null for an unknown key. The first lookup files the list by key; later changes of the list are not seen.
    engine::Asset<MailInfo> GetMail(const std::string& key);

    std::vector<engine::Asset<MailInfo>> mails;

private:
    std::optional<std::map<std::string, engine::Asset<MailInfo>>> mailDictionary;
};
