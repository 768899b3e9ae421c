/*
 * Turns grades into CSV or JSON text in memory, and puts finished text into files. Both forms take
 * their test results from outcomes, but only the CSV alters a field that looks like a formula.
 * writeWhole replaces a regular or new file by renaming a complete temporary one over it, and
 * hands other existing targets to writeInto. Failed system calls come out as std::runtime_error
 * with the system's reason.
 */
#include "Report.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A spreadsheet runs a cell that starts with one of these as a formula.
bool looksLikeFormula(const std::string& text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos;
}

std::string csvField(const std::string& text) {
    // The apostrophe goes in before the quoting, so that it lands inside the quotes: =1,2 becomes
    // "'=1,2".
    std::string field = looksLikeFormula(text) ? "'" + text : text;
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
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

void writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    // write may take only part of the text, so each turn goes on from what is already written; a
    // call that a signal interrupted before any byte is simply repeated.
    while (written < text.size()) {
        ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error(std::strerror(errno));
        written += static_cast<std::size_t>(count);
    }
}

void writeInto(const std::string& path, const std::string& text) {
    // Neither O_CREAT nor O_TRUNC, as the target exists already. O_NOCTTY keeps a terminal opened
    // here from becoming the controlling one.
    FileDescriptor file(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
    try {
        writeAll(file.get(), text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write " + path + ": " + error.what());
    }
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
    // The order has to follow gradeColumns, whose four test columns line up only with a grade that
    // has four entries in tests.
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
    // Without replace, dump would throw at the first text that is not valid UTF-8.
    return objects.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void writeWhole(const std::string& path, const std::string& text) {
    // A device, a pipe or a terminal (/dev/stdout, /dev/null) is written
    // into: renaming a file over it would replace it.
    struct stat target {};
    if (stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        writeInto(path, text);
        return;
    }
    std::string temporary = path + ".XXXXXX";
    // mkstemp turns the X's into a unique name. The file lies in the target's own folder because
    // rename cannot cross file systems.
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw std::runtime_error("cannot write beside " + path + ": " + std::strerror(errno));
    try {
        writeAll(fd, text);
        // mkstemp makes the file readable by its owner alone, hence the mode. fsync comes before
        // the rename so that the new name does not reach the disk ahead of the text.
        if (fchmod(fd, 0644) != 0 || fsync(fd) != 0) throw std::runtime_error(std::strerror(errno));
    } catch (const std::runtime_error& error) {
        close(fd);
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + temporary + ": " + error.what());
    }
    if (close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}
