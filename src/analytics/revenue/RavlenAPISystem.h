#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "engine/data/Json.h"
#include "engine/data/OrderedMap.h"

struct BaseServerResponce;

/// What the revenue-prediction service values something at.
struct RavlenGetWorth {
    static void Describe(engine::TypeBuilder<RavlenGetWorth>& type);
    double worth = 0;
};

/// The service's answer; -2 when none came, 1 for success.
struct RavlenPostBaseResponse {
    static void Describe(engine::TypeBuilder<RavlenPostBaseResponse>& type);
    std::string info;
    int status = -2;
    RavlenGetWorth data;
};

/// The client of a revenue-prediction service: it logs the device in and asks what a purchase or an advertisement
/// impression is worth. Each request is signed with a nonce, the time, the application key and a digest over its
/// sorted parameters and the secret key, which itself never leaves. The direct requests go to the service; the test
/// ones go to the game server. Only its debug operations start requests, and with no address nothing is sent.
class RavlenAPISystem : public MonoSingleton<RavlenAPISystem> {
public:
    using Answer = std::function<void(const RavlenPostBaseResponse&)>;
    using TestAnswer = std::function<void(const BaseServerResponce&)>;
    using Parameters = engine::OrderedMap<std::string, std::string>;

    static void Describe(engine::TypeBuilder<RavlenAPISystem>& type);

    /// The service's base address; empty without a client.
    static std::string GetRavlenPostUrl();

    void PostLogin(Answer callback = {});
    void PostLoginTest(TestAnswer callback = {});
    void PostGetPurchaseWorth(int type, float revenue, const std::string& purchase_id, const std::string& purchase_name,
                              Answer callback = {});
    void PostGetPurchaseWorthTest(int type, float revenue, const std::string& purchase_id,
                                  const std::string& purchase_name, TestAnswer callback = {});
    void PostGetAdWorth(const std::string& impression_data, int type, Answer callback = {});
    void PostGetAdWorthTest(const std::string& impression_data, int type, TestAnswer callback = {});

    /// Logs in again after growing pauses while the answers fail; gives up after the fourth failure.
    Routine TryReLoginCorotine(Action callback, Action responceCallback);
    void OnLoginCheckSentEvent();

    void DebugPostLogin();
    void DebugPostLoginTest();
    void DebugPostGetAd();
    void DebugPostGetAdTest();

    /// 6 to 15 letters and digits.
    static std::string GenerateNonce();
    std::string CreateSignature(const std::string& nonce, const std::string& timestamp,
                                const Parameters& parameters) const;
    /// Upper-case hexadecimal.
    static std::string GetStrMd5(const std::string& text);
    /// Puts a backslash before every double quote.
    static std::string EscapeJson(const std::string& text);

    std::string postUrl;
    std::string app_key;
    std::string secret_key;
    std::string bundle_id;
    bool isLogining = false;
    int _loginRetries = 0;

private:
    /// The signed body: the common members, the signature, then `members`.
    engine::Json Body(const Parameters& signedParameters, const std::vector<engine::Json::Member>& members) const;
    Parameters LoginParameters(const std::string& idfa) const;
    engine::Json LoginBody(const std::string& idfa) const;
    std::string SampleImpression() const;
    void OnReLoginAnswer(const RavlenPostBaseResponse& answer);
    enum class Path { Login, PurchaseWorth, AdWorth };
    /// A direct request; without an address nothing is sent and the answer is an empty one.
    void Send(Path path, const engine::Json& body, Answer callback);
    void SendTest(Path path, const engine::Json& body, TestAnswer callback);
};
