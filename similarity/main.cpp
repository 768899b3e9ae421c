// out/similarity: compares every pair of the C++ sources in the given files
// and folders, as the grader compares its submissions, so that one year's
// hand-ins can be held against another's.
#include "Options.h"
#include "Report.h"
#include "SimilarityPage.h"
#include "SimilarityTable.h"
#include "SourceComparison.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>

namespace fs = std::filesystem;

namespace {

const char* const similarityUsage =
    "usage: similarity [--csv FILE] [--page FILE] [--threshold PERCENT] [--template FILE]\n"
    "                  [--jobs N] SOURCE-OR-FOLDER...";

// A submission holds no larger source; a larger file is left out.
constexpr std::uintmax_t largestSource = 1024 * 1024;

struct Settings {
    std::string csvFile;
    std::string pageFile;
    int threshold = defaultThreshold;
    std::string templateFile = KIT_TEMPLATE;
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 64u);
    std::vector<std::string> paths;
};

std::optional<Settings> parse(int argc, char* argv[], std::string& error) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool takesValue = argument == "--csv" || argument == "--page" ||
                          argument == "--threshold" || argument == "--template" ||
                          argument == "--jobs";
        if (!takesValue) {
            if (argument.size() > 1 && argument.front() == '-') {
                error = "unknown option " + std::string(argument);
                return std::nullopt;
            }
            settings.paths.emplace_back(argument);
            continue;
        }
        if (i + 1 == argc) {
            error = std::string(argument) + " needs a value";
            return std::nullopt;
        }
        std::string_view value = argv[++i];
        if (argument == "--csv") {
            settings.csvFile = value;
        } else if (argument == "--page") {
            settings.pageFile = value;
        } else if (argument == "--template") {
            settings.templateFile = value;
        } else if (argument == "--threshold") {
            auto threshold = wholeNumber(value, 0, 100);
            if (!threshold) {
                error = "--threshold takes a whole percentage from 0 to 100";
                return std::nullopt;
            }
            settings.threshold = *threshold;
        } else {
            auto jobs = wholeNumber(value, 1, 64);
            if (!jobs) {
                error = "--jobs takes a number from 1 to 64";
                return std::nullopt;
            }
            settings.jobs = static_cast<unsigned>(*jobs);
        }
    }
    if (settings.paths.empty()) {
        error = "no sources";
        return std::nullopt;
    }
    return settings;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isSource(const fs::path& path) { return path.extension() == ".cpp"; }

// Every .cpp file in the folders, by its path, and every file named itself.
std::vector<SourceFile> sourcesIn(const std::vector<std::string>& paths) {
    std::vector<fs::path> files;
    for (const auto& path : paths) {
        if (!fs::is_directory(path)) {
            files.emplace_back(path);
            continue;
        }
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file() && isSource(entry.path())) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    std::vector<SourceFile> sources;
    for (const auto& file : files) {
        if (fs::file_size(file) > largestSource) {
            std::cerr << "similarity: " << file.string() << " is larger than 1 MiB; left out"
                      << std::endl;
            continue;
        }
        sources.push_back({file.string(), "", readText(file)});
    }
    return sources;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string error;
    std::optional<Settings> settings = parse(argc, argv, error);
    if (!settings) {
        std::cerr << "similarity: " << error << "\n" << similarityUsage << std::endl;
        return 2;
    }
    try {
        ComparisonSettings comparing;
        comparing.parallel = settings->jobs;
        Comparison comparison(sourcesIn(settings->paths), readText(settings->templateFile),
                              comparing);
        for (std::size_t i = 0; i < comparison.sources().size(); ++i) {
            if (comparison.problem(i).empty()) continue;
            std::cerr << "similarity: " << comparison.sources()[i].name << ": "
                      << comparison.problem(i) << std::endl;
        }
        std::string table = csvRecord(similarityColumns());
        for (const auto& row : similarityRows(comparison)) table += csvRecord(row);
        if (!settings->pageFile.empty()) {
            writeWhole(settings->pageFile, similarityPage(comparison, settings->threshold));
        }
        if (settings->csvFile.empty()) {
            std::cout << table << std::flush;
        } else {
            writeWhole(settings->csvFile, table);
        }
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "similarity: " << failure.what() << std::endl;
        return 1;
    }
}
