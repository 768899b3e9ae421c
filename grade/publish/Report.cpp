/*
 * Turns grades into two texts, a CSV table and a JSON array, and leaves the writing of them to the
 * caller. Both formats take the hand-in time, the lateness and the test outcomes from the same
 * helpers, so they word them alike. A CSV row meets its header by position alone, so gradeColumns
 * and gradeFields must change together.
 */
#include "Report.h"

#include "HandInTime.h"

#include <nlohmann/json.hpp>

namespace {

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

std::string handedIn(const Grade& grade) {
    return grade.handedIn ? isoLocalTime(*grade.handedIn) : "";
}

std::string lateness(const Grade& grade) {
    if (!grade.late) return "";
    return spokenDuration(std::chrono::duration_cast<std::chrono::milliseconds>(*grade.late));
}

std::vector<std::string> outcomes(const Grade& grade) {
    std::vector<std::string> described;
    for (const auto& test : grade.tests) described.push_back(describe(test));
    return described;
}

}  // namespace

const std::vector<std::string>& gradeColumns() {
    static const std::vector<std::string> columns{
        "archive", "sha256", "signature", "build", "test1",   "test2",   "test3", "test4",
        "passed",  "notes",  "handed_in", "late",  "student", "matched", "mark"};
    return columns;
}

// Fills the fifteen columns only when there are four test outcomes: 4 + 4 + 2 + 5 = 15. Another
// number of tests would shift the fields after them under the wrong headings.
std::vector<std::string> gradeFields(const Grade& grade) {
    std::vector<std::string> fields{grade.archive, grade.sha256, grade.signature, grade.build};
    for (const auto& outcome : outcomes(grade)) fields.push_back(outcome);
    fields.push_back(std::to_string(grade.passed));
    fields.push_back(joined(grade.notes, "; "));
    // After the old columns, so that a script that reads them by their place reads them still.
    for (const auto& field :
         {handedIn(grade), lateness(grade), grade.studentId, grade.matched, grade.mark}) {
        fields.push_back(field);
    }
    return fields;
}

std::string toCsv(const std::vector<Grade>& grades) {
    std::string table = csvRecord(gradeColumns());
    for (const auto& grade : grades) table += csvRecord(gradeFields(grade));
    return table;
}

std::string toJson(const std::vector<Grade>& grades) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const auto& grade : grades) {
        objects.push_back({{"archive", grade.archive},
                           {"sha256", grade.sha256},
                           {"signature", grade.signature},
                           {"build", grade.build},
                           {"tests", outcomes(grade)},
                           {"passed", grade.passed},
                           {"notes", grade.notes},
                           {"compilerMessages", grade.compilerMessages},
                           {"handedIn", handedIn(grade)},
                           {"late", lateness(grade)},
                           {"mark", grade.mark}});
        // Good only until the next push_back, which may move the array's elements.
        nlohmann::ordered_json& object = objects.back();
        // Both keys are absent for a hand-in that was not late, so a reader has to test for them.
        // The seconds are cut, while the text under "late" is rounded: 90.7 s would give 90 here
        // and "1 min 31 s" there.
        if (grade.late) {
            object["lateSeconds"] =
                std::chrono::duration_cast<std::chrono::seconds>(*grade.late).count();
            object["lateAccepted"] = !grade.lateRefused;
        }
        // Asks for the kind of match, not for an id, so a match that settled on no single student
        // can still be reported.
        if (!grade.matched.empty()) {
            object["student"] = {
                {"id", grade.studentId}, {"name", grade.studentName}, {"matched", grade.matched}};
        }
    }
    // The library's default handler throws on invalid UTF-8, so one stray byte in a submission's
    // text would cost the whole JSON.
    return objects.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
