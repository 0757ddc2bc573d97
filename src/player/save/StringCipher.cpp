/*
 * Wraps AES and HMAC-SHA1 for text. Encrypting turns the pass phrase into a key, enciphers with
 * the deployment's initialisation vector and encodes as Base64, except in EncryptToBytes, which
 * returns the raw bytes. Decrypt undoes these steps in reverse and needs the same phrase and
 * vector.
 */
#include "player/save/StringCipher.h"

#include "core/KelpConstants.h"
#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "game/settings/DeploymentSettings.h"

using namespace engine;

namespace {

/// The key of the pass phrase used last: deriving one takes a hundred digests, and the game uses one phrase.
const std::string& KeyOf(std::string_view passPhrase)
{
    static std::string phrase, key;
    // The empty test makes the first call derive a key whatever the phrase. A key size of 256 bits
    // asks for 256 / 8 = 32 bytes.
    if (key.empty() || phrase != passPhrase) {
        key = DeriveKey(passPhrase, StringCipher::keysize / 8);
        phrase = passPhrase;
    }
    return key;
}

} // namespace

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase)
{
    return ToBase64(EncryptToBytes(plainText, passPhrase));
}

StringCipher::Key StringCipher::KeyFor(std::string_view passPhrase)
{
    // Copies the cached key and the vector, so EncryptWith needs neither the shared cache nor the
    // settings.
    return {KeyOf(passPhrase), KelpConstants::Deployment().initVector};
}

std::string StringCipher::EncryptWith(std::string_view plainText, const Key& key)
{
    return ToBase64(AesEncrypt(plainText, key.key, key.initVector));
}

std::string StringCipher::EncryptToBytes(std::string_view plainText, std::string_view passPhrase)
{
    return AesEncrypt(plainText, KeyOf(passPhrase), KelpConstants::Deployment().initVector);
}

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase)
{
    const auto bytes = FromBase64(cipherText);
    if (!bytes)
        throw Error("the enciphered text is not Base64");
    auto plain = AesDecrypt(*bytes, KeyOf(passPhrase), KelpConstants::Deployment().initVector);
    if (!plain)
        throw Error("the enciphered text is damaged, or the pass phrase wrong");
    return std::move(*plain);
}

std::string StringCipher::ComputeHmac(std::string_view input, std::string_view key)
{
    return ToBase64(HmacSha1(input, key));
}
