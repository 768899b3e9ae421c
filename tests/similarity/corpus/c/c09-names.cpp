/*
 * Reduces content to single int answers about authors, prices and links, with -1 standing for an
 * empty list. The link answers come from reachCount, which keeps a set of visited links and a
 * stack of titles still to expand, and scans the collection once for each title taken off the
 * stack. Its cost therefore grows with both the number of albums and the number of titles reached.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

int reachCount(const std::list<Album>& coll, const std::string& origin) {
    std::set<std::string> visited;
    std::vector<std::string> todo{origin};
    while (!todo.empty()) {
        const std::string current = todo.back();
        todo.pop_back();
        std::for_each(coll.begin(), coll.end(), [&current, &visited, &todo](const Album& alb) {
            // The insert result guards the push, so a link shared by several albums is expanded
            // once and loops come to an end.
            if (alb.getTitolo() == current && visited.insert(alb.getCollegamentoA()).second)
                todo.push_back(alb.getCollegamentoA());
        });
    }
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::map<std::string, int> perAuthor;
    std::for_each(content.begin(), content.end(),
                  [&perAuthor](const Album& alb) { ++perAuthor[alb.getAutore()]; });

    std::string bestAuthor;
    int bestCount = 0;
    std::for_each(content.begin(), content.end(), [&](const Album& alb) {
        // The key is always present, since perAuthor was filled from this same list; operator[]
        // adds nothing here.
        const int k = perAuthor[alb.getAutore()];
        if (k > bestCount) {
            bestCount = k;
            bestAuthor = alb.getAutore();
        }
    });

    // The int 0 fixes the type of the running sum. Albums by other authors pass acc through
    // unchanged.
    return std::accumulate(content.begin(), content.end(), 0,
                           [&bestAuthor](int acc, const Album& alb) {
                               return alb.getAutore() == bestAuthor ? acc + alb.getPrezzo() : acc;
                           });
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> values;
    std::transform(content.begin(), content.end(), std::back_inserter(values),
                   [](const Album& alb) { return alb.getPrezzo(); });
    // Order matters only for picking the middle: 30, 10, 20 becomes 10, 20, 30 and index 1 gives
    // 20.
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const std::list<Album>& coll = content;
    // The start of -1 is always replaced, because an album's title reaches at least its own link.
    return std::accumulate(coll.begin(), coll.end(), -1,
                           [&coll](int top, const Album& alb) {
                               return std::max(top, reachCount(coll, alb.getTitolo()));
                           });
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachCount(content, content.front().getTitolo());
}
