/*
 * Numbers the strings it works on and computes on those ids, returning -1 when content is empty.
 * dictionary fixes the numbering, and idOf is a binary search in it, so the same dict must serve
 * all lookups of one calculation. closureOf builds the full reachability sets by repeated passes
 * over the edges; metodo3 and metodo4 then read sizes through albumTitle, which leads from an
 * album to its set.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// sorted, without repeats; a string's id is its position here
static std::vector<std::string> dictionary(std::vector<std::string> words)
{
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

static int idOf(const std::vector<std::string>& dict, const std::string& word)
{
    // The word must be in dict: for an absent one the result is just the place where it would be
    // inserted.
    return int(std::lower_bound(dict.begin(), dict.end(), word) - dict.begin());
}

struct Closure {
    std::vector<int> albumTitle;        // id of each album's title, list order
    std::vector<std::set<int>> reach;   // reach[t]: ids reachable from t
};

// Start with the direct links, then keep adding reach[v] into reach[u] along
// every edge u -> v until one full pass changes nothing.
static Closure closureOf(const std::list<Album>& albums)
{
    std::vector<std::string> words;
    for (const Album& a : albums) {
        words.push_back(a.getTitolo());
        words.push_back(a.getCollegamentoA());
    }
    const std::vector<std::string> dict = dictionary(words);

    Closure c;
    std::vector<std::pair<int, int>> edges;
    for (const Album& a : albums) {
        int u = idOf(dict, a.getTitolo());
        int v = idOf(dict, a.getCollegamentoA());
        c.albumTitle.push_back(u);
        edges.emplace_back(u, v);
    }
    // Sized by dict, not by albums, so a link that is no album's title also has a set, which stays
    // empty.
    c.reach.assign(dict.size(), std::set<int>());
    for (const auto& e : edges)
        c.reach[e.first].insert(e.second);

    bool changed = true;
    // Example: edges A -> B and B -> C start as A{B}, B{C}. The first pass makes A{B, C}, the
    // second changes nothing and ends the loop. Sets only grow and ids are finite, so it always
    // ends.
    while (changed) {
        changed = false;
        for (const auto& e : edges) {
            std::set<int>& into = c.reach[e.first];
            const std::set<int>& from = c.reach[e.second];
            const size_t before = into.size();
            into.insert(from.begin(), from.end());
            if (into.size() != before)
                changed = true;
        }
    }
    return c;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<std::string> names;
    for (const Album& a : content)
        names.push_back(a.getAutore());
    const std::vector<std::string> dict = dictionary(names);

    std::vector<int> count(dict.size(), 0), sum(dict.size(), 0), first(dict.size(), -1);
    int position = 0;
    for (const Album& a : content) {
        int id = idOf(dict, a.getAutore());
        // -1 marks an author not met yet, so only the first position is stored.
        if (first[id] < 0)
            first[id] = position;
        ++count[id];
        sum[id] += a.getPrezzo();
        ++position;
    }

    size_t winner = 0;
    for (size_t id = 1; id < dict.size(); ++id) {
        // Id order is alphabetical, not list order; comparing first gives a tie to the author who
        // appears earliest.
        if (count[id] > count[winner] || (count[id] == count[winner] && first[id] < first[winner]))
            winner = id;
    }
    return sum[winner];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> p;
    for (const Album& a : content)
        p.push_back(a.getPrezzo());
    const size_t k = p.size() / 2;
    // The end of the sorted part is k + 1 so that p[k] itself is in its final place; k is below
    // the size for any non-empty list.
    std::partial_sort(p.begin(), p.begin() + k + 1, p.end());
    return p[k];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const Closure c = closureOf(content);
    size_t largest = 0;
    for (int t : c.albumTitle)
        largest = std::max(largest, c.reach[t].size());
    return int(largest);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    const Closure c = closureOf(content);
    return int(c.reach[c.albumTitle.front()].size());
}
