// submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE: hands in the
// examinee's sources. Every step runs whatever the steps before it did.
#include "Steps.h"

#include <iostream>
#include <string>

#ifndef KIT_SUBMIT_DESTINATION
#error "KIT_SUBMIT_DESTINATION (user@host:directory) is set by the build"
#endif

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE\n";
        return 2;
    }
    const std::string signatureCommand = argv[1];
    const std::string archivePath = std::string(argv[2]) + ".tar.gz";
    const std::string transferCommandFile = argv[3];

    writeSignature(signatureCommand);
    packArchive(archivePath);
    removeSignature();
    transferArchive(transferCommandFile, archivePath, KIT_SUBMIT_DESTINATION);
    return 0;
}
