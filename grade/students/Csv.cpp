#include "Csv.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) text.remove_prefix(3);
    return text;
}

bool isBlankRecord(const CsvRow& row) { return row.size() == 1 && row.front().empty(); }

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
