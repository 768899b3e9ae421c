// The lock of one grading id, held by the grader run as root that grades a
// slot as that id: graders on one machine share the ids, each using only
// those it holds, so that one's ending of an id's processes never reaches
// another's submissions.
#pragma once

#include "FileDescriptor.h"

#include <optional>
#include <sys/types.h>

class GradingIdLock {
  public:
    // The lock, when no other grader holds it; throws std::runtime_error when
    // its file cannot be opened.
    static std::optional<GradingIdLock> tryTake(uid_t id);

  private:
    explicit GradingIdLock(FileDescriptor file) : lock(std::move(file)) {}

    FileDescriptor lock;
};

// Graders of earlier versions of the kit took turns on one lock of the whole
// machine, /run/kit-grade.lock, and end the processes of the ids from 60100
// on: a grader whose ids are among those shares that lock with the graders of
// this version, so that it never runs beside one of those. Empty while one of
// those holds it.
std::optional<FileDescriptor> shareWithEarlierGraders();
