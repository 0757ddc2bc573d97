// Digests, signatures and ciphers. Bytes go in and out as strings; `ToHex` and `ToBase64` make them readable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view bytes, std::string_view key);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space; nothing for any other text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Key bytes from a pass phrase: unsalted PBKDF1 with SHA-1 and 100 rounds, extended past 20 bytes by hashing a
/// decimal counter in front of the 99th digest.
std::string DeriveKey(std::string_view passPhrase, size_t size);
/// AES-256 in CBC mode with PKCS#7 padding. Throws unless the key has 32 bytes and the vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view initVector);
/// The inverse; nothing when the length or the padding is wrong. It does not authenticate the data.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view initVector);

/// Unpredictable bytes, whatever the game's seed.
std::string SecureRandomBytes(size_t count);
/// A random identifier: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuid();
/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace engine
