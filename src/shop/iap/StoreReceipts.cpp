/*
 * Unpacks store receipts layer by layer, throwing as soon as a layer is not a JSON object.
 */
#include "shop/iap/StoreReceipts.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"

using namespace engine;

namespace {

Json ReadObject(const std::string& text, const char* what)
{
    Json json = Json::Parse(text, what);
    if (!json.IsObject())
        throw Error("{} is not a JSON object", what);
    return json;
}

} // namespace

// JSON texts are nested here: the receipt holds the payload as a string, and that holds the order
// as a string. Each is parsed before its inner one can be read.
GoogleReceipt::GoogleReceipt(const std::string& receipt)
{
    const Json outer = ReadObject(receipt, "the receipt");
    Payload = outer["Payload"].AsString();
    TransactionId = outer["TransactionID"].AsString();
    const Json payload = ReadObject(Payload, "the receipt's payload");
    JSON = payload["json"].AsString();
    Signature = payload["signature"].AsString();
    OrderId = ReadObject(JSON, "the receipt's order")["orderId"].AsString();
}

AppStoreReceipt::AppStoreReceipt(const std::string& receipt)
{
    const Json outer = ReadObject(receipt, "the receipt");
    Payload = outer["Payload"].AsString();
    TransactionId = outer["TransactionID"].AsString();
}
