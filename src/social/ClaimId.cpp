/*
 * Joins the prefix, a dash and 16 hex digits, each taken from four bits of one 64-bit random draw.
 */
#include "social/ClaimId.h"

#include <cstdint>
#include <random>

std::string NewClaimId(std::string_view prefix)
{
    static std::mt19937_64 generator{std::random_device()()};
    constexpr char Digits[] = "0123456789abcdef";
    std::string claimId = std::string(prefix) + "-";
    for (std::uint64_t bits = generator(), digit = 0; digit < 16; ++digit, bits >>= 4)
        claimId += Digits[bits & 15];
    return claimId;
}
