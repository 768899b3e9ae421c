// Two graders run as root would share the grading users, and one's ending of
// a user's processes would end the other's: they take turns, each holding
// this lock while it grades. An ordinary user's grader takes no lock.
#pragma once

#include "FileDescriptor.h"

class GradingUsersLock {
  public:
    // Waits, and says so on the error stream, while another grader holds it.
    GradingUsersLock();

  private:
    FileDescriptor lock;
};
