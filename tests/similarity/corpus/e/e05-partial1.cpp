/*
 * Computes the archive figures with recursive helpers for the author query, a value-to-count map
 * for the middle price, and a numbered adjacency matrix for link reach. The two reach queries
 * first copy titles and links into parallel vectors, where index i in both belongs to the same
 * album, and hand them to countFrom. Each query returns -1 when the list is empty.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

typedef std::list<Album>::const_iterator Cursor;

// how many albums between a and b are by `name` (recursive)
static int tally(Cursor a, Cursor b, const std::string& name) {
    // The comparison yields 0 or 1, which is added to the count for the rest of the range.
    return a == b ? 0 : (a->getAutore() == name) + tally(std::next(a), b, name);
}

static int priceSum(Cursor a, Cursor b, const std::string& name) {
    return a == b ? 0 : (a->getAutore() == name ? a->getPrezzo() : 0) + priceSum(std::next(a), b, name);
}

// name and most carry the best result so far through the recursion. The caller starts most at -1
// so the first album always sets name; later ones need a strictly higher count.
static void leaderFrom(Cursor cur, Cursor first, Cursor last, std::string& name, int& most) {
    if (cur != last) {
        int here = tally(first, last, cur->getAutore());
        if (most < here) {
            name = cur->getAutore();
            most = here;
        }
        leaderFrom(std::next(cur), first, last, name, most);
    }
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string name;
    int most = -1;
    leaderFrom(content.begin(), content.begin(), content.end(), name, most);
    return priceSum(content.begin(), content.end(), name);
}

// counting sort over the prices seen, kept in a map
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::map<int, int> bucket;
    for (Cursor c = content.begin(); c != content.end(); ++c) bucket[c->getPrezzo()]++;
    std::vector<int> flat;
    // Map keys come out ascending, so each price is written out as often as it was seen. Prices 5,
    // 3, 5 flatten to 3, 5, 5 and the result is index 1, which is 5.
    for (std::map<int, int>::iterator b = bucket.begin(); b != bucket.end(); ++b)
        flat.insert(flat.end(), b->second, b->first);
    return flat[flat.size() / 2];
}

// titles get numbers; adjacency matrix in a plain array; a queue of ints
static int countFrom(const std::vector<std::string>& from, const std::vector<std::string>& to,
                     const std::string& start) {
    std::vector<std::string> names;
    // Returns the existing number of a string or appends it, so equal strings share one number and
    // numbers run from 0 without gaps.
    auto num = [&names](const std::string& s) {
        for (size_t i = 0; i < names.size(); i++)
            if (names[i] == s) return (int)i;
        names.push_back(s);
        return (int)names.size() - 1;
    };
    std::vector<int> ef, et;
    for (size_t i = 0; i < from.size(); i++) {
        ef.push_back(num(from[i]));
        et.push_back(num(to[i]));
    }
    // num(start) may add a name, so n has to be taken after it to size the matrix for all numbers.
    int s = num(start), n = names.size();
    char* adj = new char[n * n];
    memset(adj, 0, n * n);
    // Row is the source and column the target; repeated links just set the same cell again.
    for (size_t i = 0; i < ef.size(); i++) adj[ef[i] * n + et[i]] = 1;
    std::vector<int> queue(1, s);
    std::vector<char> seen(n, 0);
    int got = 0;
    // Entries are read by index and never removed, since push_back may move the storage while the
    // loop runs.
    for (size_t head = 0; head < queue.size(); head++)
        for (int j = 0; j < n; j++)
            if (adj[queue[head] * n + j] && !seen[j]) {
                seen[j] = 1;
                got++;
                queue.push_back(j);
            }
    delete[] adj;
    return got;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> from, to;
    for (Cursor c = content.begin(); c != content.end(); ++c) {
        from.push_back(c->getTitolo());
        to.push_back(c->getCollegamentoA());
    }
    // Zero is a low enough start, because each album's title reaches at least its own link.
    int best = 0;
    for (size_t i = 0; i < from.size(); i++) {
        int r = countFrom(from, to, from[i]);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> from, to;
    for (Cursor c = content.begin(); c != content.end(); ++c) {
        from.push_back(c->getTitolo());
        to.push_back(c->getCollegamentoA());
    }
    return countFrom(from, to, from[0]);
}
