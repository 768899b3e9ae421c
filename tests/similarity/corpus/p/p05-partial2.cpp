/*
 * Works out author spending, the middle price and link reach mostly by iterating straight over the
 * `content` list. The author query compares every pair of albums, and the price query sorts a
 * temporary array by insertion. The two link queries each run the same kind of walk, with one
 * vector of links already found and another used as a stack of titles still to search. All of them
 * return -1 when there are no albums.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.size() == 0) return -1;
    std::string chi = "";
    int maxVolte = 0;
    int totale = 0;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); a++)
    {
        int volte = 0;
        for (std::list<Album>::iterator b = content.begin(); b != content.end(); b++)
        {
            if (b->getAutore() == a->getAutore()) volte++;
        }
        // Only a strictly higher count takes over, so the first author to reach the maximum is
        // kept on a tie.
        if (volte > maxVolte)
        {
            maxVolte = volte;
            chi = a->getAutore();
            // The total belongs to the previous leader, so it restarts from zero before the new
            // leader's prices are summed.
            totale = 0;
            for (std::list<Album>::iterator b = content.begin(); b != content.end(); b++)
            {
                if (b->getAutore() == chi) totale += b->getPrezzo();
            }
        }
    }
    return totale;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<const Album*> refs;
    for (const Album& x : content) refs.push_back(&x);
    int len = (int)refs.size();

    // raw buffer on the heap, sorted in place
    int* buf = new int[len];
    for (int k = 0; k < len; k++) *(buf + k) = refs[k]->getPrezzo();
    // Insertion sort: everything before `p` is already in order. With a single price `buf + 1` is
    // the end and the loop does not run.
    for (int* p = buf + 1; p < buf + len; ++p)
    {
        int v = *p;
        int* q = p;
        // Larger values shift one place right until `v` fits. For 10, 30 and v = 20, the 30 moves
        // up and 20 lands in the gap. Testing `q > buf` first keeps the read from going before the
        // array.
        while (q > buf && *(q - 1) > v)
        {
            *q = *(q - 1);
            --q;
        }
        *q = v;
    }
    int med = *(buf + len / 2);
    delete[] buf;
    return med;
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0) return -1;
    int risultato = -1;
    for (std::list<Album>::iterator s = content.begin(); s != content.end(); s++)
    {
        // Both vectors are created anew for each starting album, so one walk's links do not hide
        // those of the next.
        std::vector<std::string> raggiunti;
        std::vector<std::string> daFare;
        daFare.push_back(s->getTitolo());
        while (daFare.size() > 0)
        {
            std::string t = daFare[daFare.size() - 1];
            daFare.pop_back();
            for (std::list<Album>::iterator a = content.begin(); a != content.end(); a++)
            {
                if (a->getTitolo() == t)
                {
                    bool nuovo = true;
                    for (unsigned int r = 0; r < raggiunti.size(); r++)
                    {
                        if (raggiunti[r] == a->getCollegamentoA()) nuovo = false;
                    }
                    if (nuovo)
                    {
                        // Stored before being stacked, so each distinct link is searched at most
                        // once and a cycle cannot keep the loop going.
                        raggiunti.push_back(a->getCollegamentoA());
                        daFare.push_back(a->getCollegamentoA());
                    }
                }
            }
        }
        if ((int)raggiunti.size() > risultato) risultato = (int)raggiunti.size();
    }
    return risultato;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0) return -1;
    std::vector<std::string> raggiunti;
    std::vector<std::string> daFare;
    // The first title is not added to `raggiunti`; it counts only if some followed link names it.
    daFare.push_back(content.begin()->getTitolo());
    while (daFare.size() > 0)
    {
        std::string t = daFare[daFare.size() - 1];
        daFare.pop_back();
        for (std::list<Album>::iterator a = content.begin(); a != content.end(); a++)
        {
            if (a->getTitolo() == t)
            {
                bool nuovo = true;
                for (unsigned int r = 0; r < raggiunti.size(); r++)
                {
                    if (raggiunti[r] == a->getCollegamentoA()) nuovo = false;
                }
                if (nuovo)
                {
                    raggiunti.push_back(a->getCollegamentoA());
                    daFare.push_back(a->getCollegamentoA());
                }
            }
        }
    }
    return (int)raggiunti.size();
}
