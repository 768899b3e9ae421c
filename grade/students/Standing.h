// Which hand-in stands for each student: a later hand-in supersedes an
// earlier one only when both are the same student's, and one after the
// deadline stands only when late hand-ins are accepted. Two students never
// supersede each other, whatever their archive names.
#pragma once

#include "HandInTime.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What the rules need to know of one hand-in.
struct HandIn {
    std::string archive;
    // The first line of its signature file; blank when unsigned.
    std::string signature;
    // The archive was read and graded, so that its signature is known.
    bool signatureRead = false;
    // The digits of its name start its SHA-256 (or it has none): a copy cut
    // short or renamed never stands for anybody.
    bool nameMatchesContent = true;
    // When it arrived; nothing when that is unknown.
    std::optional<TimePoint> time;
    // With a roster: the student it was matched to, if any.
    std::optional<std::size_t> student;
};

struct StandingRules {
    // Hand-ins belong to roster students; otherwise to a signature and a base name.
    bool roster = false;
    std::optional<TimePoint> deadline;
    // A hand-in after the deadline may stand.
    bool acceptLate = false;
};

struct Standing {
    // The later hand-in of the same student that stands instead; empty when none does.
    std::string supersededBy;
    // This one was unsigned, and the one signed hand-in after it of its base
    // name supersedes it.
    bool supersededUnsigned = false;
    // After the deadline, by this much.
    std::optional<std::chrono::nanoseconds> late;
    // After the deadline and not accepted: shown, but it stands for nobody.
    bool lateRefused = false;
    // Other current hand-ins of the same base name and signature that belong
    // to no student: one student's, or two students' who signed alike.
    std::vector<std::string> possiblyTwoStudentsWith;

    bool current() const { return supersededBy.empty() && !lateRefused; }
};

// The README's own example, "Mario Rossi 123456" (capitals, accents and
// punctuation ignored): a signature pasted as it was, which names nobody.
bool isReadmeExample(const std::string& signature);

// One Standing a hand-in, in the order given. Without a roster a hand-in
// belongs to its signature and base name, unless its signature is blank or
// the README's example; with one, to its matched student. A student's
// standing hand-in is the latest whose name matches its content and that is
// on time (or late and accepted): their earlier ones are superseded by it.
// An unsigned hand-in is superseded by the standing one of the only student
// who handed in signed under its base name after it and not before it.
std::vector<Standing> decideStanding(const std::vector<HandIn>& handIns,
                                     const StandingRules& rules);
