#include "content/localization/Language.h"

#include "core/Pending.h"

std::string Language::Get(const std::string&, const std::string&)
{
    Pending();
    return {};
}
