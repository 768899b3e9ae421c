#include "FailuresSection.h"

#include "FailureGroups.h"
#include "FeedbackFiles.h"
#include "Html.h"
#include "QueryNames.h"

#include <sstream>

namespace {

constexpr int testCount = static_cast<int>(std::tuple_size<decltype(Grade::tests)>::value);

std::string count(std::size_t number, const std::string& one, const std::string& many) {
    return std::to_string(number) + " " + (number == 1 ? one : many);
}

// What the submission's query and the reference did, e.g. "the submission's
// metodo2 returns 0; the reference returns -1".
std::string answers(const TestFeedback& failure) {
    std::string query = queryNames[failure.test - 1];
    std::string reference = "the reference returns " + std::to_string(failure.referenceResult);
    if (failure.kind == failureKinds::changedList) {
        return "both return " + std::to_string(failure.referenceResult) +
               ", but the submission's " + query + " changes its list";
    }
    std::string submission = "the submission's " + query;
    if (failure.submissionResult) {
        return submission + " returns " + std::to_string(*failure.submissionResult) + "; " +
               reference;
    }
    if (failure.kind == failureKinds::exception) {
        return submission + " throws an exception (" + failure.detail + "); " + reference;
    }
    return submission + " gives no answer; " + reference;
}

std::string smallestList(const TestFeedback& reason) {
    const std::vector<Album>& albums = *reason.smallest;
    std::string html = "<p>Smallest failing list: " +
                       (albums.empty() ? std::string("the empty archive.")
                                       : count(albums.size(), "album", "albums") + ":") +
                       "</p>\n";
    if (!albums.empty()) {
        std::ostringstream lines;
        for (std::size_t i = 0; i < albums.size(); ++i) {
            lines << "  " << i + 1 << ". " << albums[i] << '\n';
        }
        html += "<pre>" + escapeHtml(lines.str()) + "</pre>\n";
    }
    if (reason.mayNotBeSmallest) {
        html +=
            "<p class=\"warning\">The search ran out of time first: the list may not be the "
            "smallest.</p>\n";
    }
    return html + "<p>On it " + escapeHtml(answers(reason)) + ".</p>\n";
}

std::string groupSection(const FailureGroup& group, const std::string& feedbackFolder) {
    const TestFeedback& reason = *group.reason;
    std::string html = "<div class=\"failure-group\" data-size=\"" +
                       std::to_string(group.members.size()) + "\">\n<h4>" +
                       count(group.members.size(), "submission", "submissions") + ": " +
                       escapeHtml(reason.kind) + "</h4>\n";
    if (reason.smallest) {
        html += smallestList(reason) + "<ul class=\"members inline\">";
        for (const auto& member : group.members) {
            html += "<li>" + archiveLink(member.grade->archive, feedbackFolder) + "</li>";
        }
        return html + "</ul>\n</div>\n";
    }
    // Without a smallest list the members share only the kind; each shows its own answers.
    html += "<p>At the compare where each failed:</p>\n<ul class=\"members\">";
    for (const auto& member : group.members) {
        html += "<li>" + archiveLink(member.grade->archive, feedbackFolder) + ": " +
                escapeHtml(answers(*member.failure)) + "</li>\n";
    }
    return html + "</ul>\n</div>\n";
}

std::string testSection(const std::vector<Grade>& grades, int test,
                        const std::string& feedbackFolder) {
    std::vector<FailureGroup> groups = failureGroups(grades, test);
    std::string name = "test" + std::to_string(test);
    std::string html = "<section class=\"failures\" id=\"failures-" + name + "\">\n<h3>" + name +
                       " (" + queryNames[test - 1] + ")</h3>\n";
    if (groups.empty()) return html + "<p>No submission that built fails it.</p>\n</section>\n";
    std::size_t failing = 0;
    for (const auto& group : groups) failing += group.members.size();
    html += "<p>" + count(failing, "submission fails", "submissions fail") + " it, " +
            count(groups.size(), "group", "groups") + ".</p>\n";
    for (const auto& group : groups) html += groupSection(group, feedbackFolder);
    return html + "</section>\n";
}

}  // namespace

std::string failuresSection(const std::vector<Grade>& grades, const std::string& feedbackFolder) {
    std::string html =
        "<section id=\"failures\">\n<h2>Where the class went wrong</h2>\n<p>For each test, the "
        "submissions that fail it, grouped by their smallest failing list and both answers on "
        "it where the grader searched for one (with feedback pages), and otherwise by the kind "
        "of failure; the largest group first. Copies of one source are always in one "
        "group.</p>\n";
    for (int test = 1; test <= testCount; ++test) html += testSection(grades, test, feedbackFolder);
    return html + "</section>\n";
}
