// Reading CSV as platforms and spreadsheets export it, and writing records
// that a spreadsheet shows as text.
#include "Csv.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    std::string description;
    std::string text;
    char delimiter;
    std::vector<CsvRow> rows;
};

class CsvParse : public testing::TestWithParam<ParseCase> {};

// gtest runs this body once for each entry of parseCases; records are compared whole, so a missing
// or extra row fails as much as a wrong field.
TEST_P(CsvParse, ReadsTheRecords) {
    const ParseCase& testCase = GetParam();
    EXPECT_EQ(parseCsv(testCase.text, testCase.delimiter), testCase.rows);
}

const std::vector<ParseCase> parseCases = {
    {"plain fields and LF", "a,b\nc,d\n", ',', {{"a", "b"}, {"c", "d"}}},
    {"CRLF and no line end at the close", "a,b\r\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
    {"a byte-order mark before the header",
     "\xEF\xBB\xBFid;name\r\n1;x\r\n",
     ';',
     {{"id", "name"}, {"1", "x"}}},
    {"quotes around a delimiter, a quote and a line break",
     "\"a,b\",\"say \"\"hi\"\"\",\"l1\nl2\"\n",
     ',',
     {{"a,b", "say \"hi\"", "l1\nl2"}}},
    {"empty fields kept", "a,,\n,b,\n", ',', {{"a", "", ""}, {"", "b", ""}}},
    {"blank lines left out", "a\n\n\r\nb\n", ',', {{"a"}, {"b"}}},
    {"a comma is text under semicolons", "Rossi, Mario;1\n", ';', {{"Rossi, Mario", "1"}}},
    {"a quote inside an unquoted field is text", "O\"Neil,1\n", ',', {{"O\"Neil", "1"}}},
    {"an empty quoted field", "\"\",x\n", ',', {{"", "x"}}},
};

// gtest takes only letters, digits and underscores in a case's name and needs each to be unique.
// "plain fields and LF" becomes plainfieldsandLF, so two descriptions that differ only in blanks
// or punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, CsvParse, testing::ValuesIn(parseCases),
                         [](const testing::TestParamInfo<ParseCase>& tested) {
                             std::string name;
                             for (char c : tested.param.description) {
                                 // Without the cast, a char with a negative value would be
                                 // undefined behaviour in isalnum.
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

TEST(Csv, TextThatIsNotCsvNamesItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\n\"never closed\n", "line 3: a quote is never closed"},
        {"a\nb\n\"x\"y,z\n", "line 3: text after a closing quote"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            parseCsv(text, ',');
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "parsed";
        } catch (const CsvError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(Csv, DelimiterIsTheOneTheHeaderUsesMostOutsideQuotes) {
    // The header's two commas win over the four semicolons of the second line, which must not be
    // counted.
    EXPECT_EQ(csvDelimiter("First name,Last name,ID number\n1;2;3;4;5\n"), ',');
    EXPECT_EQ(csvDelimiter("\xEF\xBB\xBFNome;Cognome;Matricola\r\n"), ';');
    // Two commas inside the quotes and two semicolons outside: counting quoted text would make
    // this a tie.
    EXPECT_EQ(csvDelimiter("\"a,b,c\";d;e\n"), ';');
    EXPECT_EQ(csvDelimiter(""), ',');
}

TEST(Csv, RecordsAreQuotedAndDefused) {
    EXPECT_EQ(csvRecord({"plain", "a,b", "say \"hi\"", "l1\nl2", ""}),
              "plain,\"a,b\",\"say \"\"hi\"\"\",\"l1\nl2\",\r\n");
    // An apostrophe goes before a field that starts with =, +, - or @, even after a blank as in "
    // +1". The first field also holds quotes, so it is quoted as well, with the apostrophe inside.
    // A semicolon alone calls for no quotes.
    EXPECT_EQ(csvRecord({"=HYPERLINK(\"x\")", " +1", "-2", "@SUM(A1)", "a; b"}),
              "\"'=HYPERLINK(\"\"x\"\")\",' +1,'-2,'@SUM(A1),a; b\r\n");
}

TEST(Csv, WhatIsWrittenReadsBackAsItWas) {
    // None of these fields starts like a formula, so csvRecord adds no apostrophe that would come
    // back as part of the text.
    const CsvRow fields{"a,b", "say \"hi\"", "l1\r\nl2", "", "x"};
    EXPECT_EQ(parseCsv(csvRecord(fields), ','), std::vector<CsvRow>{fields});
}

}  // namespace
