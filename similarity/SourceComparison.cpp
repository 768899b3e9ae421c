#include "SourceComparison.h"

#include "WalledLexer.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <unordered_map>

namespace {

std::vector<std::uint32_t> codesOf(const std::vector<Symbol>& symbols) {
    std::vector<std::uint32_t> codes;
    codes.reserve(symbols.size());
    for (const auto& symbol : symbols) codes.push_back(symbol.code);
    return codes;
}

// The template's queries one after another, kept apart by barriers.
IndexedStream templateStream(const QueryStreams& streams, const TilingSettings& settings) {
    std::vector<std::uint32_t> codes;
    for (const auto& stream : streams) {
        std::vector<std::uint32_t> query = codesOf(stream);
        codes.insert(codes.end(), query.begin(), query.end());
        codes.push_back(barrier);
    }
    return IndexedStream(std::move(codes), settings);
}

// The symbols that stand in the template become barriers.
void removeTemplate(std::vector<Symbol>& stream, const IndexedStream& given,
                    const TilingSettings& settings) {
    IndexedStream own(codesOf(stream), settings);
    for (const Tile& tile : tiles(own, given, settings)) {
        for (std::uint32_t k = 0; k < tile.length; ++k) stream[tile.a + k].code = barrier;
    }
}

template <typename Work>
void inParallel(std::size_t count, unsigned parallel, const Work& work) {
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < std::max(1u, parallel); ++t) threads.emplace_back(run);
    run();
    for (auto& thread : threads) thread.join();
}

}  // namespace

int pairSimilarity(std::array<int, queryCount> queries) {
    std::sort(queries.begin(), queries.end(), std::greater<int>());
    return (queries[0] + queries[1] + 1) / 2;
}

int percent(std::uint64_t part, std::uint64_t whole) {
    if (whole == 0) return 0;
    return static_cast<int>((part * 200 + whole) / (whole * 2));
}

Comparison::Comparison(std::vector<SourceFile> sources, const std::string& templateText,
                       const ComparisonSettings& comparisonSettings)
    : files(std::move(sources)), settings(comparisonSettings), prepared(files.size()) {
    std::vector<const std::string*> texts{&templateText};
    for (const auto& file : files) texts.push_back(&file.text);
    std::vector<LexedSource> lexed = lexWalled(texts, settings.parallel);

    TilingSettings baseSettings{settings.templateMatch, settings.templateMatch, 0};
    IndexedStream given = templateStream(queryStreams(templateText, lexed[0].tokens), baseSettings);
    inParallel(files.size(), settings.parallel, [&](std::size_t i) {
        Prepared& source = prepared[i];
        source.tokens = std::move(lexed[i + 1].tokens);
        source.problem = std::move(lexed[i + 1].problem);
        source.streams = queryStreams(files[i].text, source.tokens);
        for (std::size_t query = 0; query < queryCount; ++query) {
            removeTemplate(source.streams[query], given, baseSettings);
            source.indexed[query] = IndexedStream(codesOf(source.streams[query]), settings.tiling);
        }
    });

    markCommonRuns();

    std::size_t count = files.size();
    figures.resize(count < 2 ? 0 : count * (count - 1) / 2);
    inParallel(count, settings.parallel, [&](std::size_t a) {
        // The pairs of `a` with every later source, stored in row order.
        std::size_t row = a * count - a * (a + 1) / 2;
        for (std::size_t b = a + 1; b < count; ++b) {
            figures[row + b - a - 1] =
                compare(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
        }
    });
    std::stable_sort(
        figures.begin(), figures.end(),
        [](const PairFigures& x, const PairFigures& y) { return x.similarity > y.similarity; });
}

void Comparison::markCommonRuns() {
    std::size_t share = files.size() * static_cast<std::size_t>(settings.commonShare);
    std::size_t common = std::max(settings.commonFloor, (share + 99) / 100);
    for (std::size_t query = 0; query < queryCount; ++query) {
        std::unordered_map<std::uint64_t, std::size_t> holders;
        for (const auto& source : prepared) {
            const auto& grams = source.indexed[query].longGrams();
            for (std::size_t i = 0; i < grams.size(); ++i) {
                if (i == 0 || grams[i].hash != grams[i - 1].hash) ++holders[grams[i].hash];
            }
        }
        for (auto& source : prepared) {
            const IndexedStream& stream = source.indexed[query];
            std::vector<bool>& marked = source.common[query];
            marked.assign(stream.codes().size(), false);
            for (const auto& gram : stream.longGrams()) {
                if (holders[gram.hash] < common) continue;
                for (std::uint32_t k = 0; k < settings.tiling.minimumMatch; ++k) {
                    marked[gram.at + k] = true;
                }
            }
            std::uint32_t counted = 0;
            for (std::size_t i = 0; i < marked.size(); ++i) {
                if (stream.codes()[i] != barrier && !marked[i]) ++counted;
            }
            source.counted[query] = counted;
        }
    }
}

PairFigures Comparison::compare(std::uint32_t a, std::uint32_t b) const {
    PairFigures result;
    result.a = a;
    result.b = b;
    for (std::size_t query = 0; query < queryCount; ++query) {
        const IndexedStream& first = prepared[a].indexed[query];
        const IndexedStream& second = prepared[b].indexed[query];
        const std::vector<bool>& commonA = prepared[a].common[query];
        const std::vector<bool>& commonB = prepared[b].common[query];
        std::uint64_t matched = 0;
        for (const Tile& tile : tiles(first, second, settings.tiling)) {
            for (std::uint32_t k = 0; k < tile.length; ++k) {
                matched += !commonA[tile.a + k];
                matched += !commonB[tile.b + k];
            }
        }
        std::uint64_t length = prepared[a].counted[query] + prepared[b].counted[query];
        result.queries[query] = percent(matched, length);
    }
    result.similarity = pairSimilarity(result.queries);
    return result;
}

std::vector<MatchedRun> Comparison::matchedRuns(std::uint32_t a, std::uint32_t b) const {
    std::vector<MatchedRun> runs;
    for (std::size_t query = 0; query < queryCount; ++query) {
        const auto& symbolsA = prepared[a].streams[query];
        const auto& symbolsB = prepared[b].streams[query];
        for (const Tile& tile :
             tiles(prepared[a].indexed[query], prepared[b].indexed[query], settings.tiling)) {
            MatchedRun run;
            run.query = query;
            for (std::uint32_t k = 0; k < tile.length; ++k) {
                run.tokensA.push_back(symbolsA[tile.a + k].token);
                run.tokensB.push_back(symbolsB[tile.b + k].token);
            }
            runs.push_back(std::move(run));
        }
    }
    return runs;
}
