/*
 * Answers the four queries on content with standard algorithms over presized vectors, giving -1
 * for an empty list. The author query chains singers, which extracts one name per album, into
 * favourite, which picks the most frequent name, and then sums that author's prices. Each link
 * query declares its own local Graph, fills two parallel vectors from the list and calls trace,
 * once for the first title or once per title with the maximum taken.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;
using Strings = vector<string>;
using Ints = vector<int>;

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    Ints fees(content.size());
    // transform writes through fees.begin() and does not grow the vector, so fees must already
    // have one slot per album.
    transform(content.begin(), content.end(), fees.begin(),
              [](const Album& a) { return a.getPrezzo(); });
    sort(fees.begin(), fees.end());
    return fees[fees.size() / 2];
}

static Strings singers(const list<Album>& albums) {
    Strings out(albums.size());
    transform(albums.begin(), albums.end(), out.begin(),
              [](const Album& a) { return a.getAutore(); });
    return out;
}

// Needs at least one name: on an empty vector max_element returns the end and the index would be
// out of range. For names X, Y, Y the tallies are 1, 2, 2 and the result is Y.
static string favourite(const Strings& who) {
    Ints tallies(who.size());
    transform(who.begin(), who.end(), tallies.begin(),
              [&](const string& s) { return (int)count(who.begin(), who.end(), s); });
    // max_element keeps the first of equal maxima
    return who[max_element(tallies.begin(), tallies.end()) - tallies.begin()];
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    string fav = favourite(singers(content));
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == fav)
            total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    struct Graph {
        // heads[i] and tails[i] are the title and link of the same album, so both must have equal
        // length and order.
        Strings heads, tails;

        int trace(const string& start) const {
            Strings seen, todo(1, start);
            while (!todo.empty()) {
                string here = todo.back();
                todo.pop_back();
                auto p = heads.begin();
                while ((p = find_if(p, heads.end(), [&](const string& h) { return h == here; })) !=
                       heads.end()) {
                    const string& there = tails[p - heads.begin()];
                    if (count(seen.begin(), seen.end(), there) == 0) {
                        seen.push_back(there);
                        todo.push_back(there);
                    }
                    // Steps past the match so the next find_if looks for further albums with the
                    // same title; without it the same match would be found forever.
                    ++p;
                }
            }
            return (int)seen.size();
        }
    };

    Graph g;
    g.heads.resize(content.size());
    g.tails.resize(content.size());
    // Both passes walk content in the same order, which keeps the two vectors aligned whichever is
    // filled first.
    transform(content.begin(), content.end(), g.tails.begin(),
              [](const Album& a) { return a.getCollegamentoA(); });
    transform(content.begin(), content.end(), g.heads.begin(),
              [](const Album& a) { return a.getTitolo(); });
    return g.trace(g.heads.front());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    struct Graph {
        Strings heads, tails;

        int trace(const string& start) const {
            Strings seen, todo(1, start);
            while (!todo.empty()) {
                string here = todo.back();
                todo.pop_back();
                auto p = heads.begin();
                while ((p = find_if(p, heads.end(), [&](const string& h) { return h == here; })) !=
                       heads.end()) {
                    const string& there = tails[p - heads.begin()];
                    if (count(seen.begin(), seen.end(), there) == 0) {
                        seen.push_back(there);
                        todo.push_back(there);
                    }
                    ++p;
                }
            }
            return (int)seen.size();
        }
    };

    Graph g;
    g.heads.resize(content.size());
    g.tails.resize(content.size());
    transform(content.begin(), content.end(), g.heads.begin(),
              [](const Album& a) { return a.getTitolo(); });
    transform(content.begin(), content.end(), g.tails.begin(),
              [](const Album& a) { return a.getCollegamentoA(); });
    // One trace per album, so albums sharing a title repeat the same walk and yield equal sizes
    // without affecting the maximum.
    Ints sizes(g.heads.size());
    transform(g.heads.begin(), g.heads.end(), sizes.begin(),
              [&](const string& h) { return g.trace(h); });
    // Dereferencing is valid because the early return guarantees at least one size.
    return *max_element(sizes.begin(), sizes.end());
}
