/*
 * Answers four queries on the album list, each method carrying its whole algorithm and returning
 * -1 for an empty list. The most frequent author is found through runs in a sorted copy of the
 * names, and the middle price by counting smaller and not larger values instead of sorting. The
 * two link queries copy titles and targets into parallel vectors and search breadth first, metodo3
 * from every album and metodo4 from the first.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<Album> v(content.begin(), content.end());
    std::vector<std::string> sortedAuth;
    for (size_t i = 0; i < v.size(); i++) sortedAuth.push_back(v[i].getAutore());
    std::sort(sortedAuth.begin(), sortedAuth.end());
    // longest run in the sorted authors = the max count
    size_t maxRun = 0;
    size_t run = 0;
    for (size_t i = 0; i < sortedAuth.size(); i++)
    {
        // Sorting put equal names side by side, so A, A, B gives runs 1, 2, 1 and a maximum of 2.
        if (i > 0 && sortedAuth[i] == sortedAuth[i - 1]) run++;
        else run = 1;
        if (run > maxRun) maxRun = run;
    }
    // first album (in list order) whose author has maxRun albums
    std::string who;
    // Scanning in list order, not sorted order, gives a tie to the author who appears first.
    for (size_t i = 0; i < v.size(); i++)
    {
        std::string a = v[i].getAutore();
        // The width of the equal range is the author's album count; this lookup needs sortedAuth
        // to stay sorted.
        std::pair<std::vector<std::string>::iterator, std::vector<std::string>::iterator> r =
            std::equal_range(sortedAuth.begin(), sortedAuth.end(), a);
        if ((size_t)(r.second - r.first) == maxRun)
        {
            who = a;
            break;
        }
    }
    int sum = 0;
    for (size_t i = 0; i < v.size(); i++)
        if (v[i].getAutore() == who) sum += v[i].getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> pr;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        pr.push_back(it->getPrezzo());
    int n = (int)pr.size();
    int k = n / 2;
    // no sorting: the answer is the value with less than k+1 smaller-or-equal... i.e.
    // #(< x) <= k and #(<= x) > k
    for (int i = 0; i < n; i++)
    {
        int less = 0, lessEq = 0;
        for (int j = 0; j < n; j++)
        {
            if (pr[j] < pr[i]) less++;
            if (pr[j] <= pr[i]) lessEq++;
        }
        // For prices 5, 8, 5, k is 1; the first 5 has 0 smaller and 2 not larger, so 5 is
        // returned, as at index 1 of 5, 5, 8.
        if (less <= k && lessEq > k) return pr[i];
    }
    return pr[0];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<std::string> tit, lnk;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
    {
        tit.push_back(it->getTitolo());
        lnk.push_back(it->getCollegamentoA());
    }
    int n = (int)tit.size();
    int best = 0;
    for (int s = 0; s < n; s++)
    {
        // The start goes into the queue but not here, so it is counted only when some link leads
        // back to it.
        std::vector<std::string> q;         // visited titles
        std::vector<std::string> frontier;  // queue, fh is its head
        frontier.push_back(tit[s]);
        size_t fh = 0;
        while (fh < frontier.size())
        {
            // This must be a copy: the push_back below can reallocate frontier and would leave a
            // reference dangling.
            std::string cur = frontier[fh++];
            for (int i = 0; i < n; i++)
            {
                if (tit[i] != cur) continue;
                if (std::find(q.begin(), q.end(), lnk[i]) != q.end()) continue;
                q.push_back(lnk[i]);
                frontier.push_back(lnk[i]);
            }
        }
        if ((int)q.size() > best) best = (int)q.size();
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::vector<std::string> tit, lnk;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
    {
        tit.push_back(it->getTitolo());
        lnk.push_back(it->getCollegamentoA());
    }
    int n = (int)tit.size();
    std::vector<std::string> q;
    std::vector<std::string> frontier;
    frontier.push_back(tit[0]);
    size_t fh = 0;
    while (fh < frontier.size())
    {
        std::string cur = frontier[fh++];
        for (int i = 0; i < n; i++)
        {
            if (tit[i] != cur) continue;
            // Skipping known targets bounds the queue and ends the loop when links form a cycle.
            if (std::find(q.begin(), q.end(), lnk[i]) != q.end()) continue;
            q.push_back(lnk[i]);
            frontier.push_back(lnk[i]);
        }
    }
    return (int)q.size();
}
