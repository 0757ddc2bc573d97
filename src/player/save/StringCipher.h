#pragma once

#include <string>

/// Enciphers the game's local files (AES-256-CBC) and signs its requests. The results are Base64.
class StringCipher {
public:
    static constexpr int keysize = 256;

    /// What enciphering with a pass phrase needs, made once on the game's thread.
    struct Key {
        std::string key, initVector;
    };

    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    static Key KeyFor(std::string_view passPhrase);
    /// `Encrypt` with the pass phrase of that key; safe on any thread.
    static std::string EncryptWith(std::string_view plainText, const Key& key);
    static std::string EncryptToBytes(std::string_view plainText, std::string_view passPhrase);
    /// Throws for most damage and wrong pass phrases; the rest give a garbled text.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
    /// HMAC-SHA1.
    static std::string ComputeHmac(std::string_view input, std::string_view key);
};
