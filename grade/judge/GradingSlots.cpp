/*
 * Picks the identity for each slot, claims the lock those identities share, and then ends the
 * processes still running under them.
 */
#include "GradingSlots.h"

#include "LimitedRun.h"

#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr uid_t firstGradingUser = 60100;

std::vector<Identity> slotIdentities(int slots) {
    std::vector<Identity> identities(static_cast<std::size_t>(slots));
    if (geteuid() != 0) return identities;
    for (int slot = 0; slot < slots; ++slot) {
        uid_t id = firstGradingUser + static_cast<uid_t>(slot);
        if (getpwuid(id) != nullptr || getgrgid(id) != nullptr) {
            throw std::runtime_error("user or group " + std::to_string(id) +
                                     " exists; the grader runs submissions as ids " +
                                     std::to_string(firstGradingUser) + " onwards");
        }
        identities[static_cast<std::size_t>(slot)] = {true, id, id};
    }
    return identities;
}

}  // namespace

// Members are initialised in declaration order, so `lock` is already held when this body runs;
// ending processes any earlier would kill those of a grader still at work.
GradingSlots::GradingSlots(int count) : users(slotIdentities(count)) {
    for (const auto& identity : users) endProcessesOf(identity);
}
