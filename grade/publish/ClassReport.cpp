#include "ClassReport.h"

#include "FailuresSection.h"
#include "GradeTable.h"
#include "Html.h"
#include "SharedSignatures.h"
#include "TableScript.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <map>

namespace {

constexpr std::size_t testCount = std::tuple_size<decltype(Grade::tests)>::value;

// The build outcomes in the order a reader expects them; any other follows.
const std::array<const char*, 6> usualBuilds = {
    builds::built,    builds::compileError,      builds::linkError,
    builds::noSource, builds::unreadableArchive, builds::notGraded};

// "3 of 8 (38%)", rounded to the nearest whole percent.
std::string share(std::size_t part, std::size_t whole) {
    std::string text = std::to_string(part) + " of " + std::to_string(whole);
    if (whole == 0) return text;
    return text + " (" + std::to_string((part * 200 + whole) / (whole * 2)) + "%)";
}

std::string buildsSection(const std::vector<Grade>& grades) {
    std::map<std::string, std::size_t> counts;
    for (const auto& grade : grades) ++counts[grade.build];
    std::string rows;
    auto addRow = [&](const std::string& build, std::size_t count) {
        rows += "<tr><td>" + escapeHtml(build) + "</td><td class=\"number\">" +
                std::to_string(count) + "</td></tr>\n";
    };
    for (const char* build : usualBuilds) {
        auto found = counts.find(build);
        if (found == counts.end()) continue;
        addRow(found->first, found->second);
        counts.erase(found);
    }
    for (const auto& [build, count] : counts) addRow(build, count);
    return "<section>\n<h2>Builds</h2>\n<table id=\"builds\">\n<thead><tr><th>build</th>"
           "<th>submissions</th></tr></thead>\n<tbody>\n" +
           rows + "</tbody>\n</table>\n</section>\n";
}

// A bar of the share, drawn in 1000ths of its width.
std::string bar(std::size_t part, std::size_t whole) {
    std::size_t length = whole == 0 ? 0 : part * 1000 / whole;
    return "<svg class=\"bar\" viewBox=\"0 0 1000 10\" preserveAspectRatio=\"none\" "
           "aria-hidden=\"true\"><rect width=\"1000\" height=\"10\" fill=\"#ddd\"/>"
           "<rect width=\"" +
           std::to_string(length) + "\" height=\"10\" fill=\"#2f7d32\"/></svg>";
}

std::string passRatesSection(const std::vector<Grade>& grades) {
    std::string rows;
    for (std::size_t test = 0; test < testCount; ++test) {
        auto passes = static_cast<std::size_t>(std::count_if(
            grades.begin(), grades.end(),
            [&](const Grade& grade) { return grade.tests[test].outcome == Verdict::Pass; }));
        rows += "<tr><td>test" + std::to_string(test + 1) + "</td><td>" +
                bar(passes, grades.size()) + "</td><td class=\"number\">" +
                share(passes, grades.size()) + "</td></tr>\n";
    }
    return "<section>\n<h2>Pass rate of each test</h2>\n<table id=\"pass-rates\">\n<thead><tr>"
           "<th>test</th><th>pass rate</th><th>submissions passing</th></tr></thead>\n<tbody>\n" +
           rows + "</tbody>\n</table>\n</section>\n";
}

std::string histogramSection(const std::vector<Grade>& grades) {
    std::array<std::size_t, testCount + 1> counts{};
    for (const auto& grade : grades) {
        auto passed = static_cast<std::size_t>(grade.passed);
        if (passed < counts.size()) ++counts[passed];
    }
    std::size_t highest = std::max<std::size_t>(1, *std::max_element(counts.begin(), counts.end()));
    // Bars of 40 units with gaps of 20, at most 120 units tall above the labels.
    constexpr std::size_t tallest = 120, top = 20, baseline = top + tallest;
    std::string bars;
    for (std::size_t passed = 0; passed < counts.size(); ++passed) {
        std::size_t height = counts[passed] * tallest / highest;
        std::string x = std::to_string(20 + passed * 60);
        std::string middle = std::to_string(40 + passed * 60);
        bars += "<g class=\"column\" data-passed=\"" + std::to_string(passed) + "\" data-count=\"" +
                std::to_string(counts[passed]) + "\"><rect x=\"" + x + "\" y=\"" +
                std::to_string(baseline - height) + "\" width=\"40\" height=\"" +
                std::to_string(height) + "\" fill=\"#1f5fa8\"/><text x=\"" + middle + "\" y=\"" +
                std::to_string(baseline - height - 4) + "\" text-anchor=\"middle\">" +
                std::to_string(counts[passed]) + "</text><text x=\"" + middle + "\" y=\"" +
                std::to_string(baseline + 16) + "\" text-anchor=\"middle\">" +
                std::to_string(passed) + "</text></g>\n";
    }
    return "<section>\n<h2>Tests passed per submission</h2>\n"
           "<svg id=\"histogram\" class=\"histogram\" viewBox=\"0 0 320 180\" role=\"img\" "
           "aria-label=\"Number of submissions by the number of tests they passed\">\n"
           "<line x1=\"10\" y1=\"" +
           std::to_string(baseline) + "\" x2=\"310\" y2=\"" + std::to_string(baseline) +
           "\" stroke=\"#555\"/>\n" + bars +
           "<text x=\"160\" y=\"176\" text-anchor=\"middle\">tests passed</text>\n</svg>\n"
           "</section>\n";
}

std::string runSection(const RunFacts& run) {
    std::string options;
    for (const auto& option : run.compileOptions) options += (options.empty() ? "" : " ") + option;
    std::string started = escapeHtml(isoLocalTime(run.startedAt));
    std::string facts =
        "<dt>Graded at</dt><dd><time id=\"run-started\" datetime=\"" + started + "\">" + started +
        "</time></dd>\n<dt>Kit version</dt><dd id=\"run-version\">" + escapeHtml(run.kitVersion) +
        "</dd>\n<dt>Time limit</dt><dd>" + std::to_string(run.timeoutSeconds) +
        " s a test</dd>\n<dt>Compile options</dt><dd><code>" + escapeHtml(options) +
        "</code></dd>\n<dt>Jobs</dt><dd>" + std::to_string(run.jobs) +
        "</dd>\n<dt>Archives</dt><dd id=\"run-archives\">" + std::to_string(run.archivesRead) +
        " read, " + std::to_string(run.archivesGraded) + " graded</dd>\n";
    if (run.feedbackSeconds) {
        facts += "<dt>Feedback</dt><dd>up to " + std::to_string(*run.feedbackSeconds) +
                 " s a submission for its smallest failing lists</dd>\n";
    }
    facts += "<dt>Grading took</dt><dd>" + spokenDuration(run.gradingTime) + "</dd>\n";
    return "<section>\n<h2>The run</h2>\n<dl class=\"run\" id=\"run\">\n" + facts +
           "</dl>\n</section>\n";
}

// The archives that no later hand-in of the same student replaces: one a student.
std::vector<Grade> standing(const std::vector<Grade>& grades) {
    std::vector<Grade> current;
    std::copy_if(grades.begin(), grades.end(), std::back_inserter(current),
                 [](const Grade& grade) { return grade.supersededBy.empty(); });
    return current;
}

std::string summary(std::size_t students, std::size_t archives) {
    std::string text = std::to_string(students) + (students == 1 ? " student" : " students");
    if (archives == students) return text + ".";
    std::size_t superseded = archives - students;
    return text + " (" + std::to_string(archives) + " archives, " + std::to_string(superseded) +
           " of them superseded by a later hand-in); the counts below are of the " +
           std::to_string(students) + ".";
}

// Two archives with one signature: one student who handed in under two
// names, or a signature that is not its author's.
std::string sharedSignaturesSection(const std::vector<Grade>& grades) {
    std::vector<SharedSignature> shared = sharedSignatures(grades);
    if (shared.empty()) return "";
    std::string items;
    for (const auto& entry : shared) {
        std::string archives;
        for (const auto& archive : entry.archives) {
            archives += (archives.empty() ? "" : ", ") + escapeHtml(archive);
        }
        items += "<li><q>" + escapeHtml(entry.signature) + "</q>: " + archives + "</li>\n";
    }
    return "<section>\n<h2>Signatures on more than one archive</h2>\n<ul "
           "id=\"shared-signatures\">\n" +
           items + "</ul>\n</section>\n";
}

}  // namespace

std::string classReport(const std::vector<Grade>& grades, const RunFacts& run,
                        const std::string& feedbackFolder) {
    std::vector<Grade> current = standing(grades);
    std::string body = "<h1>Class report</h1>\n<p id=\"summary\">" +
                       escapeHtml(summary(current.size(), grades.size())) + "</p>\n";
    body += "<div class=\"summary\">\n" + runSection(run) + buildsSection(current) +
            passRatesSection(current) + histogramSection(current) + "</div>\n";
    body += sharedSignaturesSection(grades);
    body += failuresSection(current, feedbackFolder);
    body += "<section>\n<h2>Submissions</h2>\n" +
            gradesTable(grades, feedbackFolder, TableUse::ClassReport) + "</section>\n";
    return htmlPage("Class report", body, tableScript());
}
