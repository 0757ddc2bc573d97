#pragma once

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"

/// Who gets a request's answer: any callable that takes a described record, which the answer is read into.
///
///     server.RequestMailList([](const MailListResponse& answer) { ... });
///
/// It is called exactly once for a request that was sent. A failed request, and an answer that is empty or cannot be
/// read, give a fresh record; if that has `SetStatus`, it is told what went wrong.
class Reply {
public:
    Reply() = default;
    Reply(std::nullptr_t) {}
    template <class Call>
        requires(!std::is_same_v<Call, Reply>)
    Reply(Call call)
    {
        Bind(std::function(std::move(call)));
    }

    explicit operator bool() const { return static_cast<bool>(deliver); }
    /// `failure` is unset when `body` is an answer.
    void Deliver(const std::string& body, const std::optional<std::string>& failure) const
    {
        if (deliver)
            deliver(body, failure);
    }

private:
    template <class Parameter>
    void Bind(std::function<void(Parameter)> call)
    {
        using Record = std::remove_cvref_t<Parameter>;
        if (!call)
            return;
        deliver = [call](const std::string& body, const std::optional<std::string>& failure) {
            std::optional<Record> answer = failure ? std::nullopt : engine::TryParseJson<Record>(body);
            if (!answer) {
                answer.emplace();
                if constexpr (requires { answer->SetStatus(""); })
                    answer->SetStatus(failure.value_or("unreadable answer"));
            }
            call(std::move(*answer));
        };
    }

    std::function<void(const std::string&, const std::optional<std::string>&)> deliver;
};
