/*
 * Compares digests, ciphers and encodings with known results, and checks that malformed input to
 * the decoders gives an empty result instead of wrong bytes.
 */
#include "engine/data/Crypto.h"

#include "engine/data/Strings.h"

namespace engine {
namespace {

TEST(Crypto, MatchesPublishedDigests)
{
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(HmacSha1("what do ya want for nothing?", "Jefe")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

// The expected values come from Python's hashlib and from `openssl enc -aes-256-cbc`.
TEST(Crypto, EnciphersLikeOtherTools)
{
    const std::string key = DeriveKey("secret", 32), vector = "0123456789abcdef";
    EXPECT_EQ(ToHex(key), "1032cfb69b4746fa14d9ed60abba3260b8112a251145cace45fb380448b065a6");
    // The accented letter takes two bytes in UTF-8, which makes the text 16 bytes long. Padding
    // then adds a whole block, so the cipher has 32 bytes.
    const std::string cipher = AesEncrypt("sixteen bytes é", key, vector);
    EXPECT_EQ(ToBase64(cipher), "cPPNPAA47B6iBozcviWJ2eK99AftjAzOsG5woDaw9nk=");
    EXPECT_EQ(AesDecrypt(cipher, key, vector), "sixteen bytes é");

    EXPECT_EQ(AesDecrypt(cipher, DeriveKey("other", 32), vector), std::nullopt);
    // One byte less is no longer a multiple of the 16-byte block.
    EXPECT_EQ(AesDecrypt(cipher.substr(1), key, vector), std::nullopt);
    EXPECT_EQ(AesDecrypt("", key, vector), std::nullopt);
    // A vector of the wrong length is an error of the caller and throws.
    EXPECT_ANY_THROW(AesEncrypt("", key, "short"));
}

TEST(Crypto, DecodesOnlyValidBase64)
{
    for (size_t length = 0; length < 5; ++length) {
        // The length is given because the text contains zero bytes. Lengths 0 to 4 cover each form
        // of Base64 padding.
        const std::string bytes("\xFF\0\xFB\0", length);
        EXPECT_EQ(FromBase64(ToBase64(bytes) + "\n"), bytes);
    }
    for (const char* text : {"YQ", "Y===", "YQ=a", "YQ==YQ==", "Y*==", "YWJj----"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Crypto, MakesDistinctIdentifiers)
{
    EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

} // namespace
} // namespace engine
