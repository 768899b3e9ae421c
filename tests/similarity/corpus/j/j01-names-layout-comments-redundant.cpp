/*
 * Computes author, price and link figures from the album list, walking it with iterators and
 * returning -1 when it is empty. The author query keeps three vectors in step, and the price query
 * sorts a copy by insertion. The two link queries both rely on one level-by-level walk that
 * searches the whole list again for each waiting title.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
#include <cassert>

using namespace std;

/*
 * query 1
 * list of singers + how many albums + sum, same index in the three vectors
 */
int ArchivioMusicale::metodo1()
{
    string trace = "";
    if (content.size() == 0)
        return -1;

    vector<string> singers;
    vector<int> howMany;
    vector<int> money;
    list<Album>::iterator cur = content.begin();
    while (cur != content.end())
    {
        string singer = cur->getAutore();
        unsigned int k = 0;
        bool there = false;
        while (k < singers.size() && there == false)
        {
            if (singers[k] == singer)
                there = true;
            else
                k = k + 1;
        }
        // If the search failed, k stands one past the last singer, so the pushes must come before
        // the updates below, which then hit the new slot.
        if (there == false)
        {
            singers.push_back(singer);
            howMany.push_back(0);
            money.push_back(0);
            trace += "new singer " + singer + "\n";
        }
        howMany[k] = howMany[k] + 1;
        money[k] = money[k] + cur->getPrezzo();
        cur++;
    }
    // Indexing howMany and money by a singer's position depends on these equal sizes.
    assert(singers.size() == howMany.size());
    assert(singers.size() == money.size());

    unsigned int top = 0;
    unsigned int k = 1;
    while (k < singers.size())
    {
        if (howMany[k] > howMany[top])
            top = k;
        k = k + 1;
    }
    return money[top];
}

/*
 * query 2
 */
int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;

    vector<int> values;
    list<Album>::iterator cur = content.begin();
    while (cur != content.end())
    {
        values.push_back(cur->getPrezzo());
        cur++;
    }
    unsigned int a = 1;
    while (a < values.size())
    {
        int key = values[a];
        int b = a - 1;
        while (b >= 0 && values[b] > key)
        {
            // Larger values shift one place right until key fits: 30, 10 becomes 30, 30, then key
            // 10 is written at index 0.
            values[b + 1] = values[b];
            b = b - 1;
        }
        values[b + 1] = key;
        a = a + 1;
    }
    if (values.empty())
        return -1; // cannot happen
    // An even count gives the upper middle value: 5, 8, 9, 12 yields 9.
    return values[values.size() / 2];
}

bool alreadyThere(vector<string>& bag, string s)
{
    unsigned int k = 0;
    while (k < bag.size())
    {
        if (bag[k] == s)
            return true;
        k = k + 1;
    }
    return false;
}

/* visit level by level, `first` is where we read the waiting line */
int howManyReached(list<Album>& all, string from)
{
    vector<string> line;
    vector<string> seen;
    line.push_back(from);
    unsigned int first = 0;
    while (first < line.size())
    {
        string now = line[first];
        first = first + 1;
        list<Album>::iterator cur = all.begin();
        while (cur != all.end())
        {
            if (cur->getTitolo() == now)
            {
                string after = cur->getCollegamentoA();
                // A title is marked as seen when it joins the line, not when it is read, so two
                // albums linking to it cannot queue it twice.
                if (alreadyThere(seen, after) == false)
                {
                    seen.push_back(after);
                    line.push_back(after);
                }
            }
            cur++;
        }
    }
    // line holds every title in seen plus the starting one, so it is longer by one.
    assert(seen.size() <= line.size());
    return seen.size();
}

/*
 * query 3 and 4
 */
int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    int most = 0;
    list<Album>::iterator cur = content.begin();
    while (cur != content.end())
    {
        int n = howManyReached(content, cur->getTitolo());
        if (n > most)
            most = n;
        cur++;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return howManyReached(content, content.front().getTitolo());
}
