/*
 * Uses a different technique for each album query, with -1 for an empty list. metodo1 tallies
 * authors in a map and then sums the winner's prices; metodo2 selects the middle price without a
 * full sort. metodo3 builds a Raggiungibilita matrix, closes it over chains of links and takes the
 * fullest row, whereas metodo4 grows a single set from the first title. In both link queries the
 * start counts only if a link leads back to it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// arriva[i][j]: from title i, title j lies at the end of one or more links
class Raggiungibilita
{
  public:
    explicit Raggiungibilita(const std::list<Album>& dischi)
    {
        for (const Album& d : dischi) {
            const size_t da = indice(d.getTitolo());
            const size_t a = indice(d.getCollegamentoA());
            // Both indices are obtained first because indice may enlarge the matrix; indices given
            // earlier stay valid since it grows only at the end.
            arriva_[da][a] = true;
        }
        assert(arriva_.size() == nomi_.size());
        bool cresciuto = true;
        while (cresciuto) {
            cresciuto = false;
            for (size_t i = 0; i < arriva_.size(); ++i)
                for (size_t j = 0; j < arriva_.size(); ++j) {
                    if (!arriva_[i][j])
                        continue;
                    // If i reaches j and j reaches k, then i reaches k. With A->B and B->C, row A
                    // gains C. Cells only turn from false to true, so the passes must end.
                    for (size_t k = 0; k < arriva_.size(); ++k)
                        if (arriva_[j][k] && !arriva_[i][k]) {
                            arriva_[i][k] = true;
                            cresciuto = true;
                        }
                }
        }
    }

    int quantiDa(const std::string& nome) const
    {
        // at() throws for a name without an index; the constructor registers each album's title,
        // and metodo3 asks only for those.
        const std::deque<bool>& riga = arriva_[nomi_.at(nome)];
        const int n = static_cast<int>(std::count(riga.begin(), riga.end(), true));
        assert(n <= static_cast<int>(riga.size()));
        return n;
    }

  private:
    size_t indice(const std::string& nome)
    {
        const auto c = nomi_.find(nome);
        if (c != nomi_.end())
            return c->second;
        const size_t nuovo = arriva_.size();
        nomi_.emplace(nome, nuovo);
        // Old rows gain a column and the new row gets the same width, keeping the matrix square: a
        // third title has index 2, and all rows become 3 long.
        for (auto& riga : arriva_)
            riga.push_back(false);
        arriva_.emplace_back(nuovo + 1, false);
        return nuovo;
    }

    std::map<std::string, size_t> nomi_;
    std::deque<std::deque<bool>> arriva_;
};

}  // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    // artist -> (albums, index of the first one)
    std::map<std::string, std::pair<int, int>> tab;
    int indiceAlbum = 0;
    for (const Album& d : content) {
        // emplace leaves an existing entry untouched, so the index stays that of the author's
        // first album while the count goes up.
        auto ins = tab.emplace(d.getAutore(), std::make_pair(0, indiceAlbum));
        ++ins.first->second.first;
        ++indiceAlbum;
    }
    assert(!tab.empty());
    auto vince = tab.begin();
    for (auto it = tab.begin(); it != tab.end(); ++it) {
        const auto& x = it->second;
        const auto& v = vince->second;
        // The map is ordered by name, so a tie needs the stored index to prefer the author who
        // appeared first.
        if (x.first > v.first || (x.first == v.first && x.second < v.second))
            vince = it;
    }
    int tot = 0;
    int contati = 0;
    for (const Album& d : content)
        if (d.getAutore() == vince->first) {
            tot += d.getPrezzo();
            ++contati;
        }
    assert(contati == vince->second.first);
    return tot;
}

// quickselect (Lomuto): the value that would stand at position k once sorted
static int kEsimo(std::vector<int> v, size_t k)
{
    // v must not be empty, or size() - 1 would wrap around. It is a copy, so the reordering does
    // not reach the caller.
    size_t lo = 0, hi = v.size() - 1;
    while (lo < hi) {
        const int pivot = v[hi];
        size_t store = lo;
        for (size_t i = lo; i < hi; ++i)
            if (v[i] < pivot)
                std::swap(v[i], v[store++]);
        // Puts the pivot in its final place. For {30, 10, 20} and k = 1, pivot 20 leads to {10,
        // 20, 30} with store 1, and 20 is returned.
        std::swap(v[store], v[hi]);
        if (k == store)
            return v[k];
        if (k < store)
            hi = store - 1;
        else
            lo = store + 1;
    }
    return v[k];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> prezzi;
    for (const Album& d : content)
        prezzi.push_back(d.getPrezzo());
    return kEsimo(prezzi, prezzi.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const Raggiungibilita r(content);
    int migliore = -1;
    for (const Album& d : content)
        migliore = std::max(migliore, r.quantiDa(d.getTitolo()));
    // Each album contributes a link, so the row of its title holds at least one true.
    assert(migliore >= 1);
    return migliore;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    // grow the set until a whole pass over the albums adds nothing
    const std::string partenza = content.front().getTitolo();
    std::set<std::string> presi;
    bool nuovi = true;
    // Several passes may be needed because of list order: with B->C listed before A->B and a start
    // at A, the first pass adds B, the second C, and the third changes nothing.
    while (nuovi) {
        nuovi = false;
        for (const Album& d : content) {
            const std::string t = d.getTitolo();
            if ((t == partenza || presi.count(t) > 0) && presi.insert(d.getCollegamentoA()).second)
                nuovi = true;
        }
    }
    return static_cast<int>(presi.size());
}
