/*
 * Writes one HTML section with a subsection for each test, taking the groups from failureGroups
 * and printing them in the order it returns them. Control goes from failuresSection through
 * testSection to groupSection, all adding to the one HtmlWriter they are given, so each must close
 * what it opened before it returns. A group whose reason has a smallest list shows that list and
 * one sentence of answers for the whole group; in other groups each member gets its own sentence.
 */
#include "FailuresSection.h"

#include "FailureGroups.h"
#include "FeedbackFiles.h"
#include "Html.h"
#include "QueryNames.h"

#include <sstream>

namespace {

// Taken from the type of Grade::tests, so the loop over the tests follows its size; queryNames
// needs a name for each of them.
constexpr int testCount = static_cast<int>(std::tuple_size<decltype(Grade::tests)>::value);

// Only 1 takes the singular: 1 gives "1 album", 0 gives "0 albums".
std::string count(std::size_t number, const std::string& one, const std::string& many) {
    return std::to_string(number) + " " + (number == 1 ? one : many);
}

// What the submission's query and the reference did, e.g. "the submission's
// metodo2 returns 0; the reference returns -1".
std::string answers(const TestFeedback& failure) {
    // Tests count from 1 and queryNames from 0, so test 2 reads queryNames[1].
    std::string query = queryNames[failure.test - 1];
    std::string reference = "the reference returns " + std::to_string(failure.referenceResult);
    // Asked first, because here the two results agree and the general sentence below would show
    // one number twice without saying what went wrong.
    if (failure.kind == failureKinds::changedList) {
        return "both return " + std::to_string(failure.referenceResult) +
               ", but the submission's " + query + " changes its list";
    }
    std::string submission = "the submission's " + query;
    // This asks whether there is a result, not whether it is zero: a returned 0 is still shown as
    // an answer.
    if (failure.submissionResult) {
        return submission + " returns " + std::to_string(*failure.submissionResult) + "; " +
               reference;
    }
    if (failure.kind == failureKinds::exception) {
        return submission + " throws an exception (" + failure.detail + "); " + reference;
    }
    return submission + " gives no answer; " + reference;
}

// Needs reason.smallest to be set, which groupSection checks before the call.
void smallestList(HtmlWriter& page, const TestFeedback& reason) {
    const std::vector<Album>& albums = *reason.smallest;
    // The empty archive can itself be the smallest failing list; it is then named in words and no
    // numbered list follows.
    page.element("p", "Smallest failing list: " +
                          (albums.empty() ? std::string("the empty archive.")
                                          : count(albums.size(), "album", "albums") + ":"));
    page.line();
    if (!albums.empty()) {
        std::ostringstream lines;
        for (std::size_t i = 0; i < albums.size(); ++i) {
            lines << "  " << i + 1 << ". " << albums[i] << '\n';
        }
        page.element("pre", lines.str()).line();
    }
    if (reason.mayNotBeSmallest) {
        page.element("p", {{"class", "warning"}},
                     "The search ran out of time first: the list may not be the smallest.")
            .line();
    }
    // These are the answers on the smallest list, taken from the group's reason, not those of the
    // compare where a member first failed.
    page.element("p", "On it " + answers(reason) + ".").line();
}

void groupSection(HtmlWriter& page, const FailureGroup& group, const std::string& feedbackFolder) {
    const TestFeedback& reason = *group.reason;
    page.open("div",
              {{"class", "failure-group"}, {"data-size", std::to_string(group.members.size())}});
    page.line();
    page.element("h4",
                 count(group.members.size(), "submission", "submissions") + ": " + reason.kind);
    page.line();
    // The members share the list and the answers, so their names alone are enough here. This
    // branch must close the list and the div itself, as it returns early.
    if (reason.smallest) {
        smallestList(page, reason);
        // The "inline" class makes the page's styles put the names on one line with commas between
        // them, so no separator is written here.
        page.open("ul", {{"class", "members inline"}});
        for (const auto& member : group.members) {
            page.open("li");
            archiveLink(page, member.grade->archive, feedbackFolder);
            page.close("li");
        }
        page.close("ul").line().close("div").line();
        return;
    }
    // Without a smallest list the members share only the kind; each shows its own answers.
    page.element("p", "At the compare where each failed:").line();
    page.open("ul", {{"class", "members"}});
    for (const auto& member : group.members) {
        page.open("li");
        archiveLink(page, member.grade->archive, feedbackFolder);
        // The member's own failure is used, not the group's reason, since results may differ
        // within one kind.
        page.text(": " + answers(*member.failure)).close("li").line();
    }
    page.close("ul").line().close("div").line();
}

void testSection(HtmlWriter& page, const std::vector<Grade>& grades, int test,
                 const std::string& feedbackFolder) {
    std::vector<FailureGroup> groups = failureGroups(grades, test);
    std::string name = "test" + std::to_string(test);
    page.open("section", {{"class", "failures"}, {"id", "failures-" + name}}).line();
    page.element("h3", name + " (" + queryNames[test - 1] + ")").line();
    if (groups.empty()) {
        page.element("p", "No submission that built fails it.").line().close("section").line();
        return;
    }
    // Adds up the members of the groups: groups of 3 and 1 give "4 submissions fail it, 2 groups."
    std::size_t failing = 0;
    for (const auto& group : groups) failing += group.members.size();
    page.element("p", count(failing, "submission fails", "submissions fail") + " it, " +
                          count(groups.size(), "group", "groups") + ".");
    page.line();
    for (const auto& group : groups) groupSection(page, group, feedbackFolder);
    page.close("section").line();
}

}  // namespace

void failuresSection(HtmlWriter& page, const std::vector<Grade>& grades,
                     const std::string& feedbackFolder) {
    page.open("section", {{"id", "failures"}}).line().element("h2", "Where the class went wrong");
    page.line().element(
        "p",
        "For each test, the submissions that fail it, grouped by their smallest failing list and "
        "both answers on it where the grader searched for one (with feedback pages), and "
        "otherwise by the kind of failure; the largest group first. Copies of one source are "
        "always in one group.");
    page.line();
    // Runs from 1 to testCount inclusive, as failureGroups takes test numbers that start at 1.
    for (int test = 1; test <= testCount; ++test) testSection(page, grades, test, feedbackFolder);
    page.close("section").line();
}
