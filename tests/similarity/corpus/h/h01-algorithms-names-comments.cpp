#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace std;

// metodo1: total price of the author with the largest number of albums;
// on a tie the author seen first stays in front.
int ArchivioMusicale::metodo1()
{
    if (content.empty())
    {
        return -1;
    }

    string leader = "";
    int leaderCount = 0;

    list<Album>::iterator outer = content.begin();
    while (outer != content.end())
    {
        string author = outer->getAutore();
        int howMany = count_if(content.begin(), content.end(),
                               [&author](const Album& a) { return a.getAutore() == author; });
        if (howMany > leaderCount)
        {
            leaderCount = howMany;
            leader = author;
        }
        outer++;
    }

    return accumulate(content.begin(), content.end(), 0, [&leader](int acc, const Album& a) {
        return a.getAutore() == leader ? acc + a.getPrezzo() : acc;
    });
}

// metodo2: the list itself must stay as it is, so the prices go to a vector first
int ArchivioMusicale::metodo2()
{
    if (content.empty())
    {
        return -1;
    }

    vector<int> prices(content.size());
    transform(content.begin(), content.end(), prices.begin(),
              [](const Album& a) { return a.getPrezzo(); });

    // bubble sort, stops at the first pass without swaps
    int size = prices.size();
    bool swapped = true;
    int pass = 0;
    while (swapped)
    {
        swapped = false;
        int at = 0;
        while (at < size - 1 - pass)
        {
            if (prices[at] > prices[at + 1])
            {
                swap(prices[at], prices[at + 1]);
                swapped = true;
            }
            at++;
        }
        pass++;
    }

    return prices[size / 2];
}

// how many titles are reached from `origin` with at least one link
static int reachCount(list<Album>& albums, const string& origin)
{
    vector<string> seen;
    vector<string> stack;
    stack.push_back(origin);

    while (!stack.empty())
    {
        string title = stack.back();
        stack.pop_back();

        list<Album>::iterator scan = albums.begin();
        while (scan != albums.end())
        {
            if (scan->getTitolo() == title)
            {
                string target = scan->getCollegamentoA();
                if (find(seen.begin(), seen.end(), target) == seen.end())
                {
                    seen.push_back(target);
                    stack.push_back(target);
                }
            }
            scan++;
        }
    }
    return seen.size();
}

// metodo3: best start over all the albums
int ArchivioMusicale::metodo3()
{
    if (content.empty())
    {
        return -1;
    }
    int best = -1;
    list<Album>::iterator album = content.begin();
    while (album != content.end())
    {
        best = max(best, reachCount(content, album->getTitolo()));
        album++;
    }
    return best;
}

// metodo4: start from the first album
int ArchivioMusicale::metodo4()
{
    if (content.empty())
    {
        return -1;
    }
    string first = content.front().getTitolo();
    return reachCount(content, first);
}
