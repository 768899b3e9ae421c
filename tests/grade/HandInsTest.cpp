// The archives of a folder compared with each other: hand-in names, the
// later hand-in that supersedes an earlier one, and shared signatures.
#include "HandIns.h"
#include "SharedSignatures.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(HandIns, BaseNameDropsTheDigitsOfAHandInNameOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mine.0123456789abcdef.tar.gz", "mine"},
        {"mine.tar.gz", "mine"},
        {"a.b.0123456789abcdef.tar.gz", "a.b"},
        {"mine.0123456789abcdef.0123456789abcdef.tar.gz", "mine.0123456789abcdef"},
        {"upper.0123456789ABCDEF.tar.gz", "upper.0123456789ABCDEF"},
        {"short.0123456789abcde.tar.gz", "short.0123456789abcde"},
        {".0123456789abcdef.tar.gz", ".0123456789abcdef"},
    };
    for (const auto& [archive, base] : cases) EXPECT_EQ(handInBaseName(archive), base) << archive;
}

// Archives in a folder with file times a second apart, in the order given.
class HandInFolder {
  public:
    struct Archive {
        std::string name;
        std::string signature;
        // Seconds after the first hand-in.
        int time;
        std::string build;
        // The digits that start its SHA-256; those of its name when empty.
        std::string digits;
    };

    // Writes each archive as a real file, so that its modification time can be compared, and
    // builds the Grade that goes with it. compareHandIns changes the grades in place, and they
    // come back in the order given, so a test can match them by index.
    std::vector<Grade> compared(const std::vector<Archive>& archives) const {
        std::vector<Grade> grades;
        // Starts an hour back, so that the few seconds added for each archive never give a file a
        // time in the future.
        const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& archive : archives) {
            fs::path file = folder.path / archive.name;
            std::ofstream(file) << archive.name;
            fs::last_write_time(file, start + std::chrono::seconds(archive.time));
            Grade grade;
            grade.archive = archive.name;
            grade.signature = archive.signature;
            grade.build = archive.build;
            std::string digits = archive.digits.empty() ? digitsOf(archive.name) : archive.digits;
            // Pads to the 64 hexadecimal digits of a SHA-256. With the digits of its own name in
            // front, an archive counts as intact; a test that gives other digits makes one whose
            // name and content disagree.
            grade.sha256 = digits + std::string(64 - digits.size(), '0');
            grades.push_back(grade);
        }
        compareHandIns(grades, folder.path.string());
        return grades;
    }

  private:
    static std::string digitsOf(const std::string& name) {
        std::string base = handInBaseName(name);
        // The ending .tar.gz has 7 characters, so only a name with digits is more than 8 longer
        // than its base. For mine.tar.gz that is 11 > 12, false, and the result is empty; for a1
        // it is 28 > 12, and the 16 characters from position 5 are the digits.
        return name.size() > base.size() + 8 ? name.substr(base.size() + 1, 16) : "";
    }

    TemporaryFolder folder;
};

const std::string ok = builds::built;
const std::string a1 = "mine.aaaaaaaaaaaaaaa1.tar.gz";
const std::string a2 = "mine.aaaaaaaaaaaaaaa2.tar.gz";
const std::string a3 = "mine.aaaaaaaaaaaaaaa3.tar.gz";

TEST(HandIns, ALaterHandInOfTheSameNameAndSignatureSupersedesTheEarlierOnes) {
    HandInFolder folder;
    std::vector<Grade> grades = folder.compared({
        {"mine.tar.gz", "Alice Bianchi", 0, ok, ""},
        {a1, "Alice Bianchi", 1, ok, ""},
        {"mine.bbbbbbbbbbbbbbbb.tar.gz", "Bruno Bassi", 2, ok, ""},
        {a2, "Alice Bianchi", 3, ok, ""},
        {"other.cccccccccccccccc.tar.gz", "Alice Bianchi", 4, ok, ""},
    });
    // Both earlier hand-ins name a2, the latest of the three, and not the one that came right
    // after them. Bruno's archive shares only the name and the last one only the signature, so
    // neither replaces anything nor is replaced.
    const std::vector<std::string> superseded = {a2, a2, "", "", ""};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        SCOPED_TRACE(grades[i].archive);
        EXPECT_EQ(grades[i].supersededBy, superseded[i]);
        std::vector<std::string> notes;
        if (!superseded[i].empty()) notes.push_back("superseded by " + superseded[i]);
        EXPECT_EQ(grades[i].notes, notes);
    }
}

