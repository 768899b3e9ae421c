/*
 * Replaces strings by int ids, then answers the four queries on plain indexed containers; an empty
 * list gives -1. vocabulary makes the sorted word list and numberOf looks a word up in it, so ids
 * are valid only with the list they came from. For links, computeReach finds the reachable ids of
 * all titles at once, and the link queries just read set sizes from its result.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <vector>

typedef std::vector<std::string> Words;
typedef std::set<int> IdSet;
typedef std::pair<int, int> Arc;
typedef std::deque<Arc> Arcs;

static Words vocabulary(Words all)
{
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

static int numberOf(const Words& voc, const std::string& w)
{
    Words::const_iterator pos = std::lower_bound(voc.begin(), voc.end(), w);
    // lower_bound returns an insertion point even for an absent word, so a word must have been put
    // in the vocabulary beforehand.
    assert(pos != voc.end() && *pos == w);
    return int(pos - voc.begin());
}

// startOf holds the title id of each album in list order; from is indexed by id and holds the ids
// reachable from it.
struct Reach {
    std::deque<int> startOf;
    std::deque<IdSet> from;
};

static Reach computeReach(const std::list<Album>& archive)
{
    Words all;
    for (const Album& x : archive) {
        all.push_back(x.getTitolo());
        // Links go in too, as a link may match no album title and still needs an id.
        all.push_back(x.getCollegamentoA());
    }
    const Words voc = vocabulary(all);

    Reach r;
    Arcs arcs;
    for (const Album& x : archive) {
        const int src = numberOf(voc, x.getTitolo());
        const int dst = numberOf(voc, x.getCollegamentoA());
        r.startOf.push_back(src);
        arcs.push_back(Arc(src, dst));
    }
    r.from.assign(voc.size(), IdSet());
    for (const Arc& arc : arcs)
        r.from[arc.first].insert(arc.second);

    int rounds = 0;
    bool grew = true;
    while (grew) {
        grew = false;
        ++rounds;
        // Each pass pulls what the arc's end reaches into what its start reaches, until a whole
        // pass adds nothing.
        for (const Arc& arc : arcs) {
            IdSet& target = r.from[arc.first];
            const IdSet& source = r.from[arc.second];
            const size_t old = target.size();
            target.insert(source.begin(), source.end());
            if (target.size() != old)
                grew = true;
        }
    }
    // A shortest path has at most voc.size() links and each round covers at least one link more,
    // so the last, unchanged round stays within this limit.
    assert(rounds <= int(voc.size()) + 1);
    return r;
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty()) {
        Words authors;
        for (const Album& x : content)
            authors.push_back(x.getAutore());
        const Words voc = vocabulary(authors);

        std::vector<int> albums(voc.size(), 0), money(voc.size(), 0), firstAt(voc.size(), -1);
        int at = 0;
        for (const Album& x : content) {
            const int k = numberOf(voc, x.getAutore());
            if (firstAt[k] < 0)
                firstAt[k] = at;
            ++albums[k];
            money[k] += x.getPrezzo();
            ++at;
        }
        assert(at == int(content.size()));

        size_t pick = 0;
        for (size_t k = 1; k < voc.size(); ++k) {
            // Ids are alphabetical, so ties need firstAt: for the list B, A both have 1 album, and
            // B wins with position 0 against 1.
            if (albums[k] > albums[pick] || (albums[k] == albums[pick] && firstAt[k] < firstAt[pick]))
                pick = k;
        }
        std::ostringstream trace;
        trace << "author " << voc[pick] << " with " << albums[pick] << " albums";
        return money[pick];
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty()) {
        std::deque<int> v;
        for (const Album& x : content)
            v.push_back(x.getPrezzo());
        const size_t half = v.size() / 2;
        if (half >= v.size())
            return -1;
        // Sorts only the half + 1 smallest prices to the front; with 5 prices that is three, and
        // v[2] is the middle one.
        std::partial_sort(v.begin(), v.begin() + half + 1, v.end());
        return v[half];
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty()) {
        const Reach r = computeReach(content);
        size_t most = 0;
        for (int s : r.startOf) {
            assert(s >= 0 && s < int(r.from.size()));
            most = std::max(most, r.from[s].size());
        }
        return int(most);
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty()) {
        const Reach r = computeReach(content);
        if (r.startOf.empty())
            return -1;
        return int(r.from[r.startOf.front()].size());
    }
    return -1;
}
