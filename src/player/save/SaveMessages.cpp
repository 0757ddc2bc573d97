/*
 * Maps the save messages to and from JSON through their field descriptions, with special handling
 * for a state that is empty.
 */
#include "player/save/SaveMessages.h"

#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "player/save/SaveUserData.h"

using namespace engine;

void SaveRequest::Describe(engine::TypeBuilder<SaveRequest>& type)
{
    ENGINE_FIELDS(type, state, payments, lang, previous);
}

SaveRequest SaveRequest::For(std::shared_ptr<SaveUserData> state, const std::string& saveDate)
{
    // The values follow the members' order of declaration: payments start empty, and a date that
    // doesn't parse as a number gives a previous of 0.
    return {std::move(state), {}, ToLower(EnumName(Language::CurrentLanguage())), TryParseInt64(saveDate).value_or(0)};
}

std::string SaveRequest::ToString() const
{
    return ToJson(*this).Dump();
}

void SaveResponceData::Describe(TypeBuilder<SaveResponceData>& type)
{
    type.Property(
        "state", [](const SaveResponceData& data) { return ToJson(data.state); },
        [](SaveResponceData& data, const Json& state) {
            // A state without elements whose text is empty becomes null, instead of being read as
            // a save.
            const bool empty = state.Size() == 0 && state.AsString().empty();
            data.state = empty ? nullptr : FromJson<std::shared_ptr<SaveUserData>>(state);
        });
    ENGINE_FIELDS(type, date, ts, debug, qa, ld);
}

void SaveResponce::Describe(engine::TypeBuilder<SaveResponce>& type)
{
    type.Base<BaseServerResponce>();
    ENGINE_FIELDS(type, data);
}
