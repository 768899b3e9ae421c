// Signatures that more than one standing hand-in carries: one student who
// handed in under two names, or a signature that is not its author's.
#pragma once

#include "Grade.h"

#include <string>
#include <vector>

struct SharedSignature {
    std::string signature;
    std::vector<std::string> archives;
};

// The signatures, not blank, that more than one archive carries among those
// no later hand-in replaces, in the grades' order.
std::vector<SharedSignature> sharedSignatures(const std::vector<Grade>& grades);
