#pragma once

#include <vector>

/// Chooses indices by fixed weights in constant time (the alias method), drawing from `RandFuncs`.
class FastSample {
public:
    explicit FastSample(std::vector<float> initDistro);

    /// -1 when there are no weights.
    int Next() const;

private:
    /// Every column is `mean` high: its own index fills it up to here, and its alias the rest.
    std::vector<float> distro;
    std::vector<int> aliases;
    float mean = 0;
};
