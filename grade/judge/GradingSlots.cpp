#include "GradingSlots.h"

#include "LimitedRun.h"

#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string rangeOf(const GradingIds& ids) {
    return std::to_string(ids.first) + "-" + std::to_string(ids.last());
}

}  // namespace

GradingSlots::GradingSlots(int count, const GradingIds& ids, std::ostream& messages) {
    if (geteuid() != 0) {
        users.assign(static_cast<std::size_t>(count), Identity{});
        return;
    }
    auto deadline = std::chrono::steady_clock::now() + ids.wait;
    // The ids those graders use; a range apart from them needs no turn.
    const GradingIds earlier;
    if (ids.first <= earlier.last() && ids.last() >= earlier.first) {
        shareWithEarlierGraders(deadline, ids, messages);
    }
    bool said = false;
    for (;;) {
        takeFreeIds(count, ids, messages);
        if (!users.empty()) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("no grading id of " + rangeOf(ids) + " came free within " +
                                     std::to_string(ids.wait.count()) +
                                     " s: other graders hold them all (--first-id names "
                                     "another range, --id-wait a longer wait)");
        }
        if (!said) {
            messages << "grade: waiting for a grading id of " << rangeOf(ids)
                     << ", which other graders hold" << std::endl;
            said = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (static_cast<int>(users.size()) < count) {
        messages << "grade: only " << users.size() << " of the grading ids " << rangeOf(ids)
                 << " are free (other graders hold the rest); grading " << users.size()
                 << " at a time instead of " << count << std::endl;
    }
}

void GradingSlots::shareWithEarlierGraders(std::chrono::steady_clock::time_point deadline,
                                           const GradingIds& ids, std::ostream& messages) {
    bool said = false;
    for (;;) {
        std::optional<FileDescriptor> shared = ::shareWithEarlierGraders();
        if (shared) {
            earlierGraders = std::move(*shared);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error(
                "a grader of an earlier version of the kit held "
                "/run/kit-grade.lock for " +
                std::to_string(ids.wait.count()) + " s");
        }
        if (!said) {
            messages << "grade: waiting for a grader of an earlier version of the kit, which "
                        "holds /run/kit-grade.lock"
                     << std::endl;
            said = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

void GradingSlots::takeFreeIds(int count, const GradingIds& ids, std::ostream& messages) {
    for (uid_t id = ids.first; id <= ids.last() && static_cast<int>(users.size()) < count; ++id) {
        std::optional<GradingIdLock> lock = GradingIdLock::tryTake(id);
        if (!lock) continue;
        if (getpwuid(id) != nullptr || getgrgid(id) != nullptr) {
            throw std::runtime_error("user or group " + std::to_string(id) +
                                     " exists; the grader runs submissions as ids " + rangeOf(ids) +
                                     " (--first-id names another range)");
        }
        Identity identity{true, id, id};
        try {
            endProcessesOf(identity);
        } catch (const std::exception& error) {
            // An id that cannot be cleared is no slot: the next one may be.
            messages << "grade: " << error.what() << "; grading without id " << id << std::endl;
            continue;
        }
        users.push_back(identity);
        locks.push_back(std::move(*lock));
    }
}
