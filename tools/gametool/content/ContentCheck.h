#pragma once

#include <functional>
#include <string>

#include "gametool/Registered.h"

namespace engine {
class AssetSource;
class Component;
class Resource;
struct FieldInfo;
} // namespace engine

namespace gametool {

/// Where in the content something stands.
struct ContentPlace {
    /// Such as "ui/Shop.mould: Panel/Buy: Button: onClick".
    std::string description;

    ContentPlace Within(const std::string& part) const { return {description + ": " + part}; }
    /// Reports a fault here as an engine error; the check goes on.
    void Report(const std::string& problem) const;
};

/// A rule that all content must keep. It sets those of the functions that it needs; to throw is to report.
/// Add one with `Registered<ContentCheck>`.
struct ContentCheck {
    std::string name;
    /// Sees every file.
    std::function<void(const ContentPlace&, engine::AssetSource&, const std::string& fileName)> file;
    /// Sees every asset that the files give.
    std::function<void(const ContentPlace&, engine::Resource&)> asset;
    /// Sees every component of every template and scene. No hook has run on it.
    std::function<void(const ContentPlace&, engine::Component&)> component;
    /// Sees every described field of those components, of settings assets, and of the records within them.
    std::function<void(const ContentPlace&, const engine::FieldInfo&, const void* value)> field;
    /// Runs once at the end, for what code expects of the content.
    std::function<void(const ContentPlace&)> finish;
};

/// Loads every file of the source and applies the rules to it, all but their `finish`. Returns the number of files.
int CheckContent(engine::AssetSource& source);
/// The same for one of its files, which may refer to the others.
void CheckFile(engine::AssetSource& source, const std::string& fileName);

} // namespace gametool
