/*
 * Joins the JSON texts of records into one array, and turns text into scrambled bytes and back.
 * Encrypt decodes UTF-8 into UTF-16 units, adds a constant to each and writes it as two bytes;
 * Decrypt runs the same steps backwards. Both must agree on the constant and on the byte order, or
 * a stored pack comes back as other text.
 */
#include "analytics/legacy/SerializeHelper.h"

#include "analytics/legacy/BackofficeConstants.h"

namespace Backoffice {

namespace {

std::u16string ToUtf16(const std::string& text)
{
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t code = byte;
        size_t length = 1;
        // The highest lead bytes are tested first, since 0xF0 would also pass the two lower tests.
        // For C3 A9 the lead gives 3 and length 2, and the next byte makes it (3 << 6) | 0x29 =
        // 0xE9.
        if (byte >= 0xF0)
            code = byte & 0x07, length = 4;
        else if (byte >= 0xE0)
            code = byte & 0x0F, length = 3;
        else if (byte >= 0xC0)
            code = byte & 0x1F, length = 2;
        // The second bound keeps a sequence cut off at the end of the text from reading past it.
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return units;
}

std::string ToUtf8(const std::u16string& units)
{
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A pair uses up two units, hence the ++i: D83D DE00 becomes 0x1F600 again.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < units.size())
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

} // namespace

std::string SerializeHelper::ToJson(const std::vector<EventParamsPtr>& records)
{
    std::string text = BackofficeConstants::ARRAY_START;
    // The separator precedes each record but the first, so an empty list gives just the brackets.
    for (size_t i = 0; i < records.size(); ++i)
        text += (i ? BackofficeConstants::SEPARATOR : "") + records[i]->ToJson();
    return text + BackofficeConstants::ARRAY_END;
}

std::string SerializeHelper::Encrypt(const std::string& text)
{
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) {
        // The shift wraps within 16 bits; the units are written as they are, surrogate range or not.
        const auto shifted = static_cast<char16_t>(unit + BackofficeConstants::SCRAMBLE_SHIFT);
        bytes += static_cast<char>(shifted & 0xFF);
        bytes += static_cast<char>(shifted >> 8);
    }
    return bytes;
}

std::string SerializeHelper::Decrypt(const std::string& bytes)
{
    std::u16string units;
    // An odd last byte has no partner and is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Where char is signed, a low byte of 0x80 or more would, without the casts, be
        // sign-extended over the high byte.
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                (static_cast<unsigned char>(bytes[i + 1]) << 8));
        units += static_cast<char16_t>(unit - BackofficeConstants::SCRAMBLE_SHIFT);
    }
    return ToUtf8(units);
}

} // namespace Backoffice
