// The archives of one folder compared with each other: when each arrived,
// whose it is, and which stands for its student. The packager names each
// hand-in NAME.<16 hex digits of its SHA-256>.tar.gz, so a student who hands
// in again adds an archive beside the first instead of replacing it.
#pragma once

#include "Grade.h"
#include "HandInName.h"
#include "HandInTime.h"
#include "Roster.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The archives (*.tar.gz, regular files) in `folder`, in the natural order of
// their base names (s2 before s10, the order in which an examiner looks for a
// student), and those of one base name in the order they arrived.
std::vector<std::filesystem::path> archivesIn(const std::string& folder);

// What decides whose a hand-in is and whether it stands.
struct HandInRules {
    // Hand-ins belong to its students; without it, to a signature and a base name.
    const Roster* roster = nullptr;
    std::optional<TimePoint> deadline;
    bool acceptLate = false;
};

// Gives each grade its arrival time (its file's time in `folder`) and, with a
// roster, its student and how it was matched; notes an archive whose name
// holds digits that do not start its SHA-256 (a copy cut short, or a file
// renamed), the README's example signature, an unmatched or ambiguous
// signature, a hand-in superseded by a later one of the same student
// ("superseded by ARCHIVE"), a late one, and hand-ins of one base name and
// signature that belong to nobody ("possibly two students").
void compareHandIns(std::vector<Grade>& grades, const std::string& folder,
                    const HandInRules& rules = {});
