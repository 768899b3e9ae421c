/*
 * Answers four questions about the archive's album list: the price total of the author with the
 * most albums, the middle price, and how many titles can be reached by following links, from the
 * best starting album or from the first one. Every query copies content into rows of strings and
 * works on that copy, so no state passes between queries and they can run in any order. An empty
 * list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace std;

// like a list of lists in python: every row is [title, author, price, link]
static vector<vector<string>> as_rows(const list<Album>& albums) {
    vector<vector<string>> rows;
    for (const Album& album : albums) {
        // A row holds strings, so the price travels as text; metodo1 and metodo2 turn it back with
        // stoi.
        rows.push_back({album.getTitolo(), album.getAutore(), to_string(album.getPrezzo()),
                        album.getCollegamentoA()});
    }
    return rows;
}

// breadth first, the queue is a plain vector with a read index (no pop needed)
static int reachable_count(const vector<vector<string>>& rows, const string& start) {
    vector<string> queue{start};
    size_t head = 0;
    // start is queued but not marked as seen, so it counts only if a link leads back to it. With
    // links A to B and B to A, a walk from A collects B, then A, and returns 2.
    set<string> seen;
    while (head < queue.size()) {
        // This has to be a copy: the push_back below can reallocate queue, which would leave a
        // reference dangling.
        string current = queue[head];
        head += 1;
        for (size_t i = 0; i < rows.size(); i++) {
            const vector<string>& row = rows[i];
            // Testing seen before queuing is what ends the walk on a cycle. A link that matches no
            // title still counts but leads no further.
            if (row[0] == current && seen.count(row[3]) == 0) {
                seen.insert(row[3]);
                queue.push_back(row[3]);
            }
        }
    }
    return int(seen.size());
}

int ArchivioMusicale::metodo1() {
    vector<vector<string>> rows = as_rows(content);
    if (rows.empty())
        return -1;

    // authors in order of first appearance, counts at the same index
    vector<string> authors;
    vector<int> counts;
    for (size_t i = 0; i < rows.size(); i++) {
        string author = rows[i][1];
        bool found = false;
        for (size_t j = 0; j < authors.size(); j++) {
            if (authors[j] == author) {
                counts[j] += 1;
                found = true;
                break;
            }
        }
        // Both vectors grow together, which keeps index j valid for an author and its count.
        if (!found) {
            authors.push_back(author);
            counts.push_back(1);
        }
    }

    // strict > so on a tie the author seen first stays
    size_t best = 0;
    for (size_t j = 1; j < authors.size(); j++) {
        if (counts[j] > counts[best])
            best = j;
    }

    int total = 0;
    for (const vector<string>& row : rows) {
        if (row[1] == authors[best])
            total += stoi(row[2]);
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    vector<vector<string>> rows = as_rows(content);
    if (rows.empty())
        return -1;
    vector<int> prices;
    for (const vector<string>& row : rows)
        prices.push_back(stoi(row[2]));
    sort(prices.begin(), prices.end());
    // For a non-empty list the index is in range; an even count takes the upper middle, so 2, 5,
    // 7, 9 gives index 2 and returns 7.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    vector<vector<string>> rows = as_rows(content);
    if (rows.empty())
        return -1;
    int best = -1;
    for (size_t i = 0; i < rows.size(); i++) {
        int count = reachable_count(rows, rows[i][0]);
        if (count > best)
            best = count;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    vector<vector<string>> rows = as_rows(content);
    if (rows.empty())
        return -1;
    // rows keeps list order, so row 0 belongs to the first album.
    return reachable_count(rows, rows[0][0]);
}
