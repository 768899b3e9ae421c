#include "Report.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace {

// A spreadsheet runs a cell that starts with one of these as a formula, and
// may skip the blanks before it.
bool looksLikeFormula(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \n\v\f");
    return first != std::string::npos &&
           std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

std::string csvField(const std::string& text) {
    std::string field = looksLikeFormula(text) ? "'" + text : text;
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

std::vector<std::string> outcomes(const Grade& grade) {
    std::vector<std::string> described;
    for (const auto& test : grade.tests) described.push_back(describe(test));
    return described;
}

}  // namespace

std::string csvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (const auto& field : fields) {
        if (!record.empty()) record += ',';
        record += csvField(field);
    }
    return record + "\r\n";
}

const std::vector<std::string>& gradeColumns() {
    static const std::vector<std::string> columns{"archive", "sha256", "signature", "build",
                                                  "test1",   "test2",  "test3",     "test4",
                                                  "passed",  "notes"};
    return columns;
}

std::vector<std::string> gradeFields(const Grade& grade) {
    std::vector<std::string> fields{grade.archive, grade.sha256, grade.signature, grade.build};
    for (const auto& outcome : outcomes(grade)) fields.push_back(outcome);
    fields.push_back(std::to_string(grade.passed));
    fields.push_back(joined(grade.notes, "; "));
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
                           {"compilerMessages", grade.compilerMessages}});
    }
    return objects.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
