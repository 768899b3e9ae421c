/*
 * Words the explain tool's findings for a person on a stream that the caller passes in. The
 * functions keep no state between calls, so the text comes out in the order in which the caller
 * makes them. The report of the smallest list and that of a list that behaves otherwise when alone
 * both close with printResults, which puts one outcome into a sentence about the two queries. Each
 * public function flushes before it returns, so its text is out before the caller starts a slow
 * job such as the reducing.
 */
#include "Explanation.h"

#include "CppLiteral.h"

#include <string>

namespace {

void printAlbums(std::ostream& out, const std::vector<Album>& albums) {
    // Numbers start at 1; `+` binds tighter than `<<`, so the sum needs no parentheses. An empty
    // list prints nothing, not even a line break.
    for (std::size_t i = 0; i < albums.size(); ++i) {
        out << "  " << i + 1 << ". " << albums[i] << '\n';
    }
}

// The noun follows the count: 1 gives "1 album", while 0 and 2 give "0 albums" and "2 albums".
std::string albumCount(std::size_t albums) {
    return std::to_string(albums) + (albums == 1 ? " album" : " albums");
}

// What the two queries did on a list, for example "your metodo1 returns 21;
// the reference returns 32.", followed by the examinee's list if it changed.
void printResults(std::ostream& out, const QueryPair& pair, const Outcome& outcome) {
    std::string yours = std::string("your ") + pair.name;
    std::string reference = "; the reference returns " + std::to_string(outcome.referenceResult);
    switch (outcome.kind) {
        // None shares this sentence because it reads true whether the two numbers agree or not.
        case FailureKind::None:
        case FailureKind::DifferentResults:
            out << yours << " returns " << outcome.studentResult << reference << ".\n";
            return;
        // The results agree here, so one number serves for both queries and the `reference` phrase
        // is left out; the altered list is what shows the failure.
        case FailureKind::ChangedList:
            out << "both queries return " << outcome.referenceResult << ", but " << yours
                << " leaves its list as:\n";
            printAlbums(out, outcome.studentList);
            return;
        case FailureKind::Threw:
            out << yours << " throws an exception (" << outcome.detail << ")" << reference << ".\n";
            return;
        // `detail` is a whole predicate here, such as "was stopped by AddressSanitizer (...)", so
        // it follows the query's name with no verb between.
        case FailureKind::CrashedOrHung:
            out << yours << " " << outcome.detail << reference << ".\n";
            return;
    }
}

}  // namespace

void printPass(std::ostream& out, const QueryPair& pair, std::size_t compares) {
    out << "Test " << pair.test << " (" << pair.name << ") passes: all " << compares
        << " compares agree." << std::endl;
}

// `where` completes the phrase "First failing compare: ", so it must read like describeStep's
// texts, for example "after adding album 3 of 190", without a full stop.
void printFailure(std::ostream& out, const QueryPair& pair, const std::string& where,
                  FailureKind kind) {
    out << "Test " << pair.test << " (" << pair.name << ") fails.\n"
        << "First failing compare: " << where << ".\n"
        << "Kind: " << describeKind(kind) << "." << std::endl;
}

void printReducing(std::ostream& out, std::size_t albums) {
    out << "Reducing the " << albumCount(albums) << " of that step..." << std::endl;
}

void printSmallest(std::ostream& out, const QueryPair& pair, const std::vector<Album>& smallest,
                   std::size_t from, const Outcome& outcome) {
    // Both branches end in an unfinished phrase, "On the empty archive " or "On this list ", which
    // printResults completes; text put between them would break the sentence. An empty list has no
    // albums to count or number, so it gets its own wording.
    if (smallest.empty()) {
        out << "Smallest failing list: the empty archive.\nOn the empty archive ";
    } else {
        // When the size equals `from`, nothing could be dropped. With 3 albums left of 12 the
        // heading says "3 albums, reduced from 12"; with all 12 left it says "12 albums, the whole
        // list of that step".
        out << "Smallest failing list (" << albumCount(smallest.size())
            << (smallest.size() == from ? ", the whole list of that step"
                                        : ", reduced from " + std::to_string(from))
            << "):\n";
        printAlbums(out, smallest);
        out << "On this list ";
    }
    printResults(out, pair, outcome);
    out.flush();
}

// Only the kind of `alone` is printed, to set it against what happened before; the closing
// sentence comes from `seen`, the outcome during the test.
void printNotAlone(std::ostream& out, const QueryPair& pair, const std::vector<Album>& albums,
                   const Outcome& seen, const Outcome& alone, bool sanitized) {
    out << "Loaded alone in a fresh process, the list of that step (" << albumCount(albums.size())
        << ") gives " << (alone.kind == FailureKind::None ? "no failure" : describeKind(alone.kind))
        << ": on the same list your query did otherwise during the test, so something besides "
           "the list decides what it does.\n";
    // The advice depends on the build: a program that already stops at foreign memory leaves the
    // variables as suspects, while a plain one keeps all three causes open and names the command
    // that tells the last apart.
    if (sanitized) {
        out << "Memory that is not the query's would have stopped it here and named its line; "
               "otherwise look for a variable that keeps its value from one call to the next "
               "(static or global), or one read before it is set.\n";
    } else {
        out << "It may be a variable that keeps its value from one call to the next (static or "
               "global), one read before it is set, or memory that is not the query's; "
               "`out/sanitize/explain "
            << pair.test
            << "`, which `make sanitize` builds, stops at the last and names its line.\n";
    }
    out << "The list of that step:\n";
    printAlbums(out, albums);
    out << "During the test ";
    printResults(out, pair, seen);
    out.flush();
}

// Writes one aggiungi call per album in list order, so the pasted program builds the same
// sequence. Texts go through cppStringLiteral to become C++ literals, and the Tipo is written as
// its number in a cast, so no enumerator's name is needed.
void printSnippet(std::ostream& out, const QueryPair& pair, const std::vector<Album>& albums,
                  const Outcome& outcome) {
    out << "\nPaste into a scratch main (with #include <iostream> and #include "
           "\"ArchivioMusicale.h\"):\n"
        << "    ArchivioMusicale archive;\n";
    for (const auto& album : albums) {
        out << "    archive.aggiungi(Album(" << cppStringLiteral(album.getTitolo()) << ", "
            << cppStringLiteral(album.getAutore()) << ", " << album.getPrezzo()
            << ", static_cast<Tipo>(" << static_cast<int>(album.getTipo()) << "), "
            << cppStringLiteral(album.getCollegamentoA()) << "));\n";
    }
    out << "    std::cout << archive." << pair.name << "() << std::endl;  // the reference returns "
        << outcome.referenceResult << "\n";
    // For this kind the returned number matches the reference's and would show nothing wrong, so
    // the snippet also prints the list as the query left it.
    if (outcome.kind == FailureKind::ChangedList) {
        out << "    for (const Album& album : archive.getContent()) std::cout << album << "
               "std::endl;\n";
    }
    out.flush();
}

void printScratchBuild(std::ostream& out, const std::string& command) {
    out << "Saved as scratch.cpp in the kit's folder, it builds against your source and runs "
           "with:\n"
        << "    " << command << std::endl;
}
