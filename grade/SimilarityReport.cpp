/*
 * Feeds the graded sources to one comparison and turns it into a page, a table or both.
 * similarityTemplate comes first and reads the kit's template; its text is handed to
 * prepareSimilarity once the grades exist. Both return at once when neither output is asked for.
 * The table leaves through the caller's pending list and the page through the return value.
 */
#include "SimilarityReport.h"

#include "Report.h"
#include "ResultFile.h"
#include "SimilarityFiles.h"
#include "SimilarityPage.h"
#include "SimilarityTable.h"
#include "SourceComparison.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

bool wanted(const Options& options) {
    return !options.similarityPage.empty() || !options.similarityCsv.empty();
}

}  // namespace

std::string similarityTemplate(const Options& options) {
    if (!wanted(options)) return "";
    std::filesystem::path path = std::filesystem::path(options.kit) / "build/ArchivioMusicale.cpp";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the kit has no " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<PendingSimilarityPages> prepareSimilarity(const Options& options,
                                                        const std::vector<Grade>& grades,
                                                        const std::string& templateText,
                                                        std::vector<PendingResult>& pending) {
    if (!wanted(options)) return std::nullopt;
    std::vector<SourceFile> sources;
    for (const auto& grade : grades) {
        // A student's earlier hand-in would only show as a copy of the later one.
        if (grade.source && stands(grade)) {
            // Without a folder the link stays empty; otherwise the absolute path keeps it
            // independent of the grader's working directory.
            std::string link = options.folder.empty()
                                   ? ""
                                   : (fs::absolute(options.folder) / grade.archive).string();
            // With a roster the matched student is who handed it in,
            // whatever the signature says.
            sources.push_back(
                {grade.archive, grade.signature, *grade.source, link, grade.studentId});
        }
    }
    ComparisonSettings settings = builtSettings();
    // An empty kit leaves the one from builtSettings in place.
    if (!options.kit.empty()) settings.kit = options.kit;
    settings.parallel = static_cast<unsigned>(options.jobs);
    // The sources are moved away here and must not be used below.
    Comparison comparison(std::move(sources), templateText, settings);
    std::optional<PendingSimilarityPages> pages;
    if (!options.similarityPage.empty())
        pages.emplace(comparison, options.similarityPage, options.similarityThreshold,
                      defaultStanding);
    if (!options.similarityCsv.empty()) {
        std::string table = csvRecord(similarityColumns());
        // Takes the same threshold and standing as the page, so that both go by the same measure.
        for (const auto& row :
             similarityRows(comparison, options.similarityThreshold, defaultStanding))
            table += csvRecord(row);
        pending.emplace_back(options.similarityCsv, table);
    }
    // Empty when only the table was asked for, though the comparison has run.
    return pages;
}
