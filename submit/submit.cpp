// submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE: hands in the
// examinee's sources. Every step runs whatever the steps before it did; the
// exit status says whether the archive was sent, and sent signed. A source
// that does not compile is said, and changes neither.
#include "ArchiveName.h"
#include "SourceCheck.h"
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

// A source compiles in about a second; far longer is a compiler that will not
// end, which is no reason to keep the examinee waiting. A test's packager
// waits less.
#ifndef KIT_SUBMIT_COMPILE_SECONDS
#define KIT_SUBMIT_COMPILE_SECONDS 30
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

// The grader will build what was handed in, so the examinee learns now that
// it does not compile; the hand-in itself stands as it was made.
std::string compileLine(bool sent) {
    std::string what = sent ? "it was handed in as it is, and the examiner will see a compile error"
                            : "the archive holds it as it is, and the examiner would see a "
                              "compile error";
    return std::string("submit: ") + checkedSource + " does not compile: " + what +
           "; `make` shows the compiler's messages\n";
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
    // No file has that name; `make submit TRANSFER=` gives it.
    if (transferCommandFile.empty()) {
        std::cerr << "submit: the transfer-command file name must not be empty\n" << usage;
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
    SourceCheck source = checkSource(std::chrono::seconds(KIT_SUBMIT_COMPILE_SECONDS));
    if (source == SourceCheck::DoesNotCompile) std::cerr << compileLine(sent);
    if (missing) std::cerr << signatureLine(*missing, sent);
    if (!sent) std::cerr << notSentLine(transfer.notSent, archivePath);
    return sent && !missing ? 0 : runAgainStatus;
}
