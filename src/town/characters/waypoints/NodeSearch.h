#pragma once

/// An entry of the open heap of a path search, ordered by `Fv`.
struct NodeSearch {
    NodeSearch(int id, int F) : id(id), F(F) {}
    NodeSearch(int id, float Fv) : id(id), Fv(Fv) {}

    int ID() const { return id; }
    /// Compares the whole-number estimates; the heap orders by `Fv` instead.
    bool operator<(const NodeSearch& other) const { return F < other.F; }

    int id = 0;
    int F = 0;
    float Fv = 0;
};
