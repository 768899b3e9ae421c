/*
 * Reports on the album list in four ways: the summed price of the leading author's albums, the
 * middle price, and two counts of titles reachable through links. Queries first copy content into
 * string rows, and the link counts then run a breadth-first search that compares titles row by
 * row. Nothing is kept between queries, so their order is free, and an empty archive yields -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace std;

// like a list of lists in python: every row is [title, author, price, link]
static vector<vector<string>> as_rows(const list<Album>& albums) {
    auto rows = vector<vector<string>>();
    for (auto& album : albums) {
        // The field order here is relied on by position further down: 0 and 3 drive the search, 1
        // and 2 the author and price queries.
        rows.push_back({album.getTitolo(), album.getAutore(), to_string(album.getPrezzo()),
                        album.getCollegamentoA()});
    }
    return rows;
}

// breadth first, the queue is a plain vector with a read index (no pop needed)
static int reachable_count(const vector<vector<string>>& rows, const string& start) {
    auto queue = vector<string>{start};
    auto head = size_t(0);
    // seen holds link targets, not the start itself. For A to B, B to C the walk from A returns 2;
    // adding C to A makes it 3, because A is then a target too.
    auto seen = set<string>();
    while (head < queue.size()) {
        // Plain auto copies the string, so current stays valid when push_back below makes queue
        // reallocate.
        auto current = queue[head];
        head += 1;
        for (auto i = size_t(0); i < rows.size(); i++) {
            auto& row = rows[i];
            // Marking and queuing happen together, so a target is queued once at most and cycles
            // come to an end. A target without a row of its own is counted but opens nothing new.
            if (row[0] == current && seen.count(row[3]) == 0) {
                seen.insert(row[3]);
                queue.push_back(row[3]);
            }
        }
    }
    return int(seen.size());
}

int ArchivioMusicale::metodo1() {
    auto rows = as_rows(content);
    if (rows.empty())
        return -1;

    // authors in order of first appearance, counts at the same index
    auto authors = vector<string>();
    // counts[j] belongs to authors[j]; the two are only ever appended to as a pair.
    auto counts = vector<int>();
    for (auto i = size_t(0); i < rows.size(); i++) {
        auto author = rows[i][1];
        auto found = false;
        for (auto j = size_t(0); j < authors.size(); j++) {
            if (authors[j] == author) {
                counts[j] += 1;
                found = true;
                break;
            }
        }
        if (!found) {
            authors.push_back(author);
            counts.push_back(1);
        }
    }

    // strict > so on a tie the author seen first stays
    auto best = size_t(0);
    // Starting at 1 is fine with a single author: the loop is skipped and best stays 0.
    for (auto j = size_t(1); j < authors.size(); j++) {
        if (counts[j] > counts[best])
            best = j;
    }

    auto total = 0;
    for (auto& row : rows) {
        if (row[1] == authors[best])
            total += stoi(row[2]);
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    auto rows = as_rows(content);
    if (rows.empty())
        return -1;
    auto prices = vector<int>();
    for (auto& row : rows)
        prices.push_back(stoi(row[2]));
    sort(prices.begin(), prices.end());
    // Integer division picks the exact middle of an odd count and the upper middle of an even one:
    // four prices 1, 6, 6, 9 give index 2, so 6.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    auto rows = as_rows(content);
    if (rows.empty())
        return -1;
    // Any real count is at least 1, since a row's own link is always collected, so the first row
    // replaces this value.
    auto best = -1;
    for (auto i = size_t(0); i < rows.size(); i++) {
        auto count = reachable_count(rows, rows[i][0]);
        if (count > best)
            best = count;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    auto rows = as_rows(content);
    if (rows.empty())
        return -1;
    return reachable_count(rows, rows[0][0]);
}
