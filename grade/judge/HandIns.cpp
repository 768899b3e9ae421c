/*
 * Lists a folder's archives in a fixed order, and compares their finished grades with each other.
 * The comparison takes two passes: the first turns each grade into a HandIn, matching it to the
 * roster if there is one, and the second writes back what decideStanding made of the whole set.
 * Findings go into the grade's fields, and those worth reading are also appended to its notes, so
 * a second call on the same grades would repeat the notes.
 */
#include "HandIns.h"

#include "Matching.h"
#include "NaturalOrder.h"
#include "Standing.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The archive was read and graded, so that its signature is known.
bool signatureRead(const Grade& grade) {
    return grade.build != builds::unreadableArchive && grade.build != builds::notGraded;
}

// Three parts give "a, b and c", two give "a and b", one stands alone, and none gives an empty
// text.
std::string listed(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return text;
}

// Matches the grade's signature to the roster, and notes one that names nobody or two.
std::optional<std::size_t> matchStudent(Grade& grade, const Roster& roster) {
    // Set before the early return, so that an archive whose signature was never read also counts
    // as unmatched, though without a note.
    grade.matched = matchKinds::unmatched;
    if (!signatureRead(grade)) return std::nullopt;
    Match match = matchSignature(roster, grade.signature);
    grade.matched = match.kind;
    if (match.student) {
        const Student& student = roster.students[*match.student];
        grade.studentId = student.id;
        grade.studentName = student.name;
        return match.student;
    }
    if (match.kind == matchKinds::ambiguous) {
        std::vector<std::string> named;
        for (std::size_t i : match.candidates) {
            named.push_back(roster.students[i].id + " (" + roster.students[i].name + ")");
        }
        grade.notes.push_back("ambiguous: the signature names " + listed(named));
    } else if (!isBlankSignature(grade.signature)) {
        grade.notes.push_back("unmatched: the signature names no student of the roster");
    }
    return std::nullopt;
}

// Call only when `standing.late` is set, since it is dereferenced here.
std::string lateNote(const Standing& standing) {
    auto late = std::chrono::duration_cast<std::chrono::milliseconds>(*standing.late);
    return "late by " + spokenDuration(late) +
           (standing.lateRefused ? ", not accepted" : ", accepted");
}

}  // namespace

std::vector<fs::path> archivesIn(const std::string& folder) {
    struct Found {
        fs::path path;
        std::string name;
        std::string base;
        std::optional<TimePoint> time;
    };
    std::vector<Found> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // A file called just ".tar.gz" has seven characters and is passed over; the length test
        // also keeps the subtraction from wrapping.
        bool named = name.size() > 7 && name.compare(name.size() - 7, 7, ".tar.gz") == 0;
        if (!named || !entry.is_regular_file()) continue;
        found.push_back({entry.path(), name, handInBaseName(name), fileTime(entry.path())});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.base != b.base) return naturalLess(a.base, b.base);
        // An archive without a time sorts before those with one, as an empty optional compares
        // less than any value.
        if (a.time != b.time) return a.time < b.time;
        return naturalLess(a.name, b.name);
    });
    std::vector<fs::path> archives;
    for (const auto& archive : found) archives.push_back(archive.path);
    return archives;
}

void compareHandIns(std::vector<Grade>& grades, const std::string& folder,
                    const HandInRules& rules) {
    std::vector<HandIn> handIns;
    for (auto& grade : grades) {
        HandIn handIn;
        handIn.archive = grade.archive;
        handIn.signature = grade.signature;
        handIn.signatureRead = signatureRead(grade);
        handIn.nameMatchesContent = nameMatchesContent(grade.archive, grade.sha256);
        handIn.time = fileTime((fs::path(folder) / grade.archive).string());
        grade.handedIn = handIn.time;
        // Without a SHA-256 there is nothing to hold the name against, so no note is made.
        if (!grade.sha256.empty() && !handIn.nameMatchesContent) {
            grade.notes.push_back(
                "the digits in its name do not start its SHA-256: the copy may "
                "be incomplete or renamed");
        }
        if (handIn.signatureRead && isReadmeExample(grade.signature)) {
            grade.notes.push_back("the README's example signature");
        }
        // Without a roster the grade's match and student fields are left as they came.
        if (rules.roster) handIn.student = matchStudent(grade, *rules.roster);
        handIns.push_back(handIn);
    }
    // Needs every hand-in at once, because whether one is superseded depends on the others. The
    // result is read by index, so `handIns` must stay in the order of `grades`.
    std::vector<Standing> standings =
        decideStanding(handIns, {rules.roster != nullptr, rules.deadline, rules.acceptLate});
    for (std::size_t i = 0; i < grades.size(); ++i) {
        Grade& grade = grades[i];
        const Standing& standing = standings[i];
        grade.supersededBy = standing.supersededBy;
        grade.late = standing.late;
        grade.lateRefused = standing.lateRefused;
        if (!standing.supersededBy.empty()) {
            grade.notes.push_back(
                "superseded by " + standing.supersededBy +
                (standing.supersededUnsigned ? ", signed after this unsigned one" : ""));
        }
        if (standing.late) grade.notes.push_back(lateNote(standing));
        if (!standing.possiblyTwoStudentsWith.empty()) {
            grade.notes.push_back("possibly two students: the same archive name and signature as " +
                                  listed(standing.possiblyTwoStudentsWith));
        }
    }
}
