#pragma once

#include <string>

/// The first version number (9.0 or 10.1.2) that follows `prefix` in the name of the operating system; the whole name
/// when there is none.
std::string SystemVersionAfter(const std::string& prefix);
