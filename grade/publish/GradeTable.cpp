#include "GradeTable.h"

#include "FeedbackFiles.h"
#include "Html.h"
#include "Report.h"

namespace {

// How a cell under `column` is drawn, beyond its text.
std::string cellClass(const std::string& column, const std::string& text) {
    if (column == "sha256") return "digest";
    if (column == "passed" || column == "mark") return "number";
    if (column == "late") return text.empty() ? "" : "late";
    if (column.rfind("test", 0) == 0) return text == "pass" ? "pass" : "fail";
    return "";
}

// How the report's script sorts a column: the archives in the order the rows
// come in (their natural order), a digest by the whole of it in the title,
// the tests passed and the marks as numbers, the rest as text.
std::string sortedAs(const std::string& column) {
    if (column == "archive") return "natural";
    if (column == "sha256") return "title";
    if (column == "passed" || column == "mark") return "number";
    return "text";
}

void heading(HtmlWriter& page, const std::string& column, TableUse use) {
    if (use == TableUse::FeedbackPage) {
        page.element("th", column);
        return;
    }
    Attributes attributes{{"data-sort", sortedAs(column)}};
    // The rows come sorted by archive, with or without the script.
    if (column == "archive") attributes.push_back({"aria-sort", "ascending"});
    page.element("th", attributes, column);
}

void row(HtmlWriter& page, const Grade& grade, const std::string& feedbackFolder, TableUse use) {
    const std::vector<std::string>& columns = gradeColumns();
    std::vector<std::string> fields = gradeFields(grade);
    page.open("tr");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Attributes attributes{{"data-label", columns[i]}};
        std::string style = cellClass(columns[i], fields[i]);
        if (!style.empty()) attributes.push_back({"class", style});
        std::string text = fields[i];
        if (columns[i] == "sha256" && use == TableUse::ClassReport && !fields[i].empty()) {
            attributes.push_back({"title", fields[i]});
            text = fields[i].substr(0, shortDigestLength);
        }
        page.open("td", attributes);
        if (columns[i] == "archive") {
            archiveLink(page, grade.archive, feedbackFolder);
        } else {
            page.text(text);
        }
        page.close("td");
    }
    page.close("tr").line();
}

}  // namespace

void gradesTable(HtmlWriter& page, const std::vector<Grade>& grades,
                 const std::string& feedbackFolder, TableUse use) {
    page.open("table", {{"class", "grades"}}).line().open("thead").open("tr");
    for (const auto& column : gradeColumns()) heading(page, column, use);
    page.close("tr").close("thead").line().open("tbody").line();
    for (const auto& grade : grades) row(page, grade, feedbackFolder, use);
    page.close("tbody").line().close("table").line();
}
