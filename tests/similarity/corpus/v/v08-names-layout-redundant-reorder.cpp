/*
 * Works on sorted sets of composite strings: KeyGraph holds title and link joined by GLUE, and
 * metodo2 holds padded prices joined to a serial number. from walks the links with a stack,
 * reading a title's links as a run of keys that share a prefix. metodo4 asks it about the first
 * album, metodo3 about each album in turn. An empty archive gives -1.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <string>
#include <vector>

static const char GLUE = '\x1f';

int ArchivioMusicale::metodo2()
{
    if (content.size() == 0) return -1;
    std::set<std::string> keys;
    int n = 0;
    for (const Album &al : content)
    {
        // Shifting keeps negative 32-bit prices in order once written as digits: -1 gives
        // 2999999999 and 0 gives 3000000000, both then padded to 12 characters.
        long long moved = (long long)al.getPrezzo() + 3000000000LL;
        std::string txt = std::to_string(moved);
        while (txt.size() < 12) txt = "0" + txt;
        // n differs for each album, so two albums at the same price give two keys.
        keys.insert(txt + GLUE + std::to_string(n++));
    }
    if (keys.size() != content.size()) return -1;
    std::set<std::string>::iterator at = keys.begin();
    for (size_t k = 0; k < keys.size() / 2; k++) ++at;
    // Cuts off the serial number, leaving the digits from which the offset is subtracted again.
    std::string txt = at->substr(0, at->find(GLUE));
    return (int)(std::stoll(txt) - 3000000000LL);
}

int ArchivioMusicale::metodo1()
{
    if (content.size() == 0) return -1;
    std::set<std::string> done;
    int bestN = 0;
    std::string best;
    std::string debug;
    for (const Album &al : content)
    {
        std::string a = al.getAutore();
        // An author is counted at the first of their albums only; later ones would repeat the same
        // scan.
        if (done.find(a) != done.end()) continue;
        done.insert(a);
        int c = 0;
        for (const Album &o : content)
            if (o.getAutore().compare(a) == 0) c++;
        debug += a + "=" + std::to_string(c) + " ";
        if (c > bestN)
        {
            bestN = c;
            best = a;
        }
    }
    int s = 0;
    for (const Album &al : content)
        if (al.getAutore().compare(best) == 0) s += al.getPrezzo();
    return s;
}

// Identical title and link pairs collapse into one key, which does not alter what can be reached.
struct KeyGraph
{
    std::set<std::string> keys;

    explicit KeyGraph(const std::list<Album> &c)
    {
        for (const Album &al : c) keys.insert(al.getTitolo() + GLUE + al.getCollegamentoA());
    }

    int from(const std::string &w) const
    {
        std::set<std::string> seen;
        std::vector<std::string> todo;
        todo.push_back(w);
        while (todo.size() > 0)
        {
            std::string top = todo[todo.size() - 1];
            todo.pop_back();
            std::string pre = top + GLUE;
            // lower_bound jumps to the first key not less than pre, where the keys starting with
            // pre begin if there are some.
            for (std::set<std::string>::const_iterator k = keys.lower_bound(pre); k != keys.end(); ++k)
            {
                if (k->find(pre) != 0) break;
                std::string rest = k->substr(pre.size());
                // w itself is not marked as seen, so it counts only when reached through a link.
                if (seen.find(rest) == seen.end())
                {
                    seen.insert(rest);
                    todo.push_back(rest);
                }
            }
        }
        return (int)seen.size();
    }
};

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0) return -1;
    KeyGraph g(content);
    return g.from(content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0) return -1;
    // Built once before the loop, since the walks only read it.
    KeyGraph g(content);
    int top = 0;
    for (const Album &al : content)
    {
        int r = g.from(al.getTitolo());
        if (r > top) top = r;
    }
    if (top < 1) top = 1;
    return top;
}
