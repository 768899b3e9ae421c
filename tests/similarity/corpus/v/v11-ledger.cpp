/*
 * Answers the album queries with ordered maps and explicit iterators. Authors are tallied in two
 * maps filled in the same pass, and prices in a sorted count map. For links, openJournal turns the
 * list into a multimap from title to target, and postWalk counts the distinct targets reached from
 * one title. Every public method returns -1 on an empty list, so the later code can assume at
 * least one entry.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Ledger of one walk: every title posted once, in the order it was reached.
typedef std::map<std::string, int> Ledger;

static int postWalk(const std::multimap<std::string, std::string>& journal, const std::string& opening) {
    Ledger posted;
    // The opening title is pending but not posted. With A->B and B->A, a walk from A posts B and
    // then A and returns 2.
    std::vector<std::string> unsettled(1, opening);
    int entryNo = 0;
    while (!unsettled.empty()) {
        std::string account = unsettled.back();
        unsettled.pop_back();
        std::pair<std::multimap<std::string, std::string>::const_iterator,
                  std::multimap<std::string, std::string>::const_iterator>
            range = journal.equal_range(account);
        for (std::multimap<std::string, std::string>::const_iterator line = range.first; line != range.second;
             ++line) {
            // Posting at the moment of discovery keeps a title from being queued twice and lets
            // cyclic links finish.
            if (posted.count(line->second) == 0) {
                posted[line->second] = ++entryNo;
                unsettled.push_back(line->second);
            }
        }
    }
    return entryNo;
}

// A multimap is needed because several albums may share a title, and each one's link has to be
// kept.
static std::multimap<std::string, std::string> openJournal(const std::list<Album>& books) {
    std::multimap<std::string, std::string> journal;
    for (std::list<Album>::const_iterator row = books.begin(); row != books.end(); ++row)
        journal.insert(std::make_pair(row->getTitolo(), row->getCollegamentoA()));
    return journal;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> (number of albums, position of the first album)
    std::map<std::string, std::pair<int, int> > accounts;
    std::map<std::string, int> balance;
    int row = 0;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it, ++row) {
        std::string author = it->getAutore();
        // The count starts at 0 because the next line adds this album too; the row stays that of
        // the author's first album.
        if (accounts.find(author) == accounts.end()) accounts[author] = std::make_pair(0, row);
        accounts[author].first += 1;
        balance[author] += it->getPrezzo();
    }
    std::string chosen;
    int chosenCount = -1;
    int chosenRow = 0;
    for (std::map<std::string, std::pair<int, int> >::const_iterator acc = accounts.begin(); acc != accounts.end();
         ++acc) {
        bool more = acc->second.first > chosenCount;
        // The map runs in alphabetical order, so list order has to be restored here: with counts
        // equal and first rows 4 and 1, the author at row 1 wins.
        bool sameButEarlier = acc->second.first == chosenCount && acc->second.second < chosenRow;
        if (more || sameButEarlier) {
            chosen = acc->first;
            chosenCount = acc->second.first;
            chosenRow = acc->second.second;
        }
    }
    return balance[chosen];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // price -> how many albums carry it, kept in ascending order
    std::map<int, int> tally;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) tally[it->getPrezzo()]++;
    // The cast applies to the size before the division; five albums give 2, and so do four.
    int wanted = (int)content.size() / 2;
    int runningTotal = 0;
    std::map<int, int>::const_iterator entry = tally.begin();
    // The tallies add up to the album count, which exceeds wanted, so the loop ends before entry
    // reaches the end.
    while (runningTotal + entry->second <= wanted) {
        runningTotal += entry->second;
        ++entry;
    }
    return entry->first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::multimap<std::string, std::string> journal = openJournal(content);
    int highest = -1;
    for (std::multimap<std::string, std::string>::const_iterator it = journal.begin(); it != journal.end();
         it = journal.upper_bound(it->first)) {
        int amount = postWalk(journal, it->first);
        if (amount > highest) highest = amount;
    }
    return highest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The temporary journal lives until the full expression ends, so the reference held by
    // postWalk stays valid.
    return postWalk(openJournal(content), content.begin()->getTitolo());
}
