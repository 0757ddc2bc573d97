#pragma once

#include "engine/data/Random.h"

#include <string>

/// The bytes cut short, or with a few of them replaced, removed or repeated.
inline std::string Mutated(std::string bytes, engine::RandomGenerator& random)
{
    const auto place = [&] { return static_cast<size_t>(random.Range(0, static_cast<int>(bytes.size()))); };
    switch (random.Range(0, 5)) {
    case 0: return bytes.substr(0, place());
    case 1: return bytes.erase(place(), random.Range(1, 9));
    case 2: return bytes.insert(place(), bytes.substr(place(), 12));
    case 3: return bytes.insert(place(), "99999999999");
    default: bytes[place()] ^= static_cast<char>(random.Range(1, 256)); return bytes;
    }
}
