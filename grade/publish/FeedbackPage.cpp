#include "FeedbackPage.h"

#include "GradeTable.h"
#include "Html.h"

namespace {

// The messages as the judge kept them: their first lines, and a note of how
// much was cut.
std::string compilerSection(const std::string& messages) {
    std::string html = "<section id=\"compiler\">\n<h2>The compiler's messages</h2>\n";
    if (messages.empty()) return html + "<p>The compiler wrote nothing.</p>\n</section>\n";
    return html + "<pre>" + escapeHtml(messages) + "</pre>\n</section>\n";
}

std::string testSection(const TestFeedback& feedback) {
    std::string number = std::to_string(feedback.test);
    std::string html = "<section class=\"test\" id=\"test-" + number + "\">\n<h2>Test " + number +
                       ": " + escapeHtml(feedback.kind) + "</h2>\n";
    if (!feedback.detail.empty()) html += "<p>" + escapeHtml(feedback.detail) + "</p>\n";
    if (feedback.mayNotBeSmallest) {
        html +=
            "<p class=\"warning\">The time for the search ran out first: the list shown "
            "may not be the smallest.</p>\n";
    }
    if (feedback.explanation.empty()) return html + "<p>No failing list to show.</p>\n</section>\n";
    return html + "<pre>" + escapeHtml(feedback.explanation) + "</pre>\n</section>\n";
}

}  // namespace

std::string feedbackPage(const Grade& grade) {
    std::string body = "<h1>Feedback: " + escapeHtml(grade.archive) + "</h1>\n";
    body += gradesTable({grade}, "", TableUse::FeedbackPage);
    if (grade.build == builds::compileError || grade.build == builds::linkError) {
        body += compilerSection(grade.compilerMessages);
    }
    for (const auto& feedback : grade.feedback) body += testSection(feedback);
    if (grade.passed == static_cast<int>(grade.tests.size())) {
        body += "<p>Every test passes.</p>\n";
    }
    return htmlPage("Feedback: " + grade.archive, body);
}
