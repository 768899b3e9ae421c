/*
 * Computes four results from the album list, each returning -1 when it is empty. The author total
 * works on plain arrays and the median on a partly sorted vector. The two link queries turn the
 * list into a map with graphOf and measure it with closureSize, from each distinct title or from
 * the first album's title.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    int total = (int)content.size();
    if (!total)
        return -1;
    std::string *names = new std::string[total];
    int *money = new int[total];
    int pos = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
    {
        money[pos] = p->getPrezzo();
        names[pos] = p->getAutore();
        pos++;
    }
    int chosen = -1;
    int chosenHits = 0;
    for (int u = 0; u < total; ++u)
    {
        int hits = 0;
        for (int w = 0; w < total; ++w)
        {
            if (names[u].size() == names[w].size() && !strcmp(names[u].c_str(), names[w].c_str()))
                ++hits;
        }
        // Every name matches itself, so the first pass already sets chosen to 0; later authors
        // must have strictly more albums to replace it.
        if (hits > chosenHits)
        {
            chosen = u;
            chosenHits = hits;
        }
    }
    int acc = 0;
    for (int w = 0; w < total; ++w)
    {
        if (names[w] == names[chosen])
            acc += money[w];
    }
    delete[] names;
    delete[] money;
    return acc;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> prices;
    prices.reserve(content.size());
    for (const Album &album : content)
        prices.push_back(album.getPrezzo());
    // Sorting stops just past the wanted position: 5 prices give a cut after 3 elements, and cut -
    // 1 is index 2, the median.
    const auto cut = prices.begin() + prices.size() / 2 + 1;
    std::partial_sort(prices.begin(), cut, prices.end());
    return *(cut - 1);
}

// title -> every title it links to
static std::map<std::string, std::set<std::string>> graphOf(const std::list<Album> &albums)
{
    std::map<std::string, std::set<std::string>> graph;
    for (const Album &album : albums)
        graph[album.getTitolo()].insert(album.getCollegamentoA());
    return graph;
}

static int closureSize(const std::map<std::string, std::set<std::string>> &graph, const std::string &root)
{
    std::set<std::string> closure;
    // A std::function held by name lets the lambda call itself.
    std::function<void(const std::string &)> expand = [&](const std::string &title) {
        auto entry = graph.find(title);
        if (entry == graph.end())
            return;
        for (const std::string &target : entry->second)
            if (closure.insert(target).second)
                expand(target);
    };
    expand(root);
    return static_cast<int>(closure.size());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const auto graph = graphOf(content);
    int largest = 0;
    for (const auto &entry : graph)
        largest = std::max(largest, closureSize(graph, entry.first));
    return largest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return closureSize(graphOf(content), content.front().getTitolo());
}
