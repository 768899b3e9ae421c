// The archives of one folder compared with each other: the packager names
// each hand-in NAME.<16 hex digits of its SHA-256>.tar.gz, so a student who
// hands in again adds an archive beside the first instead of replacing it.
#pragma once

#include "Grade.h"

#include <filesystem>
#include <string>
#include <vector>

// The archives (*.tar.gz, regular files) in `folder`, in the natural order of
// their names: s2 before s10, the order in which an examiner looks for a
// student.
std::vector<std::filesystem::path> archivesIn(const std::string& folder);

// "mine" for "mine.0123456789abcdef.tar.gz" and for "mine.tar.gz".
std::string handInBaseName(const std::string& archive);

// Notes an archive whose name holds digits that do not start its SHA-256 (a
// copy cut short, or a file renamed), and marks every archive that a later
// hand-in replaces: one of the same base name and the same signature, not
// blank, whose file time in `folder` is later, and whose name matches its
// content. Such an archive gets `supersededBy` and the note "superseded by
// ARCHIVE".
void compareHandIns(std::vector<Grade>& grades, const std::string& folder);
