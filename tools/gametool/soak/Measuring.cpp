/*
 * Gives the measuring subcommands their figures for processor time and memory, a plain board to
 * measure on, and a digest to compare boards by. The memory figures come from the Linux /proc
 * files and are 0 when those cannot be read.
 */
#include "gametool/soak/Measuring.h"

#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/data/Format.h"
#include "gametool/board/Board.h"
#include "gametool/board/LevelSketch.h"

namespace gametool {
namespace {

constexpr int BoardSize = 9;
constexpr std::uint64_t DigestPrime = 0x100000001b3;

} // namespace

double ProcessorMilliseconds()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

long ResidentMegabytes()
{
    long pages = 0;
    // The first number is the total size and is overwritten by the second, the resident pages.
    // With pages of 4096 bytes, 25600 of them give 100.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE) >> 20;
}

long PeakResidentMegabytes()
{
    // The kernel keeps the high-water mark in kilobytes.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes >> 10;
        }
    return 0;
}

void OpenFullBoard()
{
    OpenLevel(SketchLevel(engine::Join(std::vector(BoardSize, std::string(BoardSize, '.')), " "), {},
                          R"(<CollectChip1 CollectChipColor1="4" CollectChipCount1="99999"/>)"));
}

std::uint64_t WithBoard(std::uint64_t digest)
{
    for (const char letter : DescribeBoard())
        digest = (digest ^ static_cast<unsigned char>(letter)) * DigestPrime;
    // Multiplying after each letter makes the digest depend on their order, so boards must be
    // folded in the same sequence to compare.
    return digest;
}

} // namespace gametool
