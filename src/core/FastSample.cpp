/*
 * Builds an alias table once, then picks an index with a single random number. The constructor
 * levels the columns to the mean weight, and Next picks a column and then either its own index or
 * its alias.
 */
#include "core/FastSample.h"

#include "core/RandFuncs.h"
#include "engine/base/Log.h"

FastSample::FastSample(std::vector<float> initDistro) : distro(std::move(initDistro)), aliases(distro.size())
{
    const int count = static_cast<int>(distro.size());
    engine::Log("Distro: {}", RandFuncs::Dump(distro));
    if (count == 0)
        return;
    mean = RandFuncs::Sum(distro) / static_cast<float>(count);
    engine::Log("Mean: {}", mean);

    std::vector<int> shortThenTall(count);
    int tall = count;
    // Short columns fill the array from the front and the others from the back, so tall ends up at
    // the first of the others.
    for (int i = 0, front = 0; i < count; ++i)
        shortThenTall[distro[i] < mean ? front++ : --tall] = i;
    engine::Log("Sep: {}", RandFuncs::Dump(shortThenTall));
    engine::Log("Tall marker: {}", tall);

    for (int k = 0; k < count - 1; ++k) {
        const int filled = shortThenTall[k];
        // Rounding can make the last tall column look short too early.
        const int giver = shortThenTall[std::min(tall, count - 1)];
        // For weights 1 and 3 the mean is 2: column 0 lacks 1, so column 1 drops to 2 and becomes
        // the alias of column 0.
        distro[giver] -= mean - distro[filled];
        aliases[filled] = giver;
        // A giver that has fallen below the mean joins the short columns, to be filled in its
        // turn.
        if (distro[giver] < mean)
            ++tall;
    }
    aliases[shortThenTall.back()] = shortThenTall.back();
}

int FastSample::Next() const
{
    const int count = static_cast<int>(distro.size());
    const float place = RandFuncs::Rnd() * static_cast<float>(count);
    const int column = std::min(engine::FloorToInt(place), count - 1);
    // The fraction of place serves as the height within the column. With no weights, column is
    // min(0, -1) = -1, which is returned before any array is read.
    return column < 0 || mean * (place - static_cast<float>(column)) < distro[column] ? column : aliases[column];
}
