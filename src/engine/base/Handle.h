#pragma once

#include <memory>

namespace engine {

/// Frees a resource with a function of the library that made it.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns a resource of a C library: `Handle<FILE, fclose> file(fopen(...))`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

} // namespace engine
