// This exam's binding of the generic harness: running a test by its number
// through the query-pair table, and the mapping from a generic test row to an
// album.
#include "QueryPairs.h"
#include "Tester.h"

#include <cmath>

const int Tester::NUM_TEST = 4;

template bool Tester::TEST_property<int>(int (ArchiveType::*)(), int (Solution::*)());
template bool Tester::check<int>(const int&, const int&);

namespace {

std::string lastLetter(const std::string& word) { return word.substr(word.length() - 1); }

}  // namespace

int Tester::executeTest(int test, int parameter) {
    param = parameter;
    if (test < 1 || test > NUM_TEST) {
        diagnostics() << "ERROR: no test " << test << "; tests are numbered 1 to " << NUM_TEST
                      << std::endl;
        return 0;
    }
    const QueryPair& pair = queryPairs[test - 1];
    return TEST_property(pair.student, pair.reference) ? 1 : 0;
}

Album Tester::createRecordType(const TestRecord& record) const {
    // The remainders truncate toward zero, so a negative number keeps its
    // sign until the absolute value: -32 gives kind 2, not 1.
    int prezzo = static_cast<int>(std::fabs(record.ints[0] % 100));
    int tipo = static_cast<int>(std::fabs(record.ints[0] % 3));
    std::string autore = lastLetter(record.strings[1]);
    return Album(lastLetter(record.strings[0]), autore, prezzo, static_cast<Tipo>(tipo), autore);
}
