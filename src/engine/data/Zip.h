#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The files of an archive: contents by path.
using ZipEntries = std::map<std::string, std::string>;

/// Unpacks a whole archive in memory and verifies its checksums. Throws an error that names `sourceName` when the
/// archive is damaged or unpacks to an unreasonable size.
ZipEntries ReadZip(std::string_view archive, std::string_view sourceName);
/// The bytes of an archive. The same entries always give the same bytes.
std::string WriteZip(const ZipEntries& entries);

} // namespace engine
