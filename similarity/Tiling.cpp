/*
 * Finds the runs that two symbol streams share and picks non-overlapping tiles from them. An
 * IndexedStream is hashed once into two sorted lists of grams, one for each run length in the
 * settings. tiles() starts with the long grams: runs() merges the two lists and extends equal
 * hashes to full runs, and tileLongest accepts the longest free ones. tileBesideTiles then adds
 * short runs next to accepted tiles, so it needs the first phase's result. Both phases share the
 * marks, which record the symbols that tiles have taken in either stream.
 */
#include "Tiling.h"

#include <algorithm>
#include <queue>

namespace {

// A hostile stream of one repeated run would pair every position with every
// other; past this many pairs of one comparison the rest are not looked at.
constexpr std::size_t mostPairs = 200000;

// Hashes the runs of `length` symbols that hold no 0. For the codes 5 6 0 7 8 9 and length 3 the
// count since the barrier goes 1 2 0 1 2 3, so one gram results, at 3. A shorter stream or a
// length of 0 gives none.
std::vector<IndexedStream::Gram> grams(const std::vector<std::uint32_t>& codes,
                                       std::uint32_t length) {
    std::vector<IndexedStream::Gram> found;
    if (length == 0 || codes.size() < length) return found;
    // Runs that hold a barrier never match, so they are not indexed.
    std::uint32_t sinceBarrier = 0;
    std::uint64_t hash = 0;
    for (std::size_t end = 0; end < codes.size(); ++end) {
        sinceBarrier = codes[end] == 0 ? 0 : sinceBarrier + 1;
        if (sinceBarrier < length) continue;
        hash = 0;
        for (std::size_t i = end + 1 - length; i <= end; ++i) {
            hash = (hash ^ codes[i]) * 0x100000001b3ull;
        }
        found.push_back({hash, static_cast<std::uint32_t>(end + 1 - length)});
    }
    std::sort(found.begin(), found.end());
    return found;
}

struct Match {
    std::uint32_t a;
    std::uint32_t b;
    std::uint32_t length;
};

// Longer first; of equal length the earlier, so that the result never
// depends on the order the pairs were found in.
struct Shorter {
    // A priority_queue hands out its greatest element, so this returns true when x must wait: it
    // is shorter, or as long but further on.
    bool operator()(const Match& x, const Match& y) const {
        if (x.length != y.length) return x.length < y.length;
        if (x.a != y.a) return x.a > y.a;
        return x.b > y.b;
    }
};

class Tiler {
  public:
    Tiler(const IndexedStream& first, const IndexedStream& second)
        : a(first.codes()), b(second.codes()), markedA(a.size()), markedB(b.size()) {}

    // The maximal runs that start where equal grams do, over unmarked symbols.
    std::vector<Match> runs(const std::vector<IndexedStream::Gram>& gramsA,
                            const std::vector<IndexedStream::Gram>& gramsB,
                            std::uint32_t shortest) const {
        std::vector<Match> found;
        std::size_t pairs = 0;
        std::size_t i = 0, j = 0;
        while (i < gramsA.size() && j < gramsB.size() && pairs < mostPairs) {
            if (gramsA[i].hash < gramsB[j].hash) {
                ++i;
                continue;
            }
            if (gramsB[j].hash < gramsA[i].hash) {
                ++j;
                continue;
            }
            std::size_t endA = i, endB = j;
            while (endA < gramsA.size() && gramsA[endA].hash == gramsA[i].hash) ++endA;
            while (endB < gramsB.size() && gramsB[endB].hash == gramsB[j].hash) ++endB;
            for (std::size_t x = i; x < endA && pairs < mostPairs; ++x) {
                // Pairs dropped by `extends` count toward the limit too, so it bounds the work and
                // not just the matches.
                for (std::size_t y = j; y < endB && pairs < mostPairs; ++y, ++pairs) {
                    std::uint32_t atA = gramsA[x].at, atB = gramsB[y].at;
                    if (extends(atA, atB)) continue;
                    // The symbols themselves are compared here, so different runs that share a
                    // hash come out too short and are dropped.
                    std::uint32_t length = runLength(atA, atB);
                    if (length >= shortest) found.push_back({atA, atB, length});
                }
            }
            i = endA;
            j = endB;
        }
        return found;
    }

    // Phase one: the longest runs first; a run that overlaps an accepted
    // tile is cut to its free parts, which queue again.
    void tileLongest(std::vector<Match> candidates, std::uint32_t shortest) {
        std::priority_queue<Match, std::vector<Match>, Shorter> queue(Shorter{},
                                                                      std::move(candidates));
        while (!queue.empty()) {
            Match match = queue.top();
            queue.pop();
            if (isFree(match)) {
                accept(match);
                continue;
            }
            // A cut part queues again because a longer run may now come before it. With a minimum
            // of 8, a run of 20 whose symbols 5 to 9 are taken leaves parts of 5 and 10, and the 5
            // is dropped. Parts are shorter than their run, so the loop ends.
            for (const Match& part : freeParts(match)) {
                if (part.length >= shortest) queue.push(part);
            }
        }
    }

    // Phase two: short runs beside an accepted tile, until none is added.
    // Only the grams that start near a tile on both sides are looked at.
    void tileBesideTiles(const IndexedStream& first, const IndexedStream& second,
                         const TilingSettings& settings) {
        // A tile accepted in one round can bring further runs within reach, hence the repeat. An
        // accepted run marks fresh symbols, so the rounds come to an end.
        for (bool added = true; added;) {
            added = false;
            std::vector<Match> candidates =
                runs(gramsNearTiles(first.shortGrams(), a.size(), true, settings),
                     gramsNearTiles(second.shortGrams(), b.size(), false, settings),
                     settings.shortMatch);
            std::sort(candidates.begin(), candidates.end(),
                      [](const Match& x, const Match& y) { return Shorter{}(y, x); });
            for (const Match& candidate : candidates) {
                // Runs found in one round may overlap each other, so freedom is tested again here.
                // A blocked run is not cut; the next round searches with the new marks.
                if (!isFree(candidate) || !besideTile(candidate, settings.largestGap)) continue;
                accept(candidate);
                added = true;
            }
        }
    }

