/*
 * Derives an author total, a middle price and reachable-link counts from the albums in content,
 * with -1 when the list is empty. The helpers in the unnamed namespace do the searching: one turns
 * the list into a multimap from title to link, one walks it from a given title, and one picks the
 * author with the most albums. The public methods handle the empty case and convert the results to
 * int.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
typedef std::unordered_multimap<std::string, std::string> Collegamenti;
typedef std::unordered_set<std::string> Visti;

Collegamenti tabellaCollegamenti(const std::list<Album>& lista)
{
    Collegamenti t;
    for (const Album& al : lista)
        t.emplace(al.getTitolo(), al.getCollegamentoA());
    return t;
}

std::size_t quantiRaggiunti(const Collegamenti& t, std::string_view da)
{
    Visti visti;
    // Copies da into an owned string, so the stack does not depend on the storage behind the view.
    std::vector<std::string> daVisitare{std::string(da)};
    while (!daVisitare.empty())
    {
        std::string attuale = std::move(daVisitare.back());
        daVisitare.pop_back();
        std::pair<Collegamenti::const_iterator, Collegamenti::const_iterator> r =
            t.equal_range(attuale);
        for (Collegamenti::const_iterator it = r.first; it != r.second; ++it)
        {
            // ins.second is true only for a new target. Each distinct target is therefore stacked
            // once, and a loop such as A to B to A ends with visti holding both.
            if (std::pair<Visti::iterator, bool> ins = visti.insert(it->second); ins.second)
                daVisitare.push_back(*ins.first);
        }
    }
    return visti.size();
}

std::optional<std::string> autorePrincipale(const std::list<Album>& lista)
{
    std::unordered_map<std::string, int> conteggio;
    for (const Album& al : lista)
        ++conteggio[al.getAutore()];
    std::optional<std::string> capo;
    int record = 0;
    // A second pass over the list, not over conteggio, keeps ties in list order: with B, A, A, B
    // both have 2 and B is chosen.
    for (const Album& al : lista)
    {
        if (int c = conteggio[al.getAutore()]; c > record)
        {
            record = c;
            capo = al.getAutore();
        }
    }
    return capo;
}
}

int ArchivioMusicale::metodo1()
{
    const std::optional<std::string> capo = autorePrincipale(content);
    if (!capo)
        return -1;
    int somma = 0;
    for (const Album& al : content)
        if (al.getAutore() == *capo)
            somma += al.getPrezzo();
    return somma;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> prezzi;
    prezzi.reserve(content.size());
    for (const Album& al : content)
        prezzi.push_back(al.getPrezzo());
    // The iterator survives nth_element, which moves values between slots without resizing the
    // vector. The offset is below size because the list is not empty.
    const std::vector<int>::iterator centro =
        prezzi.begin() + static_cast<std::ptrdiff_t>(prezzi.size() / 2);
    std::nth_element(prezzi.begin(), centro, prezzi.end());
    return *centro;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const Collegamenti t = tabellaCollegamenti(content);
    std::size_t massimo = 0;
    // The key must be const in this pair to match the element type of the multimap; otherwise each
    // step would convert and copy both strings.
    for (const std::pair<const std::string, std::string>& coppia : t)
        massimo = std::max(massimo, quantiRaggiunti(t, coppia.first));
    return static_cast<int>(massimo);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    // The walk starts from the title of the first album, so list order decides the result.
    return static_cast<int>(quantiRaggiunti(tabellaCollegamenti(content), content.front().getTitolo()));
}
