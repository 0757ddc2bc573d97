#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

/// Helpers for lists, grids and failures.
namespace CoreExtensions {

/// The code that a failure carries, or 0. A full disk has the same two codes on every platform.
int HRResult(const std::exception& failure);
bool IsDiskFull(const std::exception& failure);

/// Appends the items of `other` that `self` lacks.
template <class T>
std::vector<T>& MergeList(std::vector<T>& self, const std::vector<T>& other)
{
    for (const T& item : other) {
        if (std::find(self.begin(), self.end(), item) == self.end())
            self.push_back(item);
    }
    return self;
}

/// The same for lists that may be missing.
template <class T>
std::vector<T>* MergeList(std::vector<T>* self, const std::type_identity_t<std::vector<T>>* other)
{
    if (self && other)
        MergeList(*self, *other);
    else
        engine::Log("MergeList失败");
    return self;
}

/// Leaves `self` with the distinct items of `other`.
template <class T>
void Copy(std::vector<T>& self, const std::vector<T>& other)
{
    self.clear();
    MergeList(self, other);
}

/// Fills the grid `self`, which keeps its size, from the same places of `other`.
template <class T>
void Copy(std::vector<std::vector<T>>& self, const std::vector<std::vector<T>>& other)
{
    for (size_t row = 0; row < self.size(); ++row) {
        for (size_t column = 0; column < self[row].size(); ++column)
            self[row][column] = other.at(row).at(column);
    }
}

/// Whether two lists hold the same items in any order; never for empty ones. `b` loses the items that were matched.
template <class T>
bool Equal_EveryItem(const std::vector<T>& a, std::vector<T>& b)
{
    if (a.empty() || a.size() != b.size())
        return false;
    for (const T& item : a) {
        const auto match = std::find(b.begin(), b.end(), item);
        if (match == b.end())
            return false;
        b.erase(match);
    }
    return true;
}

} // namespace CoreExtensions
