/*
 * Runs the four archive queries directly on the list with iterators, without copying the albums.
 * Author counts come from a nested pass over the list, the price at sorted position n/2 from an
 * insertion sort, and both link queries from the helper walk. Each method returns -1 for an empty
 * list.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;
    int best = -1;
    string auth = "";
    for (list<Album>::iterator a = content.begin(); a != content.end(); a++)
    {
        int c = 0;
        for (list<Album>::iterator b = content.begin(); b != content.end(); b++)
        {
            if (b->getAutore() == a->getAutore())
                c++;
        }
        // The count is the same at every album of an author, so the strict test fires at most once
        // per author and a tie goes to the earliest.
        if (c > best)
        {
            best = c;
            auth = a->getAutore();
        }
    }
    int s = 0;
    for (list<Album>::iterator a = content.begin(); a != content.end(); a++)
    {
        if (a->getAutore() == auth)
            s = s + a->getPrezzo();
    }
    return s;
}

int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;
    int sz = content.size();
    vector<int> arr(sz);
    int i = 0;
    // insertion sort: put each price in right place of arr
    for (list<Album>::iterator a = content.begin(); a != content.end(); a++, i++)
    {
        int val = a->getPrezzo();
        int p = i;
        // i advances together with the list iterator, so arr[0] to arr[i - 1] hold the prices read
        // so far in order. Prices 4, 8, 6 shift 8 right once and end as 4, 6, 8.
        while (p > 0 && arr[p - 1] > val)
        {
            arr[p] = arr[p - 1];
            p--;
        }
        arr[p] = val;
    }
    return arr[sz / 2];
}

// Follows links from the given title and returns the number of distinct targets. The start itself
// is left out of done, so two albums linking A to B and B to A give 2 from A, while A to B alone
// gives 1.
static int walk(list<Album>& lst, string from)
{
    vector<string> done;
    vector<string> st;
    st.push_back(from);
    while (st.size() > 0)
    {
        string cur = st[st.size() - 1];
        st.pop_back();
        for (list<Album>::iterator a = lst.begin(); a != lst.end(); a++)
        {
            if (a->getTitolo() != cur)
                continue;
            string nx = a->getCollegamentoA();
            bool found = false;
            for (vector<string>::iterator d = done.begin(); d != done.end(); d++)
            {
                if (*d == nx)
                    found = true;
            }
            // A title enters the stack only when it first enters done, which bounds the walk even
            // on circular links.
            if (!found)
            {
                done.push_back(nx);
                st.push_back(nx);
            }
        }
    }
    return done.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    int best = -1;
    for (list<Album>::iterator a = content.begin(); a != content.end(); a++)
    {
        int w = walk(content, a->getTitolo());
        if (w > best)
            best = w;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return walk(content, content.begin()->getTitolo());
}
