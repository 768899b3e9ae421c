// The four steps of a submission, each run to its end whatever happened
// before it: signature, archive, clean-up, transfer. All names are relative to
// the working directory, which holds the examinee's build/.
#pragma once

#include <optional>
#include <string>

// Runs the command line through sh with its output redirected into "signature".
void writeSignature(const std::string& command);

// Packs the sources and headers of build/ and "signature" into the archive,
// showing the listing without the lines that name the signature.
void packArchive(const std::string& archivePath);

// Deletes "signature".
void removeSignature();

// Runs the client named in the transfer-command file to copy the archive to
// the destination with the key build/rsa. Returns why the archive was not
// sent, or nothing when the client exited with status 0; prints nothing.
std::optional<std::string> transferArchive(const std::string& commandFile,
                                           const std::string& archivePath,
                                           const std::string& destination);
