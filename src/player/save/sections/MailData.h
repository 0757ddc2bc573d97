#pragma once

#include "player/save/BaseData.h"

/// The save's list of the mails that wait to be read.
class MailData : public BaseData {
public:
    static void Describe(engine::TypeBuilder<MailData>& type);

    void Update() override;
    void Apply() override;

    std::vector<std::string> mails;
};
