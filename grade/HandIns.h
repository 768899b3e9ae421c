// The archives of one folder compared with each other: the packager names
// each hand-in NAME.<16 hex digits of its SHA-256>.tar.gz, so a student who
// hands in again adds an archive beside the first instead of replacing it.
#pragma once

#include "Grade.h"

#include <string>
#include <vector>

// "mine" for "mine.0123456789abcdef.tar.gz" and for "mine.tar.gz".
std::string handInBaseName(const std::string& archive);

// Notes an archive whose name holds digits that do not start its SHA-256 (a
// copy cut short, or a file renamed), and marks every archive that a later
// hand-in replaces: one of the same base name and the same signature, not
// blank, whose file time in `folder` is later, and whose name matches its
// content. Such an archive gets `supersededBy` and the note "superseded by
// ARCHIVE".
void compareHandIns(std::vector<Grade>& grades, const std::string& folder);

struct SharedSignature {
    std::string signature;
    std::vector<std::string> archives;
};

// The signatures, not blank, that more than one archive carries among those
// no later hand-in replaces, in the grades' order.
std::vector<SharedSignature> sharedSignatures(const std::vector<Grade>& grades);
