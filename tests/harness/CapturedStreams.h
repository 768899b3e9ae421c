// Redirects std::cout and std::cerr into strings for as long as it lives, so
// that a test can read exactly what the harness wrote on each stream.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class CapturedStreams {
  public:
    CapturedStreams()
        : savedOut(std::cout.rdbuf(capturedOut.rdbuf())),
          savedErr(std::cerr.rdbuf(capturedErr.rdbuf())) {}
    ~CapturedStreams() {
        std::cout.rdbuf(savedOut);
        std::cerr.rdbuf(savedErr);
    }
    CapturedStreams(const CapturedStreams&) = delete;
    CapturedStreams& operator=(const CapturedStreams&) = delete;

    std::string out() const { return capturedOut.str(); }
    std::string err() const { return capturedErr.str(); }

  private:
    std::ostringstream capturedOut;
    std::ostringstream capturedErr;
    std::streambuf* savedOut;
    std::streambuf* savedErr;
};
