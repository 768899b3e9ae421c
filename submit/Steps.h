// The four steps of a submission, each run to its end whatever happened
// before it: signature, archive, clean-up, transfer. All names are relative to
// the working directory, which holds the examinee's build/.
#pragma once

#include "ChildProcess.h"
#include "SignatureCheck.h"

#include <optional>
#include <string>

// Runs the command line through sh with its output redirected into
// "signature", and returns how sh ended.
ProgramEnd writeSignature(const std::string& command);

struct MissingSignature {
    // Nothing was signed: the first line of "signature" is blank. Otherwise
    // the command failed, and what it printed may be incomplete.
    bool blank = false;
    // What went wrong, such as "the signature command printed nothing".
    std::string reason;
    // A signature printed but refused (see SignatureCheck.h); empty otherwise.
    std::optional<RefusedSignature> refused;
};

// Whether the signature just written will do: the command exited with 0, the
// first line of "signature" holds more than blanks, as the grader reads it,
// and it is not refused under the kit's `pattern`.
std::optional<MissingSignature> missingSignature(const ProgramEnd& signing,
                                                 const std::string& pattern);

// Packs the sources and headers of build/ and "signature" into the archive,
// showing the listing without the lines that name the signature.
void packArchive(const std::string& archivePath);

// Deletes "signature".
void removeSignature();

struct Transfer {
    // Why the archive was not sent; empty when the client exited with 0.
    std::string notSent;
    // The copy that was handed to the client, named as the server keeps it,
    // and its SHA-256; empty when there is none.
    std::string handInName;
    std::string sha256;
};

// Makes the key build/rsa private if it is not, reads the transfer-command
// file, makes the hand-in copy of the archive and runs the client to copy it
// to the destination with that key. Prints nothing but the key's change.
Transfer transferArchive(const std::string& commandFile, const std::string& archivePath,
                         const std::string& baseName, const std::string& destination);
