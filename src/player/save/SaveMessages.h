#pragma once

#include "server/transport/BaseServerResponce.h"

class SaveUserData;

/// The body of "state.save".
struct SaveRequest {
    static void Describe(engine::TypeBuilder<SaveRequest>& type);
    /// In the current language, following the save of that date.
    static SaveRequest For(std::shared_ptr<SaveUserData> state, const std::string& saveDate);

    /// As JSON, with the state that the save has now.
    std::string ToString() const;

    std::shared_ptr<SaveUserData> state;
    std::vector<std::string> payments;
    std::string lang;
    int64_t previous = 0;
};

struct SaveResponceData {
    static void Describe(engine::TypeBuilder<SaveResponceData>& type);

    /// Null when the server has no save.
    std::shared_ptr<SaveUserData> state;
    /// The server's stamp of that save.
    std::string date;
    /// The server's time, in Unix milliseconds.
    std::string ts;
    // The account's switches for debugging, testing and level design.
    bool debug = false;
    bool qa = false;
    bool ld = false;
};

/// The answer to "state.load" and "state.save".
struct SaveResponce : BaseServerResponce {
    static void Describe(engine::TypeBuilder<SaveResponce>& type);

    SaveResponceData data;
};
