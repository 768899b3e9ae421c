#include "Csv.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) text.remove_prefix(3);
    return text;
}

bool isBlankRecord(const CsvRow& row) { return row.size() == 1 && row.front().empty(); }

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

}  // namespace

std::vector<CsvRow> parseCsv(std::string_view text, char delimiter) {
    text = withoutByteOrderMark(text);
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    std::size_t line = 1;
    bool quoted = false;
    // After the closing quote of a field: only a delimiter or a line end may follow.
    bool closed = false;
    auto endRecord = [&] {
        row.push_back(std::move(field));
        field.clear();
        if (!isBlankRecord(row)) rows.push_back(std::move(row));
        row.clear();
        closed = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '\n') ++line;
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
                closed = true;
            }
            continue;
        }
        if (c == delimiter) {
            row.push_back(std::move(field));
            field.clear();
            closed = false;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            endRecord();
            ++line;
        } else if (closed) {
            throw CsvError("line " + std::to_string(line) + ": text after a closing quote");
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else {
            field += c;
        }
    }
    if (quoted) throw CsvError("line " + std::to_string(line) + ": a quote is never closed");
    if (!field.empty() || !row.empty() || closed) endRecord();
    return rows;
}

char csvDelimiter(std::string_view text) {
    text = withoutByteOrderMark(text);
    std::size_t commas = 0, semicolons = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        if (c == ',') ++commas;
        if (c == ';') ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

std::string csvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (const auto& field : fields) {
        if (!record.empty()) record += ',';
        record += csvField(field);
    }
    return record + "\r\n";
}
