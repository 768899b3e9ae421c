/*
 * Calculates four results from content, or -1 when it is empty. The price queries find the total
 * for the author with the most albums and the upper middle price. The link queries number the
 * titles in a Nodes object, then walk the links with visit and count the distinct titles reached,
 * keeping the largest count or the one for the first album.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

/* graph on numbered titles */
struct Nodes
{
    // Indexed by title number; a title that appears only as a link target keeps an empty list.
    std::vector<std::vector<int>> out;
    // One entry per album in list order, so entry 0 belongs to the first album and repeated titles
    // repeat their number.
    std::vector<int> ofAlbum;
    std::map<std::string, int> number;

    int lookup(const std::string& name)
    {
        auto f = number.find(name);
        if (f != number.end()) return f->second;
        int k = static_cast<int>(out.size());
        number.emplace(name, k);
        out.emplace_back();
        return k;
    }

    explicit Nodes(const std::list<Album>& lst)
    {
        for (const Album& x : lst)
        {
            int a = lookup(x.getTitolo());
            int b = lookup(x.getCollegamentoA());
            out[a].push_back(b);
            ofAlbum.push_back(a);
        }
    }
};

bool has(const std::vector<uint64_t>& w, int k) { return (w[k >> 6] >> (k & 63)) & 1u; }
// Shifting by 6 divides by 64 and masking with 63 takes the remainder: 130 is bit 2 of word 2.
void mark(std::vector<uint64_t>& w, int k) { w[k >> 6] |= uint64_t(1) << (k & 63); }

int visit(const Nodes& n, int from)
{
    std::vector<uint64_t> words((n.out.size() + 63) / 64, 0);
    std::vector<int> todo{from};
    int total = 0;
    while (!todo.empty())
    {
        int cur = todo.back();
        todo.pop_back();
        // A number is marked when it is pushed, not when it is taken, so two links to the same
        // title add it once.
        for (int nx : n.out[cur])
            if (!has(words, nx)) { mark(words, nx); ++total; todo.push_back(nx); }
    }
    return total;
}

}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::map<std::string, int> ids;
    std::vector<int> who, cost;
    for (const Album& x : content)
    {
        std::string name = x.getAutore();
        auto f = ids.find(name);
        int id;
        if (f == ids.end())
        {
            // The number is fixed before ids[name] inserts the key, so the first author gets 0 and
            // numbers stay valid indexes into albumsOf.
            id = static_cast<int>(ids.size());
            ids[name] = id;
        }
        else id = f->second;
        who.push_back(id);
        cost.push_back(x.getPrezzo());
    }
    std::vector<int> albumsOf(ids.size(), 0);
    for (int id : who) ++albumsOf[id];
    int top = who[0];
    // Only a strictly larger count replaces top, which leaves ties with the author listed first.
    for (std::size_t k = 0; k < who.size(); ++k)
        if (albumsOf[who[k]] > albumsOf[top]) top = who[k];
    int money = 0;
    for (std::size_t k = 0; k < who.size(); ++k)
        if (who[k] == top) money += cost[k];
    return money;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> cost;
    for (const Album& x : content) cost.push_back(x.getPrezzo());
    auto half = cost.begin() + cost.size() / 2;
    // Reorders cost, which is a local copy, so content keeps its order.
    std::nth_element(cost.begin(), half, cost.end());
    return *half;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Nodes n(content);
    int most = -1;
    for (int a : n.ofAlbum)
    {
        int r = visit(n, a);
        if (r > most) most = r;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Nodes n(content);
    return visit(n, n.ofAlbum[0]);
}
