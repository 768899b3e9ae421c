// What a sanitizer's report says, in a few words, when it stopped the
// examinee's query in a child process: which sanitizer (or the standard
// library's debug mode, whose abort the sanitizer reports), what went wrong,
// and the line of the examinee's source where it did.
#pragma once

#include <optional>
#include <string>

// For example "was stopped by AddressSanitizer (heap-buffer-overflow) at
// build/ArchivioMusicale.cpp:19 in ArchivioMusicale::metodo2()", or "was
// stopped by the standard library's debug mode (attempt to access an element
// in an empty container) at ...". Empty when `errorOutput`, what the child
// wrote on its error stream, holds no report.
std::optional<std::string> describeSanitizerReport(const std::string& errorOutput);
