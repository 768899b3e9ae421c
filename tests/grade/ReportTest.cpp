// The CSV and JSON forms of the grades, with untrusted text in them.
#include "Report.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Builds grades in memory, hands them to toCsv and toJson, and compares the text that comes back.
// Most tests put one awkward signature at a time into an otherwise fixed row, so a mismatch points
// at how that one field was written. The CSV is compared byte for byte, header and CRLF line ends
// included. The JSON is compared as raw text where layout and escapes matter, and parsed where
// only the values do. A new or moved column therefore has to be changed here, in the shared row
// ending and in the rows spelled out below.
const std::string header =
    "archive,sha256,signature,build,test1,test2,test3,test4,passed,notes,handed_in,late,student,"
    "matched,mark\r\n";
// What a row without a time, a student or a mark ends with.
const std::string noStudent = ",,,,,";
// The digest of an empty file.
const std::string digest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// A built submission with one test of each verdict, so that a single row covers all four wordings.
// The time, student and mark stay unset, which is why its CSV row ends in the empty columns of
// noStudent.
Grade gradeSigned(const std::string& signature) {
    Grade grade;
    grade.archive = "a.tar.gz";
    grade.sha256 = digest;
    grade.signature = signature;
    grade.build = "built";
    // The second value matters for the crash: it is the signal number, and 11 comes out as "crash
    // (SIGSEGV)".
    grade.tests = {TestResult{Verdict::Pass, 0}, TestResult{Verdict::Fail, 0},
                   TestResult{Verdict::Timeout, 0}, TestResult{Verdict::Crash, 11}};
    // Set by hand to agree with the single Pass above; changing the verdicts means changing this
    // too.
    grade.passed = 1;
    return grade;
}

TEST(ReportTest, CsvQuotesWhatWouldBreakAField) {
    struct Case {
        std::string description;
        std::string signature;
        std::string field;
    };
    // A comma, a quote, a line feed or a carriage return, even alone, puts the field in quotes. An
    // empty signature stays empty, without a pair of quotes.
    const std::vector<Case> cases = {
        {"plain text stays bare", "Mario Rossi 123", "Mario Rossi 123"},
        {"a comma", "Rossi, Mario", "\"Rossi, Mario\""},
        {"quotes are doubled", "Mario \"the\" Rossi", "\"Mario \"\"the\"\" Rossi\""},
        {"a line break", "one\ntwo", "\"one\ntwo\""},
        {"a carriage return", "one\rtwo", "\"one\rtwo\""},
        {"empty", "", ""},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(toCsv({gradeSigned(current.signature)}),
                  header + "a.tar.gz," + digest + "," + current.field +
                      ",built,pass,fail,timeout,crash (SIGSEGV),1," + noStudent + "\r\n");
    }
}

