#include "Report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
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

std::string csvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (const auto& field : fields) {
        if (!record.empty()) record += ',';
        record += csvField(field);
    }
    return record + "\r\n";
}

// How many bytes a UTF-8 sequence with this first byte takes, or 0 when no
// sequence starts with it.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF5) return 4;
    return 0;
}

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none.
std::size_t utf8Length(const std::string& text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    std::size_t length = sequenceLength(lead);
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    unsigned char second = length > 1 ? byte(at + 1) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = utf8Length(text, at);
        if (length == 0) {
            quoted += "\\ufffd";
            ++at;
            continue;
        }
        char c = text[at];
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (length == 1 && static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted.append(text, at, length);
        }
        at += length;
    }
    return quoted + "\"";
}

std::string jsonList(const std::vector<std::string>& items) {
    std::vector<std::string> quoted;
    for (const auto& item : items) quoted.push_back(jsonString(item));
    return "[" + joined(quoted, ", ") + "]";
}

std::vector<std::string> outcomes(const Grade& grade) {
    std::vector<std::string> described;
    for (const auto& test : grade.tests) described.push_back(describe(test));
    return described;
}

void writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error(std::strerror(errno));
        written += static_cast<std::size_t>(count);
    }
}

}  // namespace

std::string toCsv(const std::vector<Grade>& grades) {
    std::string table = csvRecord(
        {"archive", "signature", "build", "test1", "test2", "test3", "test4", "passed", "notes"});
    for (const auto& grade : grades) {
        std::vector<std::string> fields{grade.archive, grade.signature, grade.build};
        for (const auto& outcome : outcomes(grade)) fields.push_back(outcome);
        fields.push_back(std::to_string(grade.passed));
        fields.push_back(joined(grade.notes, "; "));
        table += csvRecord(fields);
    }
    return table;
}

std::string toJson(const std::vector<Grade>& grades) {
    std::vector<std::string> objects;
    for (const auto& grade : grades) {
        objects.push_back("  {\"archive\": " + jsonString(grade.archive) + ", \"signature\": " +
                          jsonString(grade.signature) + ", \"build\": " + jsonString(grade.build) +
                          ", \"tests\": " + jsonList(outcomes(grade)) + ", \"passed\": " +
                          std::to_string(grade.passed) + ", \"notes\": " + jsonList(grade.notes) +
                          ", \"compilerMessages\": " + jsonString(grade.compilerMessages) + "}");
    }
    if (objects.empty()) return "[]\n";
    return "[\n" + joined(objects, ",\n") + "\n]\n";
}

void writeWhole(const std::string& path, const std::string& text) {
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw std::runtime_error("cannot write beside " + path + ": " + std::strerror(errno));
    try {
        writeAll(fd, text);
        if (fchmod(fd, 0644) != 0 || fsync(fd) != 0) throw std::runtime_error(std::strerror(errno));
    } catch (const std::runtime_error& error) {
        close(fd);
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + temporary + ": " + error.what());
    }
    if (close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}
