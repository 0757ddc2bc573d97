#pragma once

#include "core/Pending.h"
#include "engine/assets/Assets.h"

class MailInfo;

/// All the letters of the story.
class Mails : public engine::Resource {
public:
    /// Null for an unknown key.
    engine::Asset<MailInfo> GetMail(const std::string& /*key*/) const
    {
        Pending();
        return {};
    }
};
