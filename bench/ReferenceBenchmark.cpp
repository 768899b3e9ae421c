// Times every reference query beside its literal algorithm on random album
// lists, with about one distinct title and author for every ten albums.
#include "Album.h"
#include "LiteralQueries.h"
#include "Solution.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <list>
#include <random>
#include <string>

namespace {

// Random links make one large cycle of most titles. With forward links, each
// title links only to titles of higher number, so the titles stay apart and
// every one is a component of its own: the most work for the reach counts.
enum class Links { random, forward };

std::list<Album> randomAlbums(std::size_t count, Links links = Links::random) {
    std::mt19937 engine(static_cast<std::uint32_t>(count));
    std::size_t names = count / 10 + 1;
    auto pick = [&](std::size_t first, std::size_t last) {
        return std::uniform_int_distribution<std::size_t>(first, last)(engine);
    };
    std::list<Album> albums;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t title = pick(0, names - 1);
        std::size_t link = links == Links::forward ? pick(title + 1, names) : pick(0, names - 1);
        albums.emplace_back("title " + std::to_string(title),
                            "author " + std::to_string(pick(0, names - 1)),
                            static_cast<int>(pick(0, 99)), static_cast<Tipo>(pick(0, 2)),
                            "title " + std::to_string(link));
    }
    return albums;
}

void fastReference(benchmark::State& state, int (Solution::*query)(), Links links) {
    Solution solution;
    solution.getContent() = randomAlbums(static_cast<std::size_t>(state.range(0)), links);
    for (auto _ : state) benchmark::DoNotOptimize((solution.*query)());
    state.SetComplexityN(state.range(0));
}

void literalReference(benchmark::State& state, int (*query)(const std::list<Album>&)) {
    const std::list<Album> albums = randomAlbums(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(query(albums));
    state.SetComplexityN(state.range(0));
}

// One pass over the list, summing the prices: the floor under every query, which
// shows how much of a query's time is only reaching the albums of the list.
void listWalk(benchmark::State& state) {
    const std::list<Album> albums = randomAlbums(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        long total = 0;
        for (const auto& album : albums) total += album.getPrezzo();
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(state.range(0));
}

// The data set's size and up. The literal algorithms run only up to the sizes
// at which one call takes seconds.
void upTo100000(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(190)->Arg(1000)->Arg(10000)->Arg(100000);
}
void upTo10000(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(190)->Arg(1000)->Arg(10000);
}
void upTo1000(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(190)->Arg(1000); }

BENCHMARK(listWalk)->Apply(upTo100000)->Complexity();
BENCHMARK_CAPTURE(fastReference, metodo1, &Solution::metodo1, Links::random)
    ->Apply(upTo100000)
    ->Complexity();
BENCHMARK_CAPTURE(literalReference, metodo1, &literal::metodo1)->Apply(upTo10000)->Complexity();
BENCHMARK_CAPTURE(fastReference, metodo2, &Solution::metodo2, Links::random)
    ->Apply(upTo100000)
    ->Complexity();
BENCHMARK_CAPTURE(literalReference, metodo2, &literal::metodo2)->Apply(upTo100000)->Complexity();
BENCHMARK_CAPTURE(fastReference, metodo3, &Solution::metodo3, Links::random)
    ->Apply(upTo100000)
    ->Complexity();
BENCHMARK_CAPTURE(fastReference, metodo3ForwardLinks, &Solution::metodo3, Links::forward)
    ->Apply(upTo100000)
    ->Complexity();
BENCHMARK_CAPTURE(literalReference, metodo3, &literal::metodo3)->Apply(upTo1000)->Complexity();
BENCHMARK_CAPTURE(fastReference, metodo4, &Solution::metodo4, Links::random)
    ->Apply(upTo100000)
    ->Complexity();
BENCHMARK_CAPTURE(literalReference, metodo4, &literal::metodo4)->Apply(upTo10000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
