#pragma once

#include "engine/reflect/Describe.h"

/// A window whose template lies in a bundle.
struct BundleUI {
    static void Describe(engine::TypeBuilder<BundleUI>& type) { ENGINE_FIELDS(type, nameID, bundle, fullpath); }

    std::string nameID;
    std::string bundle;
    std::string fullpath;
};
