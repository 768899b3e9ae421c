// The users that the slots grade their submissions as: run as root, each
// slot an id of its own that belongs to no account, so that a submission's
// processes can neither signal nor count against another's and all of them
// can be ended at once; otherwise the grader's own user for every slot. The
// ids come from a range that graders on one machine share, each id taken by
// one grader at a time.
#pragma once

#include "ChildLimits.h"
#include "GradingIdLock.h"

#include <chrono>
#include <ostream>
#include <sys/types.h>
#include <vector>

// The ids a grader run as root may take: `first` and the next ones, and how
// long it waits for one while other graders hold them all.
struct GradingIds {
    static constexpr uid_t count = 64;
    uid_t first = 60100;
    std::chrono::seconds wait{60};

    uid_t last() const { return first + count - 1; }
};

class GradingSlots {
  public:
    // Takes up to `count` ids that no other grader holds, ending what a grader
    // killed outright left running as each; fewer when fewer are free, which
    // it says on `messages`. Throws std::runtime_error when an id it takes
    // belongs to a user or a group, or when none comes free within the wait
    // (nor the lock of the graders of earlier versions).
    GradingSlots(int count, const GradingIds& ids, std::ostream& messages);

    const std::vector<Identity>& identities() const { return users; }

  private:
    void shareWithEarlierGraders(std::chrono::steady_clock::time_point deadline,
                                 const GradingIds& ids, std::ostream& messages);
    void takeFreeIds(int count, const GradingIds& ids, std::ostream& messages);

    FileDescriptor earlierGraders;
    std::vector<Identity> users;
    std::vector<GradingIdLock> locks;
};
