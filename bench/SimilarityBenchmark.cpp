// The comparison of a course's submissions: parsing every source behind the
// walls (kit-parse in bubblewrap, its precompiled headers made once by each
// parser), the dependence graphs, the rarity weights and every pair's
// figures, for classes of 50 to 1,000. The class is made of the suite's
// independent fixtures, each handed in by many students under names of their
// own, so that a ninth of the pairs are whole copies.
#include "SourceComparison.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const originals[] = {"beginner", "counting", "cstyle",    "functional", "graphstruct",
                                 "levels",   "maps",     "recursive", "sorted"};

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every word of three letters or more that is not a keyword or a library
// name gets a student's own spelling.
std::string renamed(const std::string& source, std::mt19937& random) {
    static const std::regex word(R"(\b(best|total|sum|count|result|answer|top|most|graph|seen)\b)");
    std::string suffix = "_" + std::to_string(random() % 100000);
    return std::regex_replace(source, word, "$1" + suffix);
}

std::vector<SourceFile> course(std::size_t students) {
    std::vector<std::string> texts;
    for (const char* name : originals) {
        texts.push_back(readText(std::filesystem::path(FIXTURES) / (std::string(name) + ".cpp")));
    }
    std::mt19937 random(7093);
    std::vector<SourceFile> sources;
    for (std::size_t i = 0; i < students; ++i) {
        sources.push_back({"student" + std::to_string(i) + ".tar.gz",
                           "Student " + std::to_string(i),
                           renamed(texts[i % texts.size()], random)});
    }
    return sources;
}

void compareCourse(benchmark::State& state, unsigned parallel) {
    std::vector<SourceFile> sources = course(static_cast<std::size_t>(state.range(0)));
    std::string given = readText(KIT_TEMPLATE);
    ComparisonSettings settings = builtSettings();
    settings.parallel = parallel;
    for (auto _ : state) {
        Comparison comparison(sources, given, settings);
        benchmark::DoNotOptimize(comparison.pairs().data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["pairs"] = static_cast<double>(sources.size() * (sources.size() - 1) / 2);
}

void allCores(benchmark::State& state) {
    compareCourse(state, std::max(1u, std::thread::hardware_concurrency()));
}
void fourThreads(benchmark::State& state) { compareCourse(state, 4); }
void oneThread(benchmark::State& state) { compareCourse(state, 1); }

}  // namespace

// The classes of 50 to 1,000, timed as a whole, and how the time grows.
void classSizes(benchmark::internal::Benchmark* benchmark) {
    for (int students : {50, 100, 250, 500, 1000}) benchmark->Arg(students);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
}

BENCHMARK(allCores)->Apply(classSizes);
BENCHMARK(fourThreads)
    ->Arg(50)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(oneThread)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
