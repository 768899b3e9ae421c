/*
 * Answers author, median price and link queries on the album list, with -1 for an empty one. Link
 * queries turn the list into a title-to-targets map, and reach then returns a title's finished set
 * from the cache or has explore build it recursively. Data flows one way: explore reads the cache
 * and fills a local set, and only reach writes that set back.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

typedef std::map<std::string, std::vector<std::string>> Links;
typedef std::map<std::string, std::set<std::string>> Cache;

Links linksOf(const std::list<Album>& albums) {
    Links out;
    for (const Album& a : albums) out[a.getTitolo()].push_back(a.getCollegamentoA());
    return out;
}

// Adds to `seen` whatever `from` leads to. A title already in the cache
// brings its whole finished set at once, no need to walk it again.
void explore(const Links& links, const Cache& cache, const std::string& from,
             std::set<std::string>& seen) {
    Links::const_iterator out = links.find(from);
    if (out == links.end()) return;
    for (const std::string& to : out->second) {
        if (seen.count(to)) continue;
        // Inserted before the recursive call, so a link back to this title is skipped above
        // instead of recursing forever.
        seen.insert(to);
        Cache::const_iterator done = cache.find(to);
        if (done != cache.end())
            seen.insert(done->second.begin(), done->second.end());
        else
            explore(links, cache, to, seen);
    }
}

// The finished set of a title, computed once per query.
const std::set<std::string>& reach(const Links& links, Cache& cache, const std::string& title) {
    Cache::iterator hit = cache.find(title);
    if (hit != cache.end()) return hit->second;
    std::set<std::string> seen;
    explore(links, cache, title, seen);
    // Callers get a reference into the cache, so the Cache object has to be a named local that
    // outlives the use of the result.
    return cache[title] = seen;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> count, sum;
    for (const Album& a : content) {
        count[a.getAutore()]++;
        sum[a.getAutore()] += a.getPrezzo();
    }
    std::string lead = content.front().getAutore();
    // Replacing lead only on a larger count leaves ties with the author met first: for A, B, B, A
    // the answer is A's sum.
    for (const Album& a : content)
        if (count[a.getAutore()] > count[lead]) lead = a.getAutore();
    return sum[lead];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (const Album& a : content) prices.insert(a.getPrezzo());
    std::multiset<int>::iterator mid = prices.begin();
    // Duplicate prices stay in the multiset, so the position counts albums, not distinct prices.
    std::advance(mid, prices.size() / 2);
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Links links = linksOf(content);
    Cache cache;
    int best = 0;
    for (const Album& a : content) {
        int n = (int)reach(links, cache, a.getTitolo()).size();
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Cache cache;
    // The temporary link map lives until the end of this full expression, long enough for reach
    // and size.
    return (int)reach(linksOf(content), cache, content.front().getTitolo()).size();
}
