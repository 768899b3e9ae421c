/*
 * Builds one submission's page as a body of HTML and then wraps it with htmlPage. The grade's row
 * comes first, then the compiler's messages if the build failed, then a section for each feedback
 * entry in the order the grade holds them.
 */
#include "FeedbackPage.h"

#include "GradeTable.h"
#include "Html.h"
#include "HtmlPage.h"

namespace {

// The messages as the judge kept them: their first lines, and a note of how
// much was cut.
void compilerSection(HtmlWriter& page, const std::string& messages) {
    page.open("section", {{"id", "compiler"}}).line();
    page.element("h2", "The compiler's messages").line();
    if (messages.empty()) {
        page.element("p", "The compiler wrote nothing.").line();
    } else {
        page.element("pre", messages).line();
    }
    page.close("section").line();
}

// The detail and the warning appear only when there is something to say, but the explanation's
// place is always filled, by a sentence if it is empty.
void testSection(HtmlWriter& page, const TestFeedback& feedback) {
    std::string number = std::to_string(feedback.test);
    page.open("section", {{"class", "test"}, {"id", "test-" + number}}).line();
    page.element("h2", "Test " + number + ": " + feedback.kind).line();
    if (!feedback.detail.empty()) page.element("p", feedback.detail).line();
    if (feedback.mayNotBeSmallest) {
        page.element("p", {{"class", "warning"}},
                     "The time for the search ran out first: the list shown may not be the "
                     "smallest.")
            .line();
    }
    if (feedback.explanation.empty()) {
        page.element("p", "No failing list to show.").line();
    } else {
        page.element("pre", feedback.explanation).line();
    }
    page.close("section").line();
}

}  // namespace

std::string feedbackPage(const Grade& grade) {
    HtmlWriter body;
    body.element("h1", "Feedback: " + grade.archive).line();
    // The empty folder leaves the archive's name unlinked, as this is already its feedback page.
    gradesTable(body, {grade}, "", TableUse::FeedbackPage);
    // Only these two outcomes of the build show the messages; for others the section is left out.
    if (grade.build == builds::compileError || grade.build == builds::linkError) {
        compilerSection(body, grade.compilerMessages);
    }
    for (const auto& feedback : grade.feedback) testSection(body, feedback);
    // Compared with the size of Grade::tests, so the sentence follows the number of tests.
    if (grade.passed == static_cast<int>(grade.tests.size())) {
        body.element("p", "Every test passes.").line();
    }
    return htmlPage("Feedback: " + grade.archive, body.take());
}
