// The grader's part of comparing submissions: the sources of the graded
// archives handed to the similarity library, its page and table written.
#pragma once

#include "Grade.h"
#include "Options.h"
#include "ResultFile.h"
#include "SimilarityFiles.h"

#include <optional>
#include <string>
#include <vector>

// The template every student started from, the kit's
// build/ArchivioMusicale.cpp; read before any grading, so that a kit without
// it stops the grader at once. Empty when no comparison is asked for.
std::string similarityTemplate(const Options& options);

// Compares every pair of the grades that kept a source, leaving out hand-ins
// that a later one of the same student supersedes, and adds the table asked
// for to `pending`; returns the pages asked for. Both are written under
// temporary names, to take their names with the other results. Throws
// std::runtime_error when one cannot be written.
std::optional<PendingSimilarityPages> prepareSimilarity(const Options& options,
                                                        const std::vector<Grade>& grades,
                                                        const std::string& templateText,
                                                        std::vector<PendingResult>& pending);
