// The examinee's archive as the judge sees it. The judge links the kit's
// harness with ServingHost.cpp in place of the examinee's source: there,
// ArchivioMusicale's queries send the archive's list to the examinee's host
// that serves the current thread, and take back its result and its list.
// The harness and its verdicts stay exactly as in the test program.
#pragma once

#include "ExamineeHost.h"

#include <stdexcept>

// While it lives, the current thread's ArchivioMusicale queries run in `host`.
class ServingHost {
  public:
    explicit ServingHost(ExamineeHost& host);
    ~ServingHost();
    ServingHost(const ServingHost&) = delete;
    ServingHost& operator=(const ServingHost&) = delete;
};

// Thrown by a query whose host could not answer (see ExamineeHost::end());
// the harness counts it as a failed compare, like any exception.
class HostLost : public std::runtime_error {
  public:
    HostLost() : std::runtime_error("the examinee's host did not answer") {}
};
