// Greedy string tiling of two symbol streams: the longest common runs first,
// each symbol in at most one tile, runs shorter than the minimum left out;
// then short runs that stand right beside a tile on both sides, which is
// what remains of a copied run that inserted code or swapped statements cut
// into pieces. Runs are found through hashes of their first symbols, so two
// streams that share little are compared in about the time it takes to read
// them.
#pragma once

#include <cstdint>
#include <vector>

struct TilingSettings {
    // The shortest run that counts by itself.
    std::uint32_t minimumMatch = 8;
    // The shortest run that counts beside a tile, at most `largestGap`
    // symbols away from it on both sides.
    std::uint32_t shortMatch = 3;
    std::uint32_t largestGap = 4;
};

struct Tile {
    // Where the run starts in each stream, and its length.
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t length = 0;
};

// A stream of symbol codes (0 never matches), indexed for tiling against
// many others.
class IndexedStream {
  public:
    IndexedStream() = default;
    IndexedStream(std::vector<std::uint32_t> codes, const TilingSettings& settings);

    const std::vector<std::uint32_t>& codes() const { return symbols; }
    // The symbols that can match.
    std::uint32_t matchable() const { return count; }

    struct Gram {
        std::uint64_t hash;
        std::uint32_t at;
        bool operator<(const Gram& other) const {
            return hash != other.hash ? hash < other.hash : at < other.at;
        }
    };
    const std::vector<Gram>& longGrams() const { return longRuns; }
    const std::vector<Gram>& shortGrams() const { return shortRuns; }

  private:
    std::vector<std::uint32_t> symbols;
    std::uint32_t count = 0;
    std::vector<Gram> longRuns;
    std::vector<Gram> shortRuns;
};

std::vector<Tile> tiles(const IndexedStream& a, const IndexedStream& b,
                        const TilingSettings& settings);
