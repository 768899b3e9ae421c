/*
 * Checks the key's permission bits, narrows them to the owner when needed and reports the outcome
 * on the error stream.
 */
#include "PrivateKey.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sys/stat.h>

namespace {

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

void protectPrivateKey(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    // Mode 0644 & 077 leaves 044, so the key is changed; 0600 and 0400 leave 0 and stay as they
    // are.
    if ((status.st_mode & 077) == 0) return;
    std::string was = path + " could be read by others (mode " + octal(status.st_mode) + ")";
    if (chmod(path.c_str(), 0600) != 0) {
        // Saved first, since writing to the stream may change errno.
        int error = errno;
        std::cerr << "submit: " << was << " and cannot be made 0600: " << std::strerror(error)
                  << "; ssh will refuse it\n";
        return;
    }
    std::cerr << "submit: " << was << "; it is now 0600, as ssh requires\n";
}
