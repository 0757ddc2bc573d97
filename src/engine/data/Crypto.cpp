/*
 * Wraps OpenSSL's digests, HMAC, AES, Base64 and random source in functions that take and return
 * bytes as strings. `Input`, `Output` and `Length` adapt strings to the library's pointers and
 * sizes. A failed digest, signature, AES set-up or random draw throws through `Require`, while
 * text or cipher data that cannot be decoded gives an empty optional.
 */
#include "engine/data/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/data/Strings.h"

namespace engine {
namespace {

constexpr size_t AesKeySize = 32;
constexpr size_t AesBlockSize = 16;
constexpr int KeyRounds = 100;

const unsigned char* Input(std::string_view bytes)
{
    // An empty view may hold a null pointer, which the library can take for "not given" instead of
    // "no bytes".
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes)
{
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, std::string_view operation)
{
    if (!succeeded)
        throw Error("The cryptography library failed at {}", operation);
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes)
{
    // 16 bytes for MD5, 20 for SHA-1 and 32 for SHA-256.
    std::string digest(EVP_MD_size(algorithm), 0);
    Require(EVP_Digest(Input(bytes), bytes.size(), Output(digest), nullptr, algorithm, nullptr), "hashing");
    return digest;
}

std::optional<std::string> RunAes(bool encrypt, std::string_view input, std::string_view key, std::string_view vector)
{
    // The library gets bare pointers and reads 32 and 16 bytes from them, whatever the real
    // lengths are.
    if (key.size() != AesKeySize || vector.size() != AesBlockSize)
        throw Error("AES needs a key of 32 bytes and an initialisation vector of 16");
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Input(key), Input(vector), encrypt),
            "setting up AES");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    std::string output(input.size() + AesBlockSize, 0);
    int body = 0, tail = 0;
    // The second call writes the last block behind the first call's output. When decrypting, it is
    // the one that checks the padding.
    if (!EVP_CipherUpdate(context.get(), Output(output), &body, Input(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Md5(std::string_view bytes)
{
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes)
{
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes)
{
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha1(std::string_view bytes, std::string_view key)
{
    std::string digest(EVP_MD_size(EVP_sha1()), 0);
    Require(HMAC(EVP_sha1(), Input(key), Length(key), Input(bytes), bytes.size(), Output(digest), nullptr), "signing");
    return digest;
}

std::string ToBase64(std::string_view bytes)
{
    // Each started group of 3 bytes becomes 4 characters, and the library adds a zero byte: 5
    // bytes need 7 / 3 * 4 + 1 = 9. The returned length leaves the zero out, so the resize drops
    // it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
    text.resize(EVP_EncodeBlock(Output(text), Input(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return WhiteSpace.find(letter) != std::string_view::npos; });
    // The library accepts padding anywhere and counts it as data.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // `padding` counts from the first '=' to the end: "QQ==" has 2 and passes, "Q=Q=" has 3 and
    // fails.
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && !digits.ends_with('=')))
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, 0);
    if (EVP_DecodeBlock(Output(bytes), Input(digits), Length(digits)) != Length(bytes))
        return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which the last 2 only stand for padding.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string DeriveKey(std::string_view passPhrase, size_t size)
{
    std::string base(passPhrase);
    // Counting from 1 makes 99 digests here; the hundredth is the first 20 bytes of the key.
    for (int round = 1; round < KeyRounds; ++round)
        base = Sha1(base);
    std::string key = Sha1(base);
    // A key of 32 bytes takes those 20 and the first 12 of the digest for counter 1.
    for (int counter = 1; key.size() < size; ++counter)
        key += Sha1(std::to_string(counter) + base);
    return key.substr(0, size);
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view initVector)
{
    // Padding makes any length acceptable, so no result means that the library failed, and `value`
    // throws.
    return RunAes(true, plain, key, initVector).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view initVector)
{
    return RunAes(false, cipher, key, initVector);
}

std::string SecureRandomBytes(size_t count)
{
    std::string bytes(count, 0);
    Require(RAND_bytes(Output(bytes), Length(bytes)) == 1, "drawing random bytes");
    return bytes;
}

std::string NewGuid()
{
    std::string bytes = SecureRandomBytes(16);
    // These bits mark it as a random (version 4) identifier.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = ToHex(bytes);
    // Each position allows for the dashes already put in: 12 + 1 = 13, 16 + 2 = 18, 20 + 3 = 23.
    for (const int position : {8, 13, 18, 23})
        text.insert(position, "-");
    return text;
}

bool SecretsEqual(std::string_view a, std::string_view b)
{
    // The comparison reads the same number of bytes from both, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(Input(a), Input(b), a.size()) == 0;
}

} // namespace engine
