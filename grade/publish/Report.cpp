#include "Report.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace {

// The length of the blank or invisible character at `at`, in UTF-8, or 0: the
// ASCII blanks but tab and carriage return (formulas themselves), every
// Unicode space, the zero-width characters and marks, and the byte-order mark.
std::size_t invisibleAt(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    if (std::string_view(" \n\v\f").find(text[at]) != std::string_view::npos) return 1;
    // U+00A0 no-break space, U+00AD soft hyphen.
    if (byte(0) == 0xC2 && (byte(1) == 0xA0 || byte(1) == 0xAD)) return 2;
    auto three = [&](unsigned lead, unsigned second, unsigned from, unsigned to) {
        return byte(0) == lead && byte(1) == second && byte(2) >= from && byte(2) <= to;
    };
    // U+1680 Ogham space, U+180E Mongolian vowel separator, U+2000 to U+200F
    // (spaces, zero widths, marks), U+2028 to U+202F (separators, embeddings,
    // narrow no-break space), U+205F to U+206F (medium space, word joiner,
    // invisible operators, isolates), U+3000 ideographic space, U+FEFF.
    bool wide = three(0xE1, 0x9A, 0x80, 0x80) || three(0xE1, 0xA0, 0x8E, 0x8E) ||
                three(0xE2, 0x80, 0x80, 0x8F) || three(0xE2, 0x80, 0xA8, 0xAF) ||
                three(0xE2, 0x81, 0x9F, 0xAF) || three(0xE3, 0x80, 0x80, 0x80) ||
                three(0xEF, 0xBB, 0xBF, 0xBF);
    return wide ? 3 : 0;
}

// A spreadsheet runs a cell that starts with one of these as a formula, and
// may skip the blanks and invisible characters before it.
bool looksLikeFormula(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size()) {
        std::size_t length = invisibleAt(text, first);
        if (length == 0) break;
        first += length;
    }
    return first < text.size() &&
           std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

// A NUL byte ends the text for many a reader of the table: U+FFFD stands in.
std::string withoutNul(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == '\0') {
            clean += "\xef\xbf\xbd";
        } else {
            clean += c;
        }
    }
    return clean;
}

std::string csvField(const std::string& given) {
    std::string text = withoutNul(given);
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
