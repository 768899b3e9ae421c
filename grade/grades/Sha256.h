// SHA-256 digests in lower-case hex, through OpenSSL's libcrypto: of bytes in
// memory, and of a whole file, so that an examiner and an examinee can compare
// the archive each of them holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string sha256Hex(std::string_view bytes);

// The digest in base64, as a page's Content-Security-Policy names a script.
std::string sha256Base64(std::string_view bytes);

// Nothing when the file cannot be opened or read to its end.
std::optional<std::string> sha256OfFile(const std::string& path);
