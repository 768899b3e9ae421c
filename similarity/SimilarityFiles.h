// The similarity page written where the examiner asked, and beside it the
// folder of each flagged pair's printable page, which every run replaces
// whole so that no page of an earlier run is left to accuse anyone.
#pragma once

#include "ReplacedFolder.h"
#include "ResultFile.h"
#include "SourceComparison.h"

#include <optional>
#include <string>

// Why the folder of the flagged pairs' pages beside the similarity page
// `page` cannot be written: a file or a folder of the examiner's own stands
// where it goes (see ReplacedFolder.h); empty when it can.
std::string pairFolderProblem(const std::string& page);

// The page at `page`, and beside it the folder of each flagged pair's page
// alone, written under temporary names to take their names with the run's
// other results.
class PendingSimilarityPages {
  public:
    // Throws std::runtime_error when either cannot be written.
    PendingSimilarityPages(const Comparison& comparison, const std::string& page, int threshold,
                           double standing);

    // The pairs' folder first, so that the page never links to a page not
    // there; throws std::runtime_error on failure, the page then left as it
    // was.
    void commit();

  private:
    std::optional<PendingFolder> pairs;
    std::optional<PendingResult> page;
};

// The pages written at once.
void writeSimilarityPages(const Comparison& comparison, const std::string& page, int threshold,
                          double standing);
