/*
 * Runs reduceFailing on short lists of integers, with predicates that play the failing test, so
 * that the smallest failing list can be worked out by hand. A table compares results for scattered
 * elements, a needed order and a minimum that single removals miss. Two further tests watch which
 * lists the predicate is asked about and how the optional third argument bounds the search.
 */
#include "Reducer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

bool holds(const std::vector<int>& items, int value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

struct Case {
    std::string description;
    std::vector<int> failing;
    FailurePredicate<int> fails;
    std::vector<int> smallest;
};

std::vector<int> upTo(int last) {
    std::vector<int> items;
    for (int item = 1; item <= last; ++item) items.push_back(item);
    return items;
}

TEST(ReduceFailing, FindsTheSmallestFailingSublist) {
    const std::vector<Case> cases = {
        {"one element in the middle",
         upTo(190),
         [](const std::vector<int>& items) { return holds(items, 77); },
         {77}},
        {"two elements far apart, kept in order",
         upTo(190),
         [](const std::vector<int>& items) { return holds(items, 3) && holds(items, 170); },
         {3, 170}},
        {"a failure that needs the whole input", upTo(5),
         [](const std::vector<int>& items) { return items.size() == 5; }, upTo(5)},
        {"an order that must survive",
         {9, 4, 7, 1},
         [](const std::vector<int>& items) {
             // The predicate fails only while 9 stands before 1, so {1, 9} would pass: a reduction
             // that reordered the elements would lose the failure.
             auto nine = std::find(items.begin(), items.end(), 9);
             auto one = std::find(items.begin(), items.end(), 1);
             return nine != items.end() && one != items.end() && nine < one;
         },
         {9, 1}},
        // Dropping single elements stops at {2, 3, 4}, whose pairs all pass;
        // only trying the short sublists finds {1, 4}.
        {"a shorter list than single removals reach",
         upTo(4),
         [](const std::vector<int>& items) {
             // The second condition wants exactly {1, 4}, so {1, 2, 4} and {1, 3, 4} pass. From
             // {1, 2, 3, 4} the only single removal that still fails is that of 1.
             return (holds(items, 2) && holds(items, 3) && holds(items, 4)) ||
                    items == std::vector<int>{1, 4};
         },
         {1, 4}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        EXPECT_EQ(reduceFailing(testCase.failing, testCase.fails), testCase.smallest);
    }
}

TEST(ReduceFailing, NeverAsksAboutTheEmptyList) {
    // The predicate passes on an empty list, so the result alone would not show that it had been
    // asked; the flag records it.
    bool askedEmpty = false;
    FailurePredicate<int> fails = [&](const std::vector<int>& items) {
        if (items.empty()) askedEmpty = true;
        return holds(items, 2);
    };
    EXPECT_EQ(reduceFailing(upTo(8), fails), std::vector<int>{2});
    EXPECT_FALSE(askedEmpty);
}

TEST(ReduceFailing, TriesShorterListsOnlyWithinTheBudget) {
    // Delta debugging alone ends on {38, 39, 40}; finding {1, 40} means
    // trying the 780 pairs of 40 elements.
    FailurePredicate<int> fails = [](const std::vector<int>& items) {
        return (holds(items, 38) && holds(items, 39) && holds(items, 40)) ||
               items == std::vector<int>{1, 40};
    };
    // The 780 pairs fit in a budget of 1000 but not in 100, where the three elements stay as the
    // answer. The parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(reduceFailing(upTo(40), fails, 1000), (std::vector<int>{1, 40}));
    EXPECT_EQ(reduceFailing(upTo(40), fails, 100), (std::vector<int>{38, 39, 40}));
}

}  // namespace
