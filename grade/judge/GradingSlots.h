// The users that the slots grade their submissions as: run as root, each
// slot an id of its own that belongs to no account, so that a submission's
// processes can neither signal nor count against another's and all of them
// can be ended at once; otherwise the grader's own user for every slot.
#pragma once

#include "ChildLimits.h"
#include "GradingUsersLock.h"

#include <vector>

class GradingSlots {
  public:
    // Throws std::runtime_error when an id is taken by a user or a group;
    // then waits for the other graders run as root, and ends what a grader
    // killed outright left running as these users.
    explicit GradingSlots(int count);

    const std::vector<Identity>& identities() const { return users; }

  private:
    std::vector<Identity> users;
    GradingUsersLock lock;
};
