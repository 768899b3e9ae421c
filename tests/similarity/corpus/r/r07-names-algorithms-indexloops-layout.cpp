/*
 * Answers four queries on the album list by passing lambdas to generic counting, summing and
 * maximum helpers built largely on standard algorithms. metodo1 finds the leading author and adds
 * up that author's prices, and metodo2 picks the middle price. metodo3 and metodo4 share chiusura,
 * the first trying each title and the second only the front one. The methods return -1 on an empty
 * list before reaching the helpers, some of which need at least one element.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

template <typename C, typename P>
int quanti(const C& c, P p)
{
    return static_cast<int>(std::count_if(c.begin(), c.end(), p));
}

template <typename C, typename F>
int somma(const C& c, F f)
{
    return std::accumulate(c.begin(), c.end(), 0, [&](int acc, const typename C::value_type& x) { return acc + f(x); });
}

// indice del primo elemento col punteggio massimo
template <typename C, typename F>
std::size_t indiceMassimo(const C& c, F f)
{
    std::size_t migliore = 0;
    int punti = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
    {
        int p = f(c[i]);
        // The i == 0 case seeds punti with a real score; the strict comparison then leaves ties
        // with the lower index.
        if (i == 0 || p > punti)
        {
            punti = p;
            migliore = i;
        }
    }
    return migliore;
}

template <typename T>
T kEsimo(std::vector<T> v, std::size_t k)
{
    // The sorted range must end one past k so that v[k] is in its final place. This needs k <
    // v.size(), which size / 2 satisfies for a non-empty vector.
    std::partial_sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k) + 1, v.end());
    return v[k];
}

static int chiusura(const std::list<Album>& lista, const std::string& da)
{
    // presi starts without da, so da is counted only if some link points back to it.
    std::set<std::string> presi;
    std::vector<std::string> aperti{da};
    while (!aperti.empty())
    {
        std::string t = aperti.back();
        aperti.pop_back();
        for (const Album& a : lista)
            if (a.getTitolo() == t && presi.insert(a.getCollegamentoA()).second)
                aperti.push_back(a.getCollegamentoA());
    }
    return static_cast<int>(presi.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    // indiceMassimo indexes with c[i], which std::list does not offer, hence the vector copy.
    std::vector<Album> tutti(content.begin(), content.end());
    std::size_t capo = indiceMassimo(tutti, [&](const Album& a) {
        return quanti(tutti, [&](const Album& b) { return b.getAutore() == a.getAutore(); });
    });
    const std::string chi = tutti[capo].getAutore();
    return somma(tutti, [&](const Album& a) { return a.getAutore() == chi ? a.getPrezzo() : 0; });
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // transform writes over existing elements, so the vector must have its full size beforehand.
    std::vector<int> prezzi(content.size());
    std::transform(content.begin(), content.end(), prezzi.begin(), [](const Album& a) { return a.getPrezzo(); });
    return kEsimo(prezzi, prezzi.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::vector<std::string> titoli;
    for (const Album& a : content)
        titoli.push_back(a.getTitolo());
    std::size_t dove = indiceMassimo(titoli, [&](const std::string& t) { return chiusura(content, t); });
    // dove is only a position, so the count for that title is computed once more.
    return chiusura(content, titoli[dove]);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return chiusura(content, content.front().getTitolo());
}
