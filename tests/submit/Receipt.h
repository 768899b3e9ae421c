// Reads the packager's receipt line off its standard output, and digests a
// file with sha256sum, the examinee's own way of checking the receipt.
#pragma once

#include <optional>
#include <string>

struct Receipt {
    // Where the packager says the archive went: the destination and the
    // hand-in name.
    std::string remote;
    std::string sha256;
};

// The receipt that ends `out`, when its last line is one; nothing otherwise.
std::optional<Receipt> receiptOf(const std::string& out);

// The file's SHA-256 as sha256sum prints it; empty when it cannot be read.
std::string sha256sumOf(const std::string& path);
