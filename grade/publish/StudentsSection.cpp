/*
 * Writes two sections of the class report: a table with a row for each roster student, and a list
 * of the standing hand-ins that carry no student id. The table joins three sequences by index: the
 * roster's students, the hand-ins picked for them at the same positions, and the grades those
 * picks point into. The elements are opened and closed by hand, so each branch must close what it
 * opened.
 */
#include "StudentsSection.h"

#include "FeedbackFiles.h"
#include "HandInTime.h"
#include "Matching.h"
#include "StudentHandIns.h"

namespace {

// Needs grade.late to be set, since it is read without a test. The row asks for it before showing
// an accepted lateness, and for a refused hand-in relies on the refusal implying it.
std::string lateness(const Grade& grade) {
    return spokenDuration(std::chrono::duration_cast<std::chrono::milliseconds>(*grade.late));
}

void cell(HtmlWriter& page, const char* label, const std::string& text,
          const std::string& style = "") {
    Attributes attributes{{"data-label", label}};
    if (!style.empty()) attributes.push_back({"class", style});
    page.element("td", attributes, text);
}

// Writes seven cells in the order of the table's headings, and each branch must yield exactly one
// cell or the rest of the row slips a column. The hand-in, its time, the tests passed and the mark
// come from the standing hand-in; a refused late one shows only in the "late" cell and in the
// wording for a missing hand-in.
void studentRow(HtmlWriter& page, const Student& student, const StudentHandIns& own,
                const std::vector<Grade>& grades, const std::string& feedbackFolder) {
    const Grade* standing = own.standing ? &grades[*own.standing] : nullptr;
    Attributes row{{"data-student", student.id}};
    if (!standing) row.push_back({"class", "absent"});
    page.open("tr", row);
    cell(page, "student", student.name);
    cell(page, "ID", student.id);
    if (standing) {
        page.open("td", {{"data-label", "hand-in"}, {"class", "hand-in"}});
        archiveLink(page, standing->archive, feedbackFolder);
        page.close("td");
    } else {
        cell(page, "hand-in", own.lateRefused ? "no hand-in on time" : "no hand-in", "hand-in");
    }
    cell(page, "handed in",
         standing && standing->handedIn ? isoLocalTime(*standing->handedIn) : "");
    // A refused late hand-in goes before the standing one's own lateness, so when a student has
    // both, the cell shows the refused one, with its link.
    if (own.lateRefused) {
        const Grade& late = grades[*own.lateRefused];
        page.open("td", {{"data-label", "late"}, {"class", "late"}});
        archiveLink(page, late.archive, feedbackFolder);
        page.text(", " + lateness(late) + " late, not accepted").close("td");
    } else if (standing && standing->late) {
        cell(page, "late", lateness(*standing) + ", accepted", "late");
    } else {
        cell(page, "late", "");
    }
    cell(page, "passed", standing ? std::to_string(standing->passed) : "", "number");
    cell(page, "mark", standing ? standing->mark : "", "number");
    page.close("tr").line();
}

}  // namespace

void studentsSection(HtmlWriter& page, const std::vector<Grade>& grades, const Roster& roster,
                     bool byName, const std::string& feedbackFolder) {
    std::vector<StudentHandIns> handIns = studentHandIns(roster, grades);
    page.open("section").line().element("h2", "Students").line();
    page.open("table", {{"id", "roster"}, {"class", "students"}}).line().open("thead").open("tr");
    for (const char* heading :
         {"student", "ID", "hand-in", "handed in", "late", "passed", "mark"}) {
        page.element("th", heading);
    }
    page.close("tr").close("thead").line().open("tbody").line();
    // Sorting by name reorders the indexes only. The same i must pick the student and the
    // hand-ins, because handIns stays in the roster's order.
    for (std::size_t i : rosterOrder(roster, byName)) {
        studentRow(page, roster.students[i], handIns[i], grades, feedbackFolder);
    }
    page.close("tbody").line().close("table").line().close("section").line();
}

void nobodysHandInsSection(HtmlWriter& page, const std::vector<Grade>& grades,
                           const std::string& feedbackFolder) {
    // Pointers into grades, good as long as that vector is not changed. They are gathered before
    // any markup is written, so that an empty list leaves no bare heading behind.
    std::vector<const Grade*> nobodys;
    for (const auto& grade : grades) {
        if (stands(grade) && grade.studentId.empty()) nobodys.push_back(&grade);
    }
    if (nobodys.empty()) return;
    page.open("section").line().element("h2", "Hand-ins of no student").line();
    page.open("ul", {{"id", "unmatched"}}).line();
    for (const Grade* grade : nobodys) {
        page.open("li");
        archiveLink(page, grade->archive, feedbackFolder);
        page.text(grade->matched == matchKinds::ambiguous ? ", ambiguous: " : ", unmatched: ");
        page.element("q", grade->signature).close("li").line();
    }
    page.close("ul").line().close("section").line();
}
