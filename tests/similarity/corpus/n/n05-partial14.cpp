/*
 * Evaluates the album list four ways, using a different technique for each and returning -1 when
 * it is empty. Authors are numbered to accumulate counts and sums, and prices go into an ordered
 * multiset whose middle element is read. Links are explored by a recursive walk from each title in
 * metodo3, but through a transitive closure table in metodo4. Both link queries count distinct
 * names one or more links away, so a start title counts itself only when a link path returns to
 * it.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

static int indexOfName(std::vector<std::string>& names, const std::string& s) {
    int pos = 0;
    for (std::vector<std::string>::iterator it = names.begin(); it != names.end(); ++it, ++pos)
        if (*it == s)
            return pos;
    names.push_back(s);
    // After a full pass pos equals the old size, which is the index of the name just added.
    return pos;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<std::string> people;
    std::vector<int> albumsOf, moneyOf, personOfAlbum;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        const int who = indexOfName(people, it->getAutore());
        // A new author's number equals the vector length, so one zero in each vector makes
        // moneyOf[who] and albumsOf[who] valid.
        if (who == (int)albumsOf.size()) {
            moneyOf.push_back(0);
            albumsOf.push_back(0);
        }
        moneyOf[who] += it->getPrezzo();
        albumsOf[who]++;
        personOfAlbum.push_back(who);
    }
    int lead = personOfAlbum.front();
    for (std::vector<int>::iterator p = personOfAlbum.begin(); p != personOfAlbum.end(); ++p)
        if (albumsOf[lead] < albumsOf[*p])
            lead = *p;
    return moneyOf[lead];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::multiset<int> ordered;
    for (const Album& a : content)
        ordered.insert(a.getPrezzo());
    // The multiset keeps duplicates, so positions match the sorted list: 4, 4, 7, 9 gives index 2,
    // the 7. size/2 is below size for any non-empty set, so the iterator can be dereferenced.
    return *std::next(ordered.begin(), (long)(ordered.size() / 2));
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    std::unordered_map<std::string, std::vector<std::string>> out;
    for (const Album& a : content)
        out[a.getTitolo()].push_back(a.getCollegamentoA());

    int best = -1;
    // Albums sharing a title are merged under one key, so each distinct title is walked once; the
    // map's unspecified order does not affect a maximum.
    for (const auto& node : out) {
        std::unordered_set<std::string> visited;
        // A std::function gives the lambda a name it can capture by reference and so call itself.
        std::function<void(const std::string&)> go = [&](const std::string& t) {
            // find leaves the map unchanged; operator[] would insert missing targets while the
            // outer loop is iterating over it.
            auto edges = out.find(t);
            if (edges == out.end())
                return;
            for (const std::string& u : edges->second)
                if (visited.insert(u).second)
                    go(u);
        };
        go(node.first);
        if ((int)visited.size() > best)
            best = (int)visited.size();
    }
    return best;
}

// reachability table: reach[a][b] != 0 when b is one or more links away from a
int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    std::vector<std::string> names;
    std::vector<std::pair<int, int>> arcs;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        int from = indexOfName(names, it->getTitolo());
        // The title is numbered in the statement before, so a title gets its number ahead of its
        // own target.
        arcs.push_back(std::make_pair(from, indexOfName(names, it->getCollegamentoA())));
    }
    const int size = (int)names.size();
    std::vector<std::vector<char>> reach(size, std::vector<char>(size, 0));
    for (std::size_t e = 0; e < arcs.size(); ++e)
        reach[arcs[e].first][arcs[e].second] = 1;
    // Intermediate nodes are admitted one per outer round; moving `via` inward could miss longer
    // paths.
    for (int via = 0; via < size; ++via)
        for (int a = 0; a < size; ++a) {
            if (!reach[a][via])
                continue;
            for (int b = 0; b < size; ++b)
                if (reach[via][b])
                    reach[a][b] = 1;
        }

    const int start = indexOfName(names, content.front().getTitolo());
    int total = 0;
    for (std::vector<char>::iterator c = reach[start].begin(); c != reach[start].end(); ++c)
        total += *c;
    return total;
}
