/*
 * Builds the table of grades as one HTML string: a header row from gradeColumns(), then one row a
 * grade whose gradeFields() are matched to the columns by position, so both must keep the same
 * order and length.
 */
#include "GradeTable.h"

#include "FeedbackPage.h"
#include "Html.h"
#include "Report.h"

namespace {

// How a cell under `column` is drawn, beyond its text.
std::string cellClass(const std::string& column, const std::string& text) {
    if (column == "sha256") return "digest";
    if (column == "passed") return "number";
    // Under a column whose name starts with "test", any text but exactly "pass" is drawn as
    // "fail", so "timeout" and "crash (SIGSEGV)" are too.
    if (column.rfind("test", 0) == 0) return text == "pass" ? "pass" : "fail";
    return "";
}

std::string row(const Grade& grade, const std::string& feedbackFolder) {
    const std::vector<std::string>& columns = gradeColumns();
    std::vector<std::string> fields = gradeFields(grade);
    std::string html = "<tr>";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string text = escapeHtml(fields[i]);
        if (columns[i] == "archive" && !feedbackFolder.empty()) {
            text = "<a href=\"" + escapeHtml(feedbackFolder + feedbackFileName(grade.archive)) +
                   "\">" + text + "</a>";
        }
        // The raw field decides the class, not `text`, which is escaped and may already be wrapped
        // in a link.
        std::string style = cellClass(columns[i], fields[i]);
        html += "<td data-label=\"" + columns[i] + "\"" +
                (style.empty() ? "" : " class=\"" + style + "\"") + ">" + text + "</td>";
    }
    return html + "</tr>\n";
}

}  // namespace

std::string gradesTable(const std::vector<Grade>& grades, const std::string& feedbackFolder) {
    std::string html = "<table class=\"grades\">\n<thead><tr>";
    for (const auto& column : gradeColumns()) html += "<th>" + column + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& grade : grades) html += row(grade, feedbackFolder);
    return html + "</tbody>\n</table>\n";
}