    std::vector<Tile> result() const { return accepted; }

  private:
    // The grams that may start a short run beside a tile: right after its
    // end, or close enough before its start.
    std::vector<IndexedStream::Gram> gramsNearTiles(const std::vector<IndexedStream::Gram>& grams,
                                                    std::size_t length, bool sideA,
                                                    const TilingSettings& settings) const {
        std::vector<char> near(length);
        auto mark = [&](std::int64_t from, std::int64_t to) {
            for (std::int64_t i = std::max<std::int64_t>(from, 0);
                 i <= to && i < static_cast<std::int64_t>(length); ++i) {
                near[static_cast<std::size_t>(i)] = true;
            }
        };
        for (const Tile& tile : accepted) {
            std::int64_t start = sideA ? tile.a : tile.b;
            std::int64_t end = start + tile.length;
            mark(end, end + settings.largestGap);
            // Before a tile, a start may lie a gap plus a run's length away. With the default
            // settings a tile at 20 of length 10 marks 8 to 19 and 30 to 34.
            mark(start - settings.largestGap - settings.minimumMatch, start - 1);
        }
        std::vector<IndexedStream::Gram> kept;
        // Filtering keeps the order by hash that runs() needs. It looks at one stream alone;
        // besideTile later tests both sides against the same tile.
        for (const auto& gram : grams) {
            if (near[gram.at]) kept.push_back(gram);
        }
        return kept;
    }

    // Whether the run starting here is part of one that starts earlier.
    bool extends(std::uint32_t atA, std::uint32_t atB) const {
        return atA > 0 && atB > 0 && a[atA - 1] != 0 && a[atA - 1] == b[atB - 1] &&
               !markedA[atA - 1] && !markedB[atB - 1];
    }

    std::uint32_t runLength(std::uint32_t atA, std::uint32_t atB) const {
        std::uint32_t length = 0;
        while (atA + length < a.size() && atB + length < b.size() && a[atA + length] != 0 &&
               a[atA + length] == b[atB + length] && !markedA[atA + length] &&
               !markedB[atB + length]) {
            ++length;
        }
        return length;
    }

    bool isFree(const Match& match) const {
        for (std::uint32_t k = 0; k < match.length; ++k) {
            if (markedA[match.a + k] || markedB[match.b + k]) return false;
        }
        return true;
    }

    std::vector<Match> freeParts(const Match& match) const {
        std::vector<Match> parts;
        std::uint32_t start = 0;
        // The extra step at k == length counts as not free and closes the last part. The test on k
        // comes first, so no mark beyond the run is read.
        for (std::uint32_t k = 0; k <= match.length; ++k) {
            bool free = k < match.length && !markedA[match.a + k] && !markedB[match.b + k];
            if (free) continue;
            if (k > start) parts.push_back({match.a + start, match.b + start, k - start});
            start = k + 1;
        }
        return parts;
    }

    void accept(const Match& match) {
        for (std::uint32_t k = 0; k < match.length; ++k) {
            markedA[match.a + k] = true;
            markedB[match.b + k] = true;
        }
        accepted.push_back({match.a, match.b, match.length});
    }

    bool besideTile(const Match& match, std::uint32_t largestGap) const {
        auto within = [&](std::uint32_t from, std::uint32_t to) {
            // The order is tested first because the unsigned difference would wrap.
            return to >= from && to - from <= largestGap;
        };
        // For a tile at 10 and 30 of length 8, a match at 20 and 39 starts 2 and 1 symbols after
        // its end and passes with a gap of 4; one at 20 and 50 is 12 away in the second stream and
        // fails.
        for (const Tile& tile : accepted) {
            bool after =
                within(tile.a + tile.length, match.a) && within(tile.b + tile.length, match.b);
            bool before =
                within(match.a + match.length, tile.a) && within(match.b + match.length, tile.b);
            if (after || before) return true;
        }
        return false;
    }

    // These refer into the two IndexedStreams, which must outlive the Tiler. They are declared
    // before the marks because the constructor sizes the marks through them.
    const std::vector<std::uint32_t>& a;
    const std::vector<std::uint32_t>& b;
    std::vector<char> markedA;
    std::vector<char> markedB;
    std::vector<Tile> accepted;
};

}  // namespace

// `codes` is moved from first, so the other members read `symbols`, which must stay declared
// before them.
IndexedStream::IndexedStream(std::vector<std::uint32_t> codes, const TilingSettings& settings)
    : symbols(std::move(codes)),
      count(static_cast<std::uint32_t>(
          std::count_if(symbols.begin(), symbols.end(), [](std::uint32_t c) { return c != 0; }))),
      longRuns(grams(symbols, settings.minimumMatch)),
      shortRuns(grams(symbols, settings.shortMatch)) {}

// The streams must have been indexed with the same minimumMatch and shortMatch as `settings`,
// since their grams have those lengths. Tiles come back in the order they were accepted, not by
// position.
std::vector<Tile> tiles(const IndexedStream& a, const IndexedStream& b,
                        const TilingSettings& settings) {
    Tiler tiler(a, b);
    tiler.tileLongest(tiler.runs(a.longGrams(), b.longGrams(), settings.minimumMatch),
                      settings.minimumMatch);
    if (tiler.result().empty()) return {};
    tiler.tileBesideTiles(a, b, settings);
    return tiler.result();
}
