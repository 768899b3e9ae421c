// submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE: hands in the
// examinee's sources. Every step runs whatever the steps before it did; the
// exit status says whether the archive was sent, and sent signed.
#include "ArchiveName.h"
#include "Steps.h"

#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>

#ifndef KIT_SUBMIT_DESTINATION
#error "KIT_SUBMIT_DESTINATION (user@host:directory) is set by the build"
#endif
#ifndef KIT_SIGNATURE_PATTERN
#error "KIT_SIGNATURE_PATTERN (a regular expression, or empty) is set by the build"
#endif

namespace {

// The hand-in needs another run: not sent, or sent unsigned.
constexpr int runAgainStatus = 1;
constexpr int usageStatus = 2;
constexpr const char* usage =
    "usage: submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE\n";

bool exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

// Written last, after the client's own messages, so that an examinee does not
// take a failed hand-in for one that arrived.
std::string notSentLine(const std::string& reason, const std::string& archivePath) {
    std::string after = exists(archivePath)
                            ? archivePath + " is kept, so the same command can be run again"
                            : "there is no " + archivePath +
                                  "; put right what the messages above name and run the same "
                                  "command again";
    return "submit: the submission was not sent: " + reason + "; " + after + "\n";
}

// The examinee's receipt: where the hand-in went and the digest that the
// examiner's grader shows for it.
std::string receiptLine(const std::string& destination, const Transfer& transfer) {
    char last = destination.empty() ? ':' : destination.back();
    std::string separator = last == ':' || last == '/' ? "" : "/";
    return "submit: handed in as " + destination + separator + transfer.handInName + ", SHA-256 " +
           transfer.sha256 + "\n";
}

std::string signatureLine(const MissingSignature& missing, bool sent) {
    if (missing.refused) {
        return std::string("submit: ") +
               (sent ? "the archive was sent with " : "the archive holds ") +
               missing.refused->what + "; " + missing.refused->advice + "\n";
    }
    std::string what = missing.blank ? (sent ? "the archive was sent without a signature"
                                             : "the archive holds no signature")
                                     : (sent ? "the archive was sent with a signature that "
                                               "may be incomplete"
                                             : "the archive's signature may be incomplete");
    return "submit: " + what + ": " + missing.reason +
           "; run it again with a signature command that prints your name and student number, "
           "such as 'echo YOUR NAME YOUR NUMBER' with yours in their place\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << usage;
        return usageStatus;
    }
    const std::string signatureCommand = argv[1];
    const std::string baseName = argv[2];
    const std::string transferCommandFile = argv[3];
    if (std::optional<std::string> problem = archiveNameProblem(baseName)) {
        std::cerr << "submit: " << *problem << "\n" << usage;
        return usageStatus;
    }
    const std::string archivePath = baseName + ".tar.gz";

    std::optional<MissingSignature> missing =
        missingSignature(writeSignature(signatureCommand), KIT_SIGNATURE_PATTERN);
    packArchive(archivePath);
    removeSignature();
    Transfer transfer =
        transferArchive(transferCommandFile, archivePath, baseName, KIT_SUBMIT_DESTINATION);

    bool sent = transfer.notSent.empty();
    if (sent) std::cout << receiptLine(KIT_SUBMIT_DESTINATION, transfer) << std::flush;
    if (missing) std::cerr << signatureLine(*missing, sent);
    if (!sent) std::cerr << notSentLine(transfer.notSent, archivePath);
    return sent && !missing ? 0 : runAgainStatus;
}