TEST(HandIns, WhatCannotStandForAStudentNeverSupersedes) {
    HandInFolder folder;
    const std::string cutShort = a3;
    std::vector<Grade> grades = folder.compared({
        {a1, "Alice Bianchi", 1, ok, ""},
        // A copy whose name is not its content's: cut short on the way.
        {cutShort, "Alice Bianchi", 2, ok, "0123456789abcdef"},
        // Signatures that were never read are nobody's.
        {"mine.dddddddddddddddd.tar.gz", "", 3, builds::unreadableArchive, ""},
        {"mine.eeeeeeeeeeeeeeee.tar.gz", "", 4, builds::notGraded, ""},
        {"mine.ffffffffffffffff.tar.gz", "", 5, ok, ""},
        // Two hand-ins at the same time: neither is the later one.
        {"tie.1111111111111111.tar.gz", "Dora Dini", 6, ok, ""},
        {"tie.2222222222222222.tar.gz", "Dora Dini", 6, ok, ""},
    });
    // The first archive stays in force although the cut-short one has the same name and signature
    // and a later time.
    for (const auto& grade : grades) {
        SCOPED_TRACE(grade.archive);
        EXPECT_EQ(grade.supersededBy, "");
    }
    EXPECT_EQ(grades[1].notes,
              std::vector<std::string>{"the digits in its name do not start its SHA-256: the "
                                       "copy may be incomplete or renamed"});
}

// The three archives share a base name and come one after another, so only the missing signature
// keeps them apart. The third is signed with a blank, which counts as no signature too.
TEST(HandIns, AnUnsignedHandInIsNobodysToSupersede) {
    HandInFolder folder;
    // Two students who both typed the signature command wrong, under one name.
    std::vector<Grade> grades =
        folder.compared({{a1, "", 1, ok, ""}, {a2, "", 2, ok, ""}, {a3, " ", 3, ok, ""}});
    for (const auto& grade : grades) {
        SCOPED_TRACE(grade.archive);
        EXPECT_EQ(grade.supersededBy, "");
    }
}

TEST(HandIns, SharedSignaturesAreThoseOfArchivesNoLaterHandInReplaces) {
    std::vector<Grade> grades(6);
    const std::vector<std::pair<std::string, std::string>> rows = {{"a.tar.gz", "Alice Bianchi"},
                                                                   {"b.tar.gz", "Bruno Bassi"},
                                                                   {"c.tar.gz", "Alice Bianchi"},
                                                                   {"d.tar.gz", " "},
                                                                   {"e.tar.gz", " "},
                                                                   {"f.tar.gz", "Bruno Bassi"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        grades[i].archive = rows[i].first;
        grades[i].signature = rows[i].second;
    }
    // Bruno signed two archives, but the later row is marked as superseded, which leaves one and
    // so nothing shared. The mark is set by hand because sharedSignatures is tested here without
    // compareHandIns.
    grades[5].supersededBy = "b.tar.gz";

    std::vector<SharedSignature> shared = sharedSignatures(grades);

    // The two archives signed with a blank also match each other, yet they must not be reported: a
    // blank is nobody's signature.
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].signature, "Alice Bianchi");
    EXPECT_EQ(shared[0].archives, (std::vector<std::string>{"a.tar.gz", "c.tar.gz"}));
}

}  // namespace
