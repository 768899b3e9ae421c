#include "GradeTable.h"

#include "FeedbackFiles.h"
#include "Html.h"
#include "Report.h"

namespace {

// How a cell under `column` is drawn, beyond its text.
std::string cellClass(const std::string& column, const std::string& text) {
    if (column == "sha256") return "digest";
    if (column == "passed") return "number";
    if (column.rfind("test", 0) == 0) return text == "pass" ? "pass" : "fail";
    return "";
}

// How the report's script sorts a column: the archives in the order the rows
// come in (their natural order), a digest by the whole of it in the title,
// the tests passed as numbers, the rest as text.
std::string sortedAs(const std::string& column) {
    if (column == "archive") return "natural";
    if (column == "sha256") return "title";
    if (column == "passed") return "number";
    return "text";
}

std::string heading(const std::string& column, TableUse use) {
    if (use == TableUse::FeedbackPage) return "<th>" + column + "</th>";
    // The rows come sorted by archive, with or without the script.
    std::string sorted = column == "archive" ? " aria-sort=\"ascending\"" : "";
    return "<th data-sort=\"" + sortedAs(column) + "\"" + sorted + ">" + column + "</th>";
}

std::string row(const Grade& grade, const std::string& feedbackFolder, TableUse use) {
    const std::vector<std::string>& columns = gradeColumns();
    std::vector<std::string> fields = gradeFields(grade);
    std::string html = "<tr>";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string text = escapeHtml(fields[i]);
        std::string title;
        if (columns[i] == "archive") text = archiveLink(grade.archive, feedbackFolder);
        if (columns[i] == "sha256" && use == TableUse::ClassReport && !fields[i].empty()) {
            title = " title=\"" + text + "\"";
            text = escapeHtml(fields[i].substr(0, shortDigestLength));
        }
        std::string style = cellClass(columns[i], fields[i]);
        html += "<td data-label=\"" + columns[i] + "\"" +
                (style.empty() ? "" : " class=\"" + style + "\"") + title + ">" + text + "</td>";
    }
    return html + "</tr>\n";
}

}  // namespace

std::string gradesTable(const std::vector<Grade>& grades, const std::string& feedbackFolder,
                        TableUse use) {
    std::string html = "<table class=\"grades\">\n<thead><tr>";
    for (const auto& column : gradeColumns()) html += heading(column, use);
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& grade : grades) html += row(grade, feedbackFolder, use);
    return html + "</tbody>\n</table>\n";
}
