// out/similarity: compares every pair of the C++ sources in the given files
// and folders, as the grader compares its submissions, so that one year's
// hand-ins can be held against another's.
#include "Report.h"
#include "ResultFile.h"
#include "SimilarityFiles.h"
#include "SimilarityPage.h"
#include "SimilarityTable.h"
#include "SourceComparison.h"
#include "TerminalText.h"
#include "WholeNumber.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A submission holds no larger source; a larger file is left out.
constexpr std::uintmax_t largestSource = 1024 * 1024;

// The initial values double as the defaults shown in the help, so they must be in place before
// describe runs.
struct Settings {
    std::string csvFile;
    std::string pageFile;
    int threshold = defaultThreshold;
    double standing = defaultStanding;
    std::string templateFile = KIT_TEMPLATE;
    std::string kit = builtSettings().kit;
    // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1 and
    // keeps the default within the 1 to 64 that --jobs accepts.
    int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    std::vector<std::string> paths;
};

std::string defaultIs(const std::string& value) { return " (default " + value + ")"; }

// Prints one decimal, so 2.5 reads "2.5" where std::to_string would give "2.500000".
std::string standingText(double standing) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << standing;
    return text.str();
}

// Ties each option to a field of settings by reference: parsing writes straight into it, so
// settings must outlive the parse. The defaults in the help are read now, before a command line
// can change them.
void describe(CLI::App& app, Settings& settings) {
    // Must come before the options are added, since they take these defaults when they are
    // created. An option given twice then keeps its last value instead of being an error.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.get_formatter()->column_width(34);
    app.add_option("SOURCE-OR-FOLDER", settings.paths,
                   "C++ sources, and folders searched for *.cpp")
        ->required()
        ->type_name("");
    app.add_option("--csv", settings.csvFile, "The table of every pair (default standard output)")
        ->type_name("FILE");
    app.add_option("--page", settings.pageFile, "The page of the similar pairs (default none)")
        ->type_name("FILE");
    app.add_option("--threshold", settings.threshold,
                   "The percentage from which a pair is flagged and a query counts as copied, 0 "
                   "to 100" +
                       defaultIs(std::to_string(settings.threshold)))
        ->type_name("PERCENT")
        ->transform(wholeNumber(0, 100, ""));
    // Range accepts both of its ends, so 0 and 100 are valid.
    app.add_option("--standing", settings.standing,
                   "How many robust standard deviations above the median pair a flagged pair "
                   "stands, at least, 0 to 100" +
                       defaultIs(standingText(settings.standing)))
        ->type_name("Z")
        ->check(CLI::Range(0.0, 100.0));
    app.add_option("--template", settings.templateFile,
                   "The source every student was given" + defaultIs(settings.templateFile))
        ->type_name("FILE");
    app.add_option("--kit", settings.kit,
                   "The kit whose build/ArchivioMusicale.h and archive/Album.h the sources are "
                   "parsed with" +
                       defaultIs(settings.kit))
        ->type_name("DIR");
    app.add_option("--jobs", settings.jobs,
                   "Sources parsed and pairs compared at once, 1 to 64" +
                       defaultIs(std::to_string(settings.jobs) + ", the cores"))
        ->type_name("N")
        ->transform(wholeNumber(1, 64, ""));
}

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened throws, which
// main turns into a message and status 1.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares the last extension exactly: "a.cpp" matches, "a.CPP" and "a.cpp.txt" do not.
bool isSource(const fs::path& path) { return path.extension() == ".cpp"; }

// Every .cpp file in the folders, by its path, and every file named itself.
std::vector<SourceFile> sourcesIn(const std::vector<std::string>& paths) {
    std::vector<fs::path> files;
    for (const auto& path : paths) {
        // A file named itself is taken whatever its extension. A path that does not exist also
        // lands here, and file_size then throws for it further down.
        if (!fs::is_directory(path)) {
            files.emplace_back(path);
            continue;
        }
        std::vector<fs::path> found;
        // Descends into subfolders but, by the iterator's default, not through symbolic links to
        // folders.
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file() && isSource(entry.path())) found.push_back(entry.path());
        }
        // Folders are listed in no particular order, so sorting keeps the order of the sources the
        // same from run to run. Each folder is sorted by itself, which preserves the order of the
        // arguments.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    std::vector<SourceFile> sources;
    for (const auto& file : files) {
        // Exactly 1048576 bytes still pass; one more and the file is skipped with a message while
        // the run goes on.
        if (fs::file_size(file) > largestSource) {
            std::cerr << "similarity: " << oneTerminalLine(file.string())
                      << " is larger than 1 MiB; left out" << std::endl;
            continue;
        }
        // The path goes in twice, as it was found and made absolute against the current folder.
        sources.push_back({file.string(), "", readText(file), fs::absolute(file).string()});
    }
    return sources;
}

}  // namespace

// Returns 0 after a finished comparison or the help, 2 for a command line or page path that cannot
// be used, and 1 when the work itself throws.
int main(int argc, char* argv[]) {
    Settings settings;
    CLI::App app(
        "Compares every pair of the C++ sources given, as the grader compares its "
        "submissions, and writes a CSV row for each pair.",
        "similarity");
    describe(app, settings);
    try {
        // CallForHelp is itself a ParseError, so its handler has to come first; otherwise --help
        // would be reported as a mistake with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help() << std::flush;
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "similarity: " << error.what()
                  << "\nRun similarity --help to see every option." << std::endl;
        return 2;
    }
    // Checked before any source is read, so an unusable page path is reported at once and not
    // after a long comparison.
    if (!settings.pageFile.empty()) {
        std::string problem = pairFolderProblem(settings.pageFile);
        if (!problem.empty()) {
            std::cerr << "similarity: --page " << settings.pageFile << ": " << problem << std::endl;
            return 2;
        }
    }
    try {
        // Starts from the built settings and replaces just the two values that the command line
        // can change here.
        ComparisonSettings comparing = builtSettings();
        comparing.parallel = static_cast<unsigned>(settings.jobs);
        comparing.kit = settings.kit;
        Comparison comparison(sourcesIn(settings.paths), readText(settings.templateFile),
                              comparing);
        // A source with a problem is named on the error stream but does not stop the run or change
        // the exit status.
        for (std::size_t i = 0; i < comparison.sources().size(); ++i) {
            if (comparison.problem(i).empty()) continue;
            std::cerr << "similarity: " << oneTerminalLine(comparison.sources()[i].name) << ": "
                      << oneTerminalLine(comparison.problem(i)) << std::endl;
        }
        // The table is gathered in memory, header first, so a failure while the rows are made
        // leaves no half-written table behind.
        std::string table = csvRecord(similarityColumns());
        for (const auto& row : similarityRows(comparison, settings.threshold, settings.standing))
            table += csvRecord(row);
        // The pages come before the table: if writing them throws, no CSV is written.
        if (!settings.pageFile.empty()) {
            writeSimilarityPages(comparison, settings.pageFile, settings.threshold,
                                 settings.standing);
        }
        // Messages go to the error stream, so standard output carries the table alone and can be
        // piped onward.
        if (settings.csvFile.empty()) {
            std::cout << table << std::flush;
        } else {
            writeWhole(settings.csvFile, table);
        }
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "similarity: " << oneTerminalLine(failure.what()) << std::endl;
        return 1;
    }
}
