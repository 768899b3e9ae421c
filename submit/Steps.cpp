/*
 * Carries out the steps of a submission by running outside programs in the working directory. The
 * file "signature" links the first steps: writeSignature fills it, missingSignature judges it,
 * packArchive packs it and removeSignature deletes it, so they must run in that order.
 * transferArchive needs the finished archive and stops at its first problem, before any client is
 * started. Failures come back as values that the caller words for the user.
 */
#include "Steps.h"

#include "HandInCopy.h"
#include "Patterns.h"
#include "PrivateKey.h"
#include "RetryOnInterrupt.h"
#include "TransferCommand.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

constexpr const char* signatureFile = "signature";
constexpr const char* privateKey = "build/rsa";

void appendAll(ArgumentVector& argv, const std::vector<std::string>& words) {
    argv.insert(argv.end(), words.begin(), words.end());
}

// Reads the whole file, or its first `limit` bytes.
std::optional<std::string> readFile(const std::string& path,
                                    std::size_t limit = std::string::npos) {
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string content;
    char buffer[4096];
    ssize_t count = 0;
    // Reads in blocks of 4096 bytes, so the content can pass a limit that is no multiple of that;
    // the substr at the end cuts the excess.
    while (content.size() < limit && (count = retryOnInterrupt([&] {
                                          return read(descriptor, buffer, sizeof buffer);
                                      })) > 0) {
        content.append(buffer, static_cast<std::size_t>(count));
    }
    // Saved because close may change errno, and put back below for callers that report why the
    // read failed.
    int readError = count < 0 ? errno : 0;
    close(descriptor);
    if (readError != 0) {
        errno = readError;
        return std::nullopt;
    }
    return content.substr(0, limit);
}

bool isBlank(const std::string& text) {
    // No line feed in the set, since callers pass a single line. An empty line has no other
    // character either and counts as blank.
    return text.find_first_not_of(" \t\r\v\f") == std::string::npos;
}

}  // namespace

ProgramEnd writeSignature(const std::string& command) {
    // "--" keeps a command line that starts with a dash from being read as
    // options of sh.
    ArgumentVector shell{"sh", "-c", "--", command + " >" + signatureFile};
    ProgramEnd end = runToEnd(shell);
    if (end.kind == ProgramEnd::Kind::NotStarted) {
        std::cerr << "submit: " << describe(end, "sh") << '\n';
    }
    return end;
}

std::optional<MissingSignature> missingSignature(const ProgramEnd& signing,
                                                 const std::string& pattern) {
    // A first line longer than this is a signature whatever follows.
    constexpr std::size_t enough = 4096;
    // A file that cannot be read is treated like an empty one, and so as a missing signature.
    std::string text = readFile(signatureFile, enough).value_or("");
    bool blank = isBlank(text.substr(0, text.find('\n')));
    bool failed = !signing.exitedWithZero();
    // The pattern is tried just on a line that a successful command printed; a failed command is
    // reported as such, whatever it wrote.
    if (!blank && !failed) {
        std::optional<RefusedSignature> refused =
            refusedSignature(text.substr(0, text.find('\n')), pattern);
        if (!refused) return std::nullopt;
        return MissingSignature{false, "", refused};
    }
    // True only of a blank first line, so it is used below just where `blank` holds. When the
    // command did not fail, `blank` must hold here, as the other case has returned above.
    std::string printed = text.empty() ? "printed nothing" : "printed a blank first line";
    if (!failed) return MissingSignature{true, "the signature command " + printed, std::nullopt};
    std::string reason = signing.kind == ProgramEnd::Kind::NotStarted
                             ? describe(signing, "sh")
                             : describe(signing, "the signature command");
    return MissingSignature{blank, blank ? reason + " and " + printed : reason, std::nullopt};
}

void packArchive(const std::string& archivePath) {
    // --force-local: a name with a colon is a file here, not a remote host's.
    ArgumentVector tar{"tar", "--force-local", "-cvzf", archivePath};
    appendAll(tar, expandPattern("build/*.cpp"));
    appendAll(tar, expandPattern("build/*.h"));
    tar.push_back(signatureFile);
    runPipelineAndWait(tar, {"grep", "-v", signatureFile});
}

void removeSignature() { runAndWait({"rm", signatureFile}); }

Transfer transferArchive(const std::string& commandFile, const std::string& archivePath,
                         const std::string& baseName, const std::string& destination) {
    // Done before the client starts, since ssh would refuse a key open to others.
    protectPrivateKey(privateKey);
    std::optional<std::string> content = readFile(commandFile);
    if (!content) {
        int error = errno;
        return {"cannot read " + commandFile + ": " + std::strerror(error), "", ""};
    }
    TransferCommand command = parseTransferCommand(*content, commandFile);
    // Returning here means that an unusable command file leaves no hand-in copy behind.
    if (!command.problem.empty()) return {command.problem, "", ""};
    HandInCopy copy = makeHandInCopy(archivePath, baseName);
    if (!copy.problem.empty()) return {copy.problem, "", ""};
    // Never empty here, because a command without words has a problem; client.front() below relies
    // on that. The words `scp -q` become `scp -q -i build/rsa ./NAME DESTINATION`.
    ArgumentVector client = command.words;
    // "./" keeps a name that starts with "-" from being read as an option, and
    // one with a ":" from being read as a host.
    appendAll(client, {"-i", privateKey, "./" + copy.name, destination});
    ProgramEnd end = runToEnd(client);
    // The copy's name and digest are returned even when the client failed, since the copy stays on
    // disk.
    std::string notSent = end.exitedWithZero() ? "" : describe(end, client.front());
    return {notSent, copy.name, copy.sha256};
}
