#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "topics/Topics.h"

using engine::Json;
using namespace engine;

namespace {

constexpr char StoreKeyFile[] = "store.key";
// The answers of the receipt check, as the game reads them.
constexpr int Accepted = 200, TestPurchase = 0, Refused = 3, ServerFailed = 4, StoreFailed = 5;

/// The key that the desktop store signs its purchase tokens with; the first of the two to need it makes it.
std::string StoreKey()
{
    const std::string path = DataFolder() + "/" + StoreKeyFile;
    if (!Files::Exists(path))
        Files::Write(path, ToHex(SecureRandomBytes(32)), FileAccess::OwnerOnly).OrThrow();
    const std::string key = Files::Read(path).value_or("");
    if (key.empty())
        throw Error("{} is empty or cannot be read", path);
    return key;
}

/// A token is a random part and the store's signature of the order, the product, the package and that part.
bool IsGenuine(const Json& receipt)
{
    const std::string token = receipt["purchaseToken"].AsString();
    const size_t dot = token.find('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    const std::string nonce = token.substr(0, dot);
    const std::string signed_ = receipt["orderId"].AsString() + "|" + receipt["productId"].AsString() + "|" +
                                receipt["packageName"].AsString() + "|" + nonce;
    return SecretsEqual(token.substr(dot + 1), ToHex(HmacSha1(signed_, StoreKey())));
}

Json Purchase(const Json& receipt, int code);

/// How the test switch "iap.varify" breaks the answer; nothing when it is unset.
std::optional<Json> Broken(const std::string& mode, const Json& receipt)
{
    if (mode == "kelp")
        return Purchase(receipt, ServerFailed);
    if (mode == "google")
        return Purchase(receipt, StoreFailed);
    if (mode == "error")
        throw Refusal{Refusal::BadRequest, "the check is switched off"};
    if (mode == "garbage")
        throw Verbatim{"<html><body>502 Bad Gateway</body></html>", 502};
    if (mode == "empty")
        throw Verbatim{""};
    if (mode == "nothing")
        throw Verbatim{"", 504, 45};
    return std::nullopt;
}

Json Purchase(const Json& receipt, int code)
{
    const Json purchase = Json::Object({{"kind", "androidpublisher#productPurchase"},
                                        {"purchaseTimeMillis", receipt["purchaseTime"].AsInt64()},
                                        {"purchaseState", 0},
                                        {"consumptionState", 0},
                                        {"orderId", receipt["orderId"]},
                                        {"purchaseType", code == TestPurchase ? 0 : 1},
                                        {"acknowledgementState", 0},
                                        {"productID", receipt["productId"]},
                                        {"quantity", 1},
                                        {"obfuscatedExternalAccountId", ""},
                                        {"obfuscatedExternalProfileId", ""},
                                        {"regionCode", "XX"}});
    return Data(purchase).Set("code", code);
}

Json Verify(Database& database, AccountId caller, const Json& deposit)
{
    const std::string mode = Switch("iap.varify");
    const Json& receipt = deposit["receipt"];
    if (auto broken = Broken(mode, receipt))
        return *broken;
    if (!IsGenuine(receipt))
        return Json().Set("code", Refused);
    const std::string token = receipt["purchaseToken"].AsString();
    const auto known = database.First("SELECT account FROM purchases WHERE token = ?", {token});
    // Each token pays once, to the account that showed it first; the same account may ask again after a lost answer.
    if (!known.IsNull() && known["account"].AsInt64() != caller)
        return Json().Set("code", Refused);
    if (known.IsNull())
        database.Run("INSERT INTO purchases VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {token, caller, receipt["orderId"].AsString(), receipt["productId"].AsString(),
                      deposit["gold"].AsInt(), deposit["amount"].AsDouble(), NowMilliseconds()});
    return Purchase(receipt, mode == "test" ? TestPurchase : Accepted);
}

/// "now", "now+3d" or "now-12h" (also m and s) as the milliseconds since 1970 in text; anything else as it stands.
Json Moment(const Json& value)
{
    const std::string text = value.AsString();
    if (!value.IsString() || !text.starts_with("now"))
        return value;
    std::int64_t seconds = NowMilliseconds() / 1000;
    if (text.size() > 4) {
        const int sign = text[3] == '-' ? -1 : 1;
        const std::int64_t count = TryParseInt64(text.substr(4, text.size() - 5)).value_or(0);
        const char unit = text.back();
        seconds += sign * count * (unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 1);
    }
    return std::to_string(seconds * 1000);
}

/// The offers of `tools/server/content/offers.json`, with their times made absolute.
Json Offers(const Json&)
{
    const std::string mode = Switch("offers.list");
    if (mode == "empty")
        throw Verbatim{""};
    if (mode == "broken")
        throw Verbatim{R"({"data": {"segments": [], "list": [{"id": "half)"};
    const auto text = Files::Read(ProjectFolder() + "/tools/server/content/offers.json");
    Json answer = text ? Json::Parse(*text, "the offer list") : Json::Object({{"data", Json::Object()}});
    Json data = answer["data"];
    Json list = Json::Array();
    for (Json offer : data["list"].Items()) {
        for (const char* key : {"start", "end"})
            if (offer.Has(key))
                offer.Set(key, Moment(offer[key]));
        if (mode == "noid" && list.Size() == 2)
            offer.Remove("id");
        list.Add(offer);
    }
    data.Set("list", list);
    return Json().Set("data", data);
}

/// The texts longer than this are cut: the game's record holds a product key, a price and a currency code.
constexpr size_t LongestPaymentText = 256;
/// The newest records that an account keeps; the older ones go as a new one comes.
constexpr int KeptPayments = 200;

/// At most `LongestPaymentText` bytes of the text, ending where a character ends.
std::string PaymentText(const Json& value)
{
    std::string text = value.AsString();
    if (text.size() > LongestPaymentText) {
        size_t end = LongestPaymentText;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
    }
    return text;
}

/// A payment record is the caller's own: it is kept under the account whose session sent it. Only the record's own
/// texts are kept, and only the newest records of each account, so that no session makes the file grow without end.
/// The game reads no answer, so a record that is too long is kept cut rather than refused.
Json LogPayment(Database& database, AccountId caller, const Json& body)
{
    const Json& data = body["data"];
    Json record = Json::Object();
    for (const char* key : {"productId", "localizedPrice", "currencyCode", "inUsd"})
        if (data.IsObject() && data[key].IsString())
            record.Set(key, PaymentText(data[key]));
    database.Run("INSERT INTO payments (action, record, date, account) VALUES (?, ?, ?, ?)",
                 {PaymentText(body["action"]), record.Dump(), NowMilliseconds(), caller});
    database.Run("DELETE FROM payments WHERE account = ? AND id <= (SELECT id FROM payments WHERE account = ?"
                 " ORDER BY id DESC LIMIT 1 OFFSET ?)",
                 {caller, caller, KeptPayments});
    return Json::Object();
}

} // namespace

void AddShop(Service& service)
{
    StoreKey();
    service.database.Run("CREATE TABLE IF NOT EXISTS purchases (token TEXT PRIMARY KEY, account INTEGER NOT NULL,"
                         " orderId TEXT NOT NULL, productId TEXT NOT NULL, gold INTEGER, amount REAL, date INTEGER)");
    service.database.Run("CREATE TABLE IF NOT EXISTS payments (id INTEGER PRIMARY KEY, action TEXT, record TEXT,"
                         " date INTEGER, account INTEGER REFERENCES accounts ON DELETE CASCADE)");
    // Older files kept their records without the account that sent them.
    if (service.database.First("SELECT name FROM pragma_table_info('payments') WHERE name = 'account'").IsNull())
        service.database.Run("ALTER TABLE payments ADD COLUMN account INTEGER REFERENCES accounts ON DELETE CASCADE");
    service.database.Run("CREATE INDEX IF NOT EXISTS payments_of_account ON payments (account, id)");
    service.Post("iap.varify", std::bind_front(Verify, std::ref(service.database)));
    service.PostUnsignedFromCaller("log", std::bind_front(LogPayment, std::ref(service.database)));
    service.PostUnsigned("offers.list", Offers);
}
