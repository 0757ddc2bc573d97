/*
 * Gives RemoteFileLoader its own registry of loaded bundles, separate from others.
 */
#include "content/bundles/RemoteFileLoader.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(RemoteFileLoader, Component);

static BundleLoader::Registry loadedBundles;

RemoteFileLoader::RemoteFileLoader() : BundleLoader(*this, loadedBundles) {}
