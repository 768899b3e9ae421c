/*
 * Walks the album list with plain loops to total the prices of the most frequent author, and
 * copies the prices to pick the one at index size / 2 in ascending order. Link counts come from
 * spread, which works through an explicit stack of titles; metodo3 tries it from each album's
 * title and keeps the largest, metodo4 only from the first. With no albums the result is -1.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <stack>
#include <string>
#include <utility>
#include <vector>

typedef std::list<Album>::const_iterator Cursor;

static int albumsBy(Cursor first, Cursor last, const std::string& artist)
{
    int total = 0;
    for (; first != last; ++first)
        if (first->getAutore() == artist) total++;
    return total;
}

static int spentOn(Cursor first, Cursor last, const std::string& artist)
{
    int total = 0;
    for (; first != last; ++first)
        if (first->getAutore() == artist) total += first->getPrezzo();
    return total;
}

static std::string topArtist(Cursor begin, Cursor end)
{
    std::string top = "";
    int topCount = 0;
    for (Cursor at = begin; at != end; ++at)
    {
        int c = albumsBy(begin, end, at->getAutore());
        // Only a larger count replaces the leader, so of two authors with 3 albums each the one
        // listed first stays.
        if (c > topCount) { top = at->getAutore(); topCount = c; }
    }
    return top;
}

static int kth(std::vector<int>& a, int left, int right, int k)
{
    // k stays within [left, right] on each round, so the range can shrink to one element at most,
    // and a[left] is then the answer.
    while (left != right)
    {
        int piv = a[right];
        int slot = left;
        for (int i = left; i < right; i++)
            if (a[i] < piv) std::swap(a[i], a[slot++]);
        std::swap(a[slot], a[right]);
        if (k == slot) return a[slot];
        if (k < slot) right = slot - 1;
        else left = slot + 1;
    }
    return a[left];
}

static int spread(const std::vector<Album>& all, const std::string& from)
{
    std::set<std::string> got;
    std::stack<std::string> agenda;
    agenda.push(from);
    while (!agenda.empty())
    {
        std::string t = agenda.top();
        agenda.pop();
        // Titles go on the stack only when new to got, so a cycle ends; from itself is counted
        // only if some link leads back to it.
        for (const Album& x : all)
            if (x.getTitolo() == t && got.insert(x.getCollegamentoA()).second)
                agenda.push(x.getCollegamentoA());
    }
    return got.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::string artist = topArtist(content.begin(), content.end());
    return spentOn(content.begin(), content.end(), artist);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> a;
    for (const Album& x : content) a.push_back(x.getPrezzo());
    return kth(a, 0, a.size() - 1, a.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<Album> all(content.begin(), content.end());
    int best = -1;
    for (std::size_t i = 0; i < all.size(); i++)
    {
        int s = spread(all, all[i].getTitolo());
        if (s > best) best = s;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::vector<Album> all(content.begin(), content.end());
    return spread(all, all.front().getTitolo());
}
