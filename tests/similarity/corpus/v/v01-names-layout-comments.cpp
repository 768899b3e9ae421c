/*
 * Reads the album list into a vector and computes an author's price total, a median price and
 * counts of linked titles from it. The counts come from reached, a breadth-first search over
 * titles that uses a plain vector as its queue; one query keeps the largest count over the starts,
 * the other takes the first album's. A copy with no elements yields -1 before any element is
 * touched.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* put the list into a vector so I can use [] */
static std::vector<Album> toVector(std::list<Album>& l)
{
    std::vector<Album> res;
    for (std::list<Album>::iterator k = l.begin(); k != l.end(); k++)
        res.push_back(*k);
    return res;
}

/* how many titles you get to from start */
static int reached(std::vector<Album>& arr, std::string start)
{
    std::vector<std::string> done;
    std::vector<std::string> queue;
    queue.push_back(start);
    // The queue grows while it is being read, so its size is checked afresh each time and q marks
    // the next title to expand.
    for (int q = 0; q < (int)queue.size(); q++)
    {
        std::string cur = queue[q];
        for (int a = 0; a < (int)arr.size(); a++)
        {
            if (arr[a].getTitolo() == cur)
            {
                // Several albums may share a title, and the scan goes on after a match, so the
                // links of each of them are followed.
                std::string to = arr[a].getCollegamentoA();
                bool found = false;
                for (int b = 0; b < (int)done.size(); b++)
                    if (done[b] == to)
                        found = true;
                if (!found)
                {
                    // done holds targets, not starts. An album linking to itself therefore gives
                    // 1, since its own title is reached as a target.
                    done.push_back(to);
                    queue.push_back(to);
                }
            }
        }
    }
    return (int)done.size();
}

int ArchivioMusicale::metodo1()
{
    std::vector<Album> arr = toVector(content);
    if (arr.size() == 0)
        return -1;
    std::string best = "";
    int bestN = -1;
    for (int a = 0; a < (int)arr.size(); a++)
    {
        int n = 0;
        for (int b = 0; b < (int)arr.size(); b++)
            if (arr[b].getAutore() == arr[a].getAutore())
                n++;
        // Strictly greater, so the earliest author with the highest count keeps the place. The
        // first album gets past -1 because n is at least 1.
        if (n > bestN)
        {
            bestN = n;
            best = arr[a].getAutore();
        }
    }
    int tot = 0;
    for (int a = 0; a < (int)arr.size(); a++)
        if (arr[a].getAutore() == best)
            tot = tot + arr[a].getPrezzo();
    return tot;
}

int ArchivioMusicale::metodo2()
{
    std::vector<Album> arr = toVector(content);
    if (arr.size() == 0)
        return -1;
    std::vector<int> pr;
    for (int a = 0; a < (int)arr.size(); a++)
        pr.push_back(arr[a].getPrezzo());
    /* insertion sort */
    for (int a = 1; a < (int)pr.size(); a++)
    {
        int key = pr[a];
        int b = a - 1;
        // Stops at an equal price as well as at a smaller one, so equal prices are not moved past
        // each other.
        while (b >= 0 && pr[b] > key)
        {
            pr[b + 1] = pr[b];
            b--;
        }
        pr[b + 1] = key;
    }
    // Sorted 10 20 30 40 gives index 2 and the value 30.
    return pr[pr.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    std::vector<Album> arr = toVector(content);
    if (arr.size() == 0)
        return -1;
    int mx = -1;
    for (int a = 0; a < (int)arr.size(); a++)
    {
        // The vector is passed by reference, so trying each start does not copy the albums again.
        int r = reached(arr, arr[a].getTitolo());
        if (r > mx)
            mx = r;
    }
    return mx;
}

int ArchivioMusicale::metodo4()
{
    std::vector<Album> arr = toVector(content);
    if (arr.size() == 0)
        return -1;
    return reached(arr, arr[0].getTitolo());
}
