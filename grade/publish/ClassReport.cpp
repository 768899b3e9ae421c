/*
 * Builds the examiner's class page as HTML, from the facts of the run down to the table of
 * submissions. classReport first picks the grades that stand; the build counts, pass rates,
 * histogram and failures are given those, while the shared signatures and the final table are
 * given every grade. The section functions here append to one HtmlWriter, so the order of the
 * calls is the order on the page, and each closes the elements it opens. A roster changes the
 * summary sentence and adds two sections.
 */
#include "ClassReport.h"

#include "FailuresSection.h"
#include "GradeTable.h"
#include "Html.h"
#include "HtmlPage.h"
#include "SharedSignatures.h"
#include "StudentHandIns.h"
#include "StudentsSection.h"
#include "TableScript.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <map>

namespace {

// Taken from the type of Grade::tests, so that the loops and arrays below follow a change in the
// number of tests.
constexpr std::size_t testCount = std::tuple_size<decltype(Grade::tests)>::value;

// The build outcomes in the order a reader expects them; any other follows.
const std::array<const char*, 6> usualBuilds = {
    builds::built,    builds::compileError,      builds::linkError,
    builds::noSource, builds::unreadableArchive, builds::notGraded};

// "3 of 8 (38%)", rounded to the nearest whole percent.
std::string share(std::size_t part, std::size_t whole) {
    std::string text = std::to_string(part) + " of " + std::to_string(whole);
    // Without a whole there is no percentage to give, and the division below would be by zero.
    if (whole == 0) return text;
    // Adding half the divisor first makes the integer division round to nearest: 3 of 8 gives (600
    // + 8) / 16 = 38.
    return text + " (" + std::to_string((part * 200 + whole) / (whole * 2)) + "%)";
}

// Counts the grades by outcome, then writes the usual outcomes in their fixed order and whatever
// is left in the map's sorted order. An outcome that no submission had gets no row.
void buildsSection(HtmlWriter& page, const std::vector<Grade>& grades) {
    std::map<std::string, std::size_t> counts;
    for (const auto& grade : grades) ++counts[grade.build];
    page.open("section").line().element("h2", "Builds").line();
    page.open("table", {{"id", "builds"}}).line().open("thead").open("tr");
    page.element("th", "build").element("th", "submissions").close("tr").close("thead").line();
    page.open("tbody").line();
    auto addRow = [&](const std::string& build, std::size_t count) {
        page.open("tr").element("td", build);
        page.element("td", {{"class", "number"}}, std::to_string(count)).close("tr").line();
    };
    for (const char* build : usualBuilds) {
        auto found = counts.find(build);
        if (found == counts.end()) continue;
        addRow(found->first, found->second);
        // Erased so that the loop below does not write the row again. This must come after addRow,
        // which still reads the key and count through found.
        counts.erase(found);
    }
    for (const auto& [build, count] : counts) addRow(build, count);
    page.close("tbody").line().close("table").line().close("section").line();
}

// A bar of the share, drawn in 1000ths of its width.
void bar(HtmlWriter& page, std::size_t part, std::size_t whole) {
    // Rounded down, so 3 of 8 fills 375 of the 1000 units. An empty class draws an empty bar
    // instead of dividing by zero.
    std::size_t length = whole == 0 ? 0 : part * 1000 / whole;
    page.open("svg", {{"class", "bar"},
                      {"viewBox", "0 0 1000 10"},
                      {"preserveAspectRatio", "none"},
                      {"aria-hidden", "true"}});
    // SVG paints in document order, so the grey full width has to come before the green share that
    // covers part of it.
    page.shape("rect", {{"width", "1000"}, {"height", "10"}, {"fill", "#ddd"}});
    page.shape("rect", {{"width", std::to_string(length)}, {"height", "10"}, {"fill", "#2f7d32"}});
    page.close("svg");
}

// Each rate is a share of all the grades passed in, whether or not the submission built. Tests are
// indexed from 0 but shown from 1, so index 0 is the row "test1".
void passRatesSection(HtmlWriter& page, const std::vector<Grade>& grades) {
    page.open("section").line().element("h2", "Pass rate of each test").line();
    page.open("table", {{"id", "pass-rates"}}).line().open("thead").open("tr");
    page.element("th", "test").element("th", "pass rate").element("th", "submissions passing");
    page.close("tr").close("thead").line().open("tbody").line();
    for (std::size_t test = 0; test < testCount; ++test) {
        auto passes = static_cast<std::size_t>(std::count_if(
            grades.begin(), grades.end(),
            [&](const Grade& grade) { return grade.tests[test].outcome == Verdict::Pass; }));
        page.open("tr").element("td", "test" + std::to_string(test + 1)).open("td");
        bar(page, passes, grades.size());
        page.close("td").element("td", {{"class", "number"}}, share(passes, grades.size()));
        page.close("tr").line();
    }
    page.close("tbody").line().close("table").line().close("section").line();
}

void histogramSection(HtmlWriter& page, const std::vector<Grade>& grades) {
    // One slot more than there are tests, because passing none is a result too.
    std::array<std::size_t, testCount + 1> counts{};
    for (const auto& grade : grades) {
        auto passed = static_cast<std::size_t>(grade.passed);
        // A number outside the range is left out rather than written past the array; a negative
        // one would have become huge in the cast and fails the same test.
        if (passed < counts.size()) ++counts[passed];
    }
    // At least 1, so that the heights below can be divided by it when there are no grades.
    std::size_t highest = std::max<std::size_t>(1, *std::max_element(counts.begin(), counts.end()));
    // Bars of 40 units with gaps of 20, at most 120 units tall above the labels.
    constexpr std::size_t tallest = 120, top = 20, baseline = top + tallest;
    page.open("section").line().element("h2", "Tests passed per submission").line();
    page.open("svg", {{"id", "histogram"},
                      {"class", "histogram"},
                      {"viewBox", "0 0 320 180"},
                      {"role", "img"},
                      {"aria-label", "Number of submissions by the number of tests they passed"}});
    page.line().shape("line", {{"x1", "10"},
                               {"y1", std::to_string(baseline)},
                               {"x2", "310"},
                               {"y2", std::to_string(baseline)},
                               {"stroke", "#555"}});
    page.line();
    // Columns start 60 units apart from 20, so column 4 spans 260 to 300. A sixth column would
    // start at 320, the right edge of the viewBox, so more columns need a wider viewBox and a
    // longer base line.
    for (std::size_t passed = 0; passed < counts.size(); ++passed) {
        // The highest count gets the full 120 units and the others their proportion, rounded down:
        // 3 against a highest of 8 is 45 units tall.
        std::size_t height = counts[passed] * tallest / highest;
        // The centre of the bar, which starts at 20 in its column's 60 units and is 40 wide; both
        // labels are anchored there.
        std::string middle = std::to_string(40 + passed * 60);
        page.open("g", {{"class", "column"},
                        {"data-passed", std::to_string(passed)},
                        {"data-count", std::to_string(counts[passed])}});
        // SVG's y grows downwards, so a bar stands on the baseline when its top is the baseline
        // less its height: at 140, a bar of 45 starts at 95.
        page.shape("rect", {{"x", std::to_string(20 + passed * 60)},
                            {"y", std::to_string(baseline - height)},
                            {"width", "40"},
                            {"height", std::to_string(height)},
                            {"fill", "#1f5fa8"}});
        // The count sits 4 units above its bar. For the tallest bar that is y = 16, so the
        // unsigned subtraction cannot wrap and the label stays inside the view.
        page.element("text",
                     {{"x", middle},
                      {"y", std::to_string(baseline - height - 4)},
                      {"text-anchor", "middle"}},
                     std::to_string(counts[passed]));
        page.element(
            "text",
            {{"x", middle}, {"y", std::to_string(baseline + 16)}, {"text-anchor", "middle"}},
            std::to_string(passed));
        page.close("g").line();
    }
    page.element("text", {{"x", "160"}, {"y", "176"}, {"text-anchor", "middle"}}, "tests passed");
    page.line().close("svg").line().close("section").line();
}

// Facts that a run may lack (feedback time, roster, deadline, marks) get no entry at all when they
// are not set. Each use of fact must close the dd that it leaves open.
void runSection(HtmlWriter& page, const RunFacts& run) {
    std::string options;
    for (const auto& option : run.compileOptions) options += (options.empty() ? "" : " ") + option;
    // A term and its description, left open for its content.
    auto fact = [&](const char* term, const Attributes& attributes = {}) -> HtmlWriter& {
        return page.element("dt", term).open("dd", attributes);
    };
    page.open("section").line().element("h2", "The run").line();
    page.open("dl", {{"class", "run"}, {"id", "run"}}).line();
    // One string serves both as the datetime attribute and as the visible text, so the two cannot
    // disagree.
    std::string started = isoLocalTime(run.startedAt);
    fact("Graded at").element("time", {{"id", "run-started"}, {"datetime", started}}, started);
    page.close("dd").line();
    fact("Kit version", {{"id", "run-version"}}).text(run.kitVersion).close("dd").line();
    fact("Time limit").text(std::to_string(run.timeoutSeconds) + " s a test").close("dd").line();
    fact("Compile options").element("code", options).close("dd").line();
    fact("Jobs").text(std::to_string(run.jobs)).close("dd").line();
    fact("Archives", {{"id", "run-archives"}})
        .text(std::to_string(run.archivesRead) + " read, " + std::to_string(run.archivesGraded) +
              " graded")
        .close("dd")
        .line();
    if (run.feedbackSeconds) {
        fact("Feedback")
            .text("up to " + std::to_string(*run.feedbackSeconds) +
                  " s a submission for its smallest failing lists")
            .close("dd")
            .line();
    }
    if (!run.roster.empty()) fact("Roster").text(run.roster).close("dd").line();
    if (run.deadline) {
        std::string deadline = isoLocalTime(*run.deadline);
        fact("Deadline")
            .element("time", {{"id", "run-deadline"}, {"datetime", deadline}}, deadline);
        page.text(run.acceptLate ? ", late hand-ins accepted" : ", late hand-ins not accepted");
        page.close("dd").line();
    }
    // The marks are listed from 0 tests passed upwards, so five of them read "for 0 to 4 tests
    // passed". The check for empty also keeps size() - 1 from wrapping round.
    if (!run.points.empty()) {
        std::string marks;
        for (const auto& mark : run.points) marks += (marks.empty() ? "" : ", ") + mark;
        fact("Marks")
            .text(marks + " for 0 to " + std::to_string(run.points.size() - 1) + " tests passed")
            .close("dd")
            .line();
    }
    fact("Grading took").text(spokenDuration(run.gradingTime)).close("dd").line();
    page.close("dl").line().close("section").line();
}

// The archives that stand: no later hand-in of the same student replaces
// them, and they are not late past what is accepted. One a student.
std::vector<Grade> standing(const std::vector<Grade>& grades) {
    std::vector<Grade> current;
    std::copy_if(grades.begin(), grades.end(), std::back_inserter(current), stands);
    return current;
}

// Takes a plain function pointer, to which a lambda converts only while it captures nothing.
std::size_t countOf(const std::vector<Grade>& grades, bool (*counted)(const Grade&)) {
    return static_cast<std::size_t>(std::count_if(grades.begin(), grades.end(), counted));
}

// "(15 archives, 2 of them superseded by a later hand-in, 2 late and not
// accepted)", or nothing when every archive stands.
std::string archivesPart(const std::vector<Grade>& grades, std::size_t standingCount) {
    if (grades.size() == standingCount) return "";
    std::size_t superseded =
        countOf(grades, [](const Grade& grade) { return !grade.supersededBy.empty(); });
    // An archive that is both late and superseded is counted as superseded only, so that the two
    // numbers never share an archive.
    std::size_t refused = countOf(
        grades, [](const Grade& grade) { return grade.supersededBy.empty() && grade.lateRefused; });
    std::string text = " (" + std::to_string(grades.size()) + " archives";
    if (superseded > 0) {
        text += ", " + std::to_string(superseded) + " of them superseded by a later hand-in";
    }
    if (refused > 0) text += ", " + std::to_string(refused) + " late and not accepted";
    return text + ")";
}

// Only a count of 1 takes the singular, so none reads as "0 students".
std::string plural(std::size_t count, const char* one, const char* more) {
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

// Without a roster, each standing archive is taken for one student. When all 12 stand the text is
// just "12 students."; with 15 archives of which 12 stand, the archives are broken down and the
// sentence ends "the counts below are of the 12."
std::string summary(const std::vector<Grade>& grades, std::size_t standingCount) {
    std::string text = plural(standingCount, "student", "students");
    std::string archives = archivesPart(grades, standingCount);
    if (archives.empty()) return text + ".";
    return text + archives + "; the counts below are of the " + std::to_string(standingCount) + ".";
}

// With a roster the students are its own: those with a standing hand-in,
// those without, and the hand-ins that belong to none of them.
std::string rosterSummary(const std::vector<Grade>& grades, const std::vector<Grade>& current,
                          const Roster& roster) {
    std::size_t students = 0;
    // Given every grade, not only the standing ones. The subtractions below are unsigned and rely
    // on this number never exceeding the size of the roster.
    for (const auto& own : studentHandIns(roster, grades)) students += own.standing ? 1 : 0;
    // Counted among the standing hand-ins only, since those are what the counts further down the
    // page cover.
    std::size_t nobodys =
        countOf(current, [](const Grade& grade) { return grade.studentId.empty(); });
    std::string text = std::to_string(students) + " of " +
                       plural(roster.students.size(), "student", "students") +
                       (students == 1 ? " has" : " have") + " a standing hand-in; " +
                       std::to_string(roster.students.size() - students) +
                       (roster.students.size() - students == 1 ? " has" : " have") + " none";
    if (nobodys > 0) {
        text += "; " + plural(nobodys, "hand-in belongs", "hand-ins belong") + " to no student";
    }
    std::string counted = std::to_string(current.size());
    // Splits the total only when there are both kinds: 20 standing hand-ins, 2 of them no
    // student's, read "the 18 and the 2". If none or all are no student's, the plain total is
    // used.
    if (nobodys > 0 && current.size() != nobodys) {
        counted = std::to_string(current.size() - nobodys) + " and the " + std::to_string(nobodys);
    }
    return text + archivesPart(grades, current.size()) + "; the counts below are of the " +
           counted + ".";
}

// Two archives with one signature: one student who handed in under two
// names, or a signature that is not its author's.
void sharedSignaturesSection(HtmlWriter& page, const std::vector<Grade>& grades) {
    std::vector<SharedSignature> shared = sharedSignatures(grades);
    // With nothing shared the page has no such section, not even a heading.
    if (shared.empty()) return;
    page.open("section").line().element("h2", "Signatures on more than one archive").line();
    page.open("ul", {{"id", "shared-signatures"}}).line();
    for (const auto& entry : shared) {
        std::string archives;
        for (const auto& archive : entry.archives)
            archives += (archives.empty() ? "" : ", ") + archive;
        page.open("li").element("q", entry.signature).text(": " + archives).close("li").line();
    }
    page.close("ul").line().close("section").line();
}

}  // namespace

std::string classReport(const std::vector<Grade>& grades, const RunFacts& run,
                        const std::string& feedbackFolder, const ReportRoster& students) {
    std::vector<Grade> current = standing(grades);
    HtmlWriter body;
    body.element("h1", "Class report").line();
    // A null roster means the grades were not matched to one, and the standing archives are then
    // counted as the students.
    std::string counts = students.roster ? rosterSummary(grades, current, *students.roster)
                                         : summary(grades, current.size());
    body.element("p", {{"id", "summary"}}, counts).line();
    body.open("div", {{"class", "summary"}}).line();
    runSection(body, run);
    // This and the next two sections take the standing grades, the same set that the summary
    // sentence means by "the counts below". Passing all grades here would count a student who
    // handed in twice two times.
    buildsSection(body, current);
    passRatesSection(body, current);
    histogramSection(body, current);
    body.close("div").line();
    if (students.roster) {
        // Both roster sections receive every grade, so they do their own choosing between standing
        // and replaced hand-ins.
        studentsSection(body, grades, *students.roster, students.byName, feedbackFolder);
        nobodysHandInsSection(body, grades, feedbackFolder);
    }
    sharedSignaturesSection(body, grades);
    failuresSection(body, current, feedbackFolder);
    body.open("section").line().element("h2", "Submissions").line();
    // All grades again, so that superseded and refused archives remain in the table although the
    // counts above leave them out.
    gradesTable(body, grades, feedbackFolder, TableUse::ClassReport);
    body.close("section").line();
    return htmlPage("Class report", body.take(), tableScript());
}
