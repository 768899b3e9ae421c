#include "Steps.h"

#include "ChildProcess.h"
#include "Patterns.h"
#include "TransferCommand.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

constexpr const char* signatureFile = "signature";

void appendAll(ArgumentVector& argv, const std::vector<std::string>& words) {
    argv.insert(argv.end(), words.begin(), words.end());
}

std::optional<std::string> readWholeFile(const std::string& path) {
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string content;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(descriptor, buffer, sizeof buffer)) != 0) {
        if (count > 0) {
            content.append(buffer, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    int readError = count < 0 ? errno : 0;
    close(descriptor);
    if (readError != 0) {
        errno = readError;
        return std::nullopt;
    }
    return content;
}

}  // namespace

void writeSignature(const std::string& command) {
    // "--" keeps a command line that starts with a dash from being read as
    // options of sh.
    runAndWait({"sh", "-c", "--", command + " >" + signatureFile});
}

void packArchive(const std::string& archivePath) {
    ArgumentVector tar{"tar", "cvzf", archivePath};
    appendAll(tar, expandPattern("build/*.cpp"));
    appendAll(tar, expandPattern("build/*.h"));
    tar.push_back(signatureFile);
    runPipelineAndWait(tar, {"grep", "-v", signatureFile});
}

void removeSignature() { runAndWait({"rm", signatureFile}); }

std::optional<std::string> transferArchive(const std::string& commandFile,
                                           const std::string& archivePath,
                                           const std::string& destination) {
    std::optional<std::string> content = readWholeFile(commandFile);
    if (!content) {
        int error = errno;
        return "cannot read " + commandFile + ": " + std::strerror(error);
    }
    ArgumentVector client = transferCommandWords(*content);
    if (client.empty()) return commandFile + " names no transfer program";
    appendAll(client, {"-i", "build/rsa", archivePath, destination});
    ProgramEnd end = runToEnd(client);
    if (end.exitedWithZero()) return std::nullopt;
    return describe(end, client.front());
}
