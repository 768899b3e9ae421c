// submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE: hands in the
// examinee's sources. Every step runs whatever the steps before it did; the
// exit status says whether the archive was sent.
#include "Steps.h"

#include <iostream>
#include <optional>
#include <string>

#ifndef KIT_SUBMIT_DESTINATION
#error "KIT_SUBMIT_DESTINATION (user@host:directory) is set by the build"
#endif

namespace {

constexpr int notSentStatus = 1;
constexpr int usageStatus = 2;

// Written last, after the client's own messages, so that an examinee does not
// take a failed hand-in for one that arrived.
std::string notSentLine(const std::string& reason, const std::string& archivePath) {
    return "submit: the submission was not sent: " + reason + "; " + archivePath +
           " is kept, so the same command can be run again\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE\n";
        return usageStatus;
    }
    const std::string signatureCommand = argv[1];
    const std::string archivePath = std::string(argv[2]) + ".tar.gz";
    const std::string transferCommandFile = argv[3];

    writeSignature(signatureCommand);
    packArchive(archivePath);
    removeSignature();
    std::optional<std::string> notSent =
        transferArchive(transferCommandFile, archivePath, KIT_SUBMIT_DESTINATION);
    if (!notSent) return 0;
    std::cerr << notSentLine(*notSent, archivePath);
    return notSentStatus;
}
