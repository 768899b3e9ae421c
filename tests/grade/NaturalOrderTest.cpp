// Names with numbers in the order people expect, and an order that sorting
// can rely on.
#include "NaturalOrder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Each list is given in its expected order, reversed, then sorted again. No two names in a list
// may be equivalent to naturalLess, since std::sort does not promise to keep the order of
// equivalent ones.
TEST(NaturalOrderTest, PutsNamesInTheOrderPeopleExpect) {
    struct Case {
        std::string description;
        std::vector<std::string> sorted;
    };
    const std::vector<Case> cases = {
        {"numbers by value", {"s1", "s2", "s9", "s10", "s11", "s100", "s101"}},
        {"the archive's suffix does not matter", {"s2.tar.gz", "s10.tar.gz", "s100.tar.gz"}},
        {"several runs", {"a1b2", "a1b10", "a2b1", "a10b1"}},
        {"a prefix first", {"s", "s1", "s1a", "sa"}},
        {"leading zeros are equal but for them, then byte order", {"s01", "s1", "s2", "s010"}},
        {"numbers longer than any integer",
         {"n99999999999999999999", "n100000000000000000000", "n100000000000000000001"}},
        {"other bytes by their value, so capitals first", {"Bruno", "alice", "bruno"}},
        {"bytes above 127 after ASCII", {"zeta", "\xc3\xa9lise"}},
        {"a digit against other characters", {"a-", "a1", "a9", "a10", "a_", "ab"}},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        std::vector<std::string> names = current.sorted;
        std::reverse(names.begin(), names.end());
        std::sort(names.begin(), names.end(), naturalLess);
        EXPECT_EQ(names, current.sorted);
    }
}

// std::sort needs a strict weak ordering and has undefined behaviour without one, so the rules are
// checked on every pair and triple of 80 short names.
TEST(NaturalOrderTest, IsAStrictTotalOrder) {
    // The fixed seed gives the same names on every run, so a failure can be repeated.
    std::mt19937 random(20);
    // The zero stands twice, which makes leading zeros more frequent: half of the characters drawn
    // are digits, and half of those are zeros.
    const std::string alphabet = "0019ab.-";
    std::vector<std::string> names;
    for (int i = 0; i < 80; ++i) {
        std::string name;
        // Lengths run from 0 to 5, so the empty name and duplicates can occur.
        std::size_t length = random() % 6;
        for (std::size_t c = 0; c < length; ++c) name += alphabet[random() % alphabet.size()];
        names.push_back(name);
    }
    for (const auto& a : names) {
        EXPECT_FALSE(naturalLess(a, a)) << a;
        for (const auto& b : names) {
            // Exactly one of a < b, b < a and a == b.
            int held = static_cast<int>(naturalLess(a, b)) + static_cast<int>(naturalLess(b, a)) +
                       static_cast<int>(a == b);
            // Were "s01" and "s1" taken as equivalent, the sum for them would be 0; an order that
            // held both ways would give 2.
            EXPECT_EQ(held, 1) << "'" << a << "' '" << b << "'";
            for (const auto& c : names) {
                if (naturalLess(a, b) && naturalLess(b, c)) {
                    EXPECT_TRUE(naturalLess(a, c)) << "'" << a << "' '" << b << "' '" << c << "'";
                }
            }
        }
    }
}

}  // namespace