TEST(ReportTest, CsvDefusesWhatASpreadsheetWouldRunAndJsonKeepsIt) {
    struct Case {
        std::string description;
        std::string signature;
        std::string field;
    };
    // The apostrophe goes in front when the first character after any blanks or invisible
    // characters could start a formula, and it comes before the quoting: "\r=1" gets its
    // apostrophe first and is then wrapped. Spaces count as whole UTF-8 sequences, since
    // "\xc3\xa0" is a letter although it shares a byte with the no-break space "\xc2\xa0". A NUL
    // turns into U+FFFD, which is an ordinary character, so the "=" after it no longer leads.
    // Strings holding a NUL need their length given, or the literal would end there.
    const std::vector<Case> cases = {
        {"a formula", "=1+2", "'=1+2"},
        {"a plus sign", "+39 333 1234567", "'+39 333 1234567"},
        {"a minus sign", "-2+3", "'-2+3"},
        {"an at sign", "@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"a tab", "\t=1", "'\t=1"},
        {"a carriage return, quoted after the defence", "\r=1", "\"'\r=1\""},
        {"a formula with quotes and commas", "=HYPERLINK(\"http://x.example\",\"y\")",
         "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"y\"\")\""},
        {"an equals sign further in", "a=b", "a=b"},
        {"blanks before the equals sign", "  =1", "'  =1"},
        {"a line break before the at sign, quoted after the defence", "\n@x", "\"'\n@x\""},
        {"a blank before a letter", " a=1", " a=1"},
        {"blanks alone", "  ", "  "},
        {"a no-break space before the equals sign", "\xc2\xa0=1", "'\xc2\xa0=1"},
        {"an ideographic space before the plus sign", "\xe3\x80\x80+1", "'\xe3\x80\x80+1"},
        {"a byte-order mark before the equals sign", "\xef\xbb\xbf=1", "'\xef\xbb\xbf=1"},
        {"a zero-width space before the at sign", "\xe2\x80\x8b@x", "'\xe2\x80\x8b@x"},
        {"a word joiner and an em space, mixed with blanks", " \xe2\x81\xa0 \xe2\x80\x83-1",
         "' \xe2\x81\xa0 \xe2\x80\x83-1"},
        {"a no-break space before a letter",
         "\xc2\xa0"
         "a=1",
         "\xc2\xa0"
         "a=1"},
        {"a letter that only starts like a space", "\xc3\xa0=1", "\xc3\xa0=1"},
        {"a NUL byte", std::string("Mario\0Rossi", 11), "Mario\xef\xbf\xbdRossi"},
        {"a NUL byte before the equals sign", std::string("\0=1", 3), "\xef\xbf\xbd=1"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        Grade grade = gradeSigned(current.signature);
        EXPECT_EQ(toCsv({grade}), header + "a.tar.gz," + digest + "," + current.field +
                                      ",built,pass,fail,timeout,crash (SIGSEGV),1," + noStudent +
                                      "\r\n");
        // Parsing undoes the JSON escapes, so this holds only if the signature went in unaltered,
        // without apostrophe and with its NUL.
        EXPECT_EQ(nlohmann::json::parse(toJson({grade}))[0]["signature"], current.signature);
    }
}

TEST(ReportTest, CsvDefusesEveryColumn) {
    // With no test results given, the row still fills its four test columns with "not built" and
    // counts 0 passed.
    Grade grade;
    grade.archive = "-x.tar.gz";
    grade.build = "no source";
    // The notes are joined first and defused as one field, so a single apostrophe stands before
    // "@note".
    grade.notes = {"@note", "second"};
    EXPECT_EQ(toCsv({grade}), header +
                                  "'-x.tar.gz,,,no source,not built,not built,not built,not "
                                  "built,0,'@note; second" +
                                  noStudent + "\r\n");
}

TEST(ReportTest, CsvJoinsTheNotesOfARow) {
    Grade grade;
    grade.archive = "b.tar.gz";
    grade.build = "compile error";
    // The comma and quotes of the second note put the whole joined field in one pair of quotes,
    // not each note in its own.
    grade.notes = {"refused /x: absolute path", "compile error: a.cpp:1:2: error: \"x\", y"};
    EXPECT_EQ(toCsv({grade}),
              header +
                  "b.tar.gz,,,compile error,not built,not built,not built,not built,0,"
                  "\"refused /x: absolute path; compile error: a.cpp:1:2: error: "
                  "\"\"x\"\", y\"" +
                  noStudent + "\r\n");
}

TEST(ReportTest, JsonEscapesAndRepairsText) {
    struct Case {
        std::string description;
        std::string signature;
        std::string value;
    };
    const std::string replacement = "\xef\xbf\xbd";
    // Invalid UTF-8 becomes U+FFFD, but not always one for each byte: the cut sequence "\xe2\x82"
    // gives one for its two bytes, while the overlong form gives two and the surrogate three.
    const std::vector<Case> cases = {
        {"quotes and backslashes", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"control characters", "a\nb\tc\x01", "\"a\\nb\\tc\\u0001\""},
        {"valid UTF-8 is kept", "M\xc3\xbcller \xe2\x82\xac", "\"M\xc3\xbcller \xe2\x82\xac\""},
        {"a stray byte",
         "a\xff"
         "b",
         "\"a" + replacement + "b\""},
        {"a sequence cut at the end", "a\xe2\x82", "\"a" + replacement + "\""},
        {"an overlong form", "\xc0\xaf", "\"" + replacement + replacement + "\""},
        {"a surrogate", "\xed\xa0\x80", "\"" + replacement + replacement + replacement + "\""},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        Grade grade;
        grade.archive = "c.tar.gz";
        grade.sha256 = digest;
        grade.signature = current.signature;
        grade.build = "no source";
        grade.notes = {"empty archive"};
        // Compared unparsed, because parsing would hide the order of the keys, the indentation and
        // the final line break. Without a time or a student, the keys lateSeconds, lateAccepted
        // and student are absent, while handedIn, late and mark are empty strings.
        EXPECT_EQ(toJson({grade}), "[\n  {\n    \"archive\": \"c.tar.gz\",\n    \"sha256\": \"" +
                                       digest + "\",\n    \"signature\": " + current.value +
                                       ",\n    \"build\": \"no source\",\n    \"tests\": [\n"
                                       "      \"not built\",\n      \"not built\",\n"
                                       "      \"not built\",\n      \"not built\"\n    ],\n"
                                       "    \"passed\": 0,\n    \"notes\": [\n"
                                       "      \"empty archive\"\n    ],\n"
                                       "    \"compilerMessages\": \"\",\n"
                                       "    \"handedIn\": \"\",\n    \"late\": \"\",\n"
                                       "    \"mark\": \"\"\n  }\n]\n");
    }
    EXPECT_EQ(toJson({}), "[]\n");
}

// 2025-06-12T10:15:00Z.
constexpr std::time_t quarterPastTen = 1749723300;

TEST(ReportTest, TheTimeTheStudentAndTheMarkFollowTheOldColumns) {
    // The time is written with the local zone's offset, so the zone is fixed before anything is
    // formatted; otherwise "+00:00" would depend on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    Grade grade = gradeSigned("Zoe Ferrari");
    grade.handedIn = std::chrono::system_clock::from_time_t(quarterPastTen);
    grade.late = std::chrono::minutes(15);
    grade.lateRefused = true;
    grade.studentId = "=100009";
    grade.studentName = "Ferrari Zoë";
    grade.matched = "names";
    grade.mark = "24";

    // The CSV carries the student's id, defused like other text, but not the name, and nothing in
    // it shows that the lateness was refused.
    EXPECT_EQ(toCsv({grade}), header + "a.tar.gz," + digest +
                                  ",Zoe Ferrari,built,pass,fail,timeout,crash (SIGSEGV),1,,"
                                  "2025-06-12T10:15:00+00:00,15 min 00 s,'=100009,names,24\r\n");
    nlohmann::json json = nlohmann::json::parse(toJson({grade}))[0];
    EXPECT_EQ(json["handedIn"], "2025-06-12T10:15:00+00:00");
    EXPECT_EQ(json["late"], "15 min 00 s");
    // The 15 minutes appear twice in the JSON, as words and as 15 * 60 = 900 seconds.
    EXPECT_EQ(json["lateSeconds"], 900);
    // The inverse of lateRefused, set to true above.
    EXPECT_EQ(json["lateAccepted"], false);
    EXPECT_EQ(
        json["student"],
        nlohmann::json::parse(R"({"id": "=100009", "name": "Ferrari Zoë", "matched": "names"})"));
    EXPECT_EQ(json["mark"], "24");
}

}  // namespace
