// Signatures that were printed but name nobody: the README's own example
// pasted as it stands, or one that does not fit the pattern the examiner
// made the kit with (a student number, say).
#pragma once

#include <optional>
#include <string>

struct RefusedSignature {
    // What the archive was sent with, such as "the README's example signature".
    std::string what;
    // What to type instead.
    std::string advice;
};

// Why the signature's first line will not do; nothing when it will. An
// empty `pattern` checks nothing; otherwise the line must hold a match of
// it (an ECMAScript regular expression; ^ and $ anchor it to the whole line).
std::optional<RefusedSignature> refusedSignature(const std::string& firstLine,
                                                 const std::string& pattern);
