/*
 * Assigns grades to the roster's students by id and picks at most one standing and one refused
 * late hand-in for each. The picks are indexes into the grades, so they hold only for the very
 * vector they were made from. The marks are then read from the standing picks alone.
 */
#include "StudentHandIns.h"

#include "HandInTime.h"

#include <map>

namespace {

// A hand-in with a known time beats one without, and one without beats none. Equal times are not
// later, so the first of them in the grades' order keeps its place.
bool later(const Grade& grade, const Grade& than) {
    return grade.handedIn && (!than.handedIn || *grade.handedIn > *than.handedIn);
}

}  // namespace

std::vector<StudentHandIns> studentHandIns(const Roster& roster, const std::vector<Grade>& grades) {
    std::map<std::string, std::size_t> studentOf;
    // Were an id to appear twice in the roster, the last student with it would get the hand-ins.
    for (std::size_t i = 0; i < roster.students.size(); ++i) studentOf[roster.students[i].id] = i;
    std::vector<StudentHandIns> handIns(roster.students.size());
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const Grade& grade = grades[i];
        auto student = studentOf.find(grade.studentId);
        if (grade.studentId.empty() || student == studentOf.end()) continue;
        StudentHandIns& own = handIns[student->second];
        if (stands(grade)) {
            if (!own.standing || later(grade, grades[*own.standing])) own.standing = i;
        } else if (grade.lateRefused && grade.supersededBy.empty()) {
            // Kept apart from the standing pick, so a student may have both, either or neither.
            if (!own.lateRefused || later(grade, grades[*own.lateRefused])) own.lateRefused = i;
        }
    }
    return handIns;
}

std::vector<StudentMark> studentMarks(const Roster& roster, const std::vector<Grade>& grades) {
    std::vector<StudentMark> marks;
    for (const auto& own : studentHandIns(roster, grades)) {
        // Stays as constructed for a student with no standing hand-in, and is still added, so that
        // marks and roster students share their indexes.
        StudentMark mark;
        if (own.standing) {
            const Grade& grade = grades[*own.standing];
            mark.mark = grade.mark;
            mark.archive = grade.archive;
            if (grade.handedIn) mark.handedIn = isoLocalTime(*grade.handedIn);
            if (grade.late) {
                mark.late = spokenDuration(
                    std::chrono::duration_cast<std::chrono::milliseconds>(*grade.late));
            }
        }
        marks.push_back(mark);
    }
    return marks;
}
