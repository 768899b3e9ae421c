/*
 * Answers the four archive queries, mixing hand-written loops with set-based code. The most
 * frequent author's price total and the price at sorted position n/2 are worked out by nested
 * passes and a bubble sort. The widest reach over all titles uses the queue walk in spanFrom,
 * while the reach of the first album has its own stack walk inside metodo4. All four return -1
 * when the archive is empty.
 */
#include "ArchivioMusicale.h"

#include <list>
#include <set>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    string migliore = "";
    int quanteMax = -1;
    list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        int quante = 0;
        list<Album>::iterator j = content.begin();
        while (j != content.end()) {
            if ((*j).getAutore() == (*i).getAutore()) {
                quante = quante + 1;
            }
            j++;
        }
        // An author's count is taken afresh at each of their albums, but only a larger one
        // replaces the leader, so the first author to reach the maximum stays.
        if (quante > quanteMax) {
            quanteMax = quante;
            migliore = (*i).getAutore();
        }
        i++;
    }
    int totale = 0;
    i = content.begin();
    while (i != content.end()) {
        if ((*i).getAutore() == migliore) {
            totale = totale + (*i).getPrezzo();
        }
        i++;
    }
    return totale;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    vector<int> prezzi;
    list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        prezzi.push_back((*i).getPrezzo());
        i++;
    }
    // bubble sort
    int n = prezzi.size();
    bool scambiato = true;
    // Sorting ends with the first pass that swaps nothing. The comparison must stay strict,
    // because swapping equal prices would set scambiato on every pass and never finish.
    while (scambiato) {
        scambiato = false;
        int k = 0;
        // Stopping at n - 1 keeps k + 1 in range; with a single price the body does not run.
        while (k < n - 1) {
            if (prezzi[k] > prezzi[k + 1]) {
                int aux = prezzi[k];
                prezzi[k] = prezzi[k + 1];
                prezzi[k + 1] = aux;
                scambiato = true;
            }
            k++;
        }
    }
    return prezzi[n / 2];
}

// level by level: the list is used as a first-in first-out line
static int spanFrom(list<Album>& shelf, const string& seed)
{
    // Holds the link targets reached, without the seed unless a link returns to it. The insert
    // result tells whether a target is new, and only then does it join the line.
    set<string> hit;
    list<string> line;
    line.push_back(seed);
    while (!line.empty())
    {
        auto now = line.front();
        line.pop_front();
        for (auto& rec : shelf)
            if (rec.getTitolo() == now && hit.insert(rec.getCollegamentoA()).second)
                line.push_back(rec.getCollegamentoA());
    }
    return (int)hit.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    set<string> doneSeeds;
    auto widest = -1;
    for (auto& rec : content)
    {
        // A title that occurs on several albums gives the same span each time, so repeats are
        // skipped.
        if (!doneSeeds.insert(rec.getTitolo()).second) continue;
        auto s = spanFrom(content, rec.getTitolo());
        if (s > widest) widest = s;
    }
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    vector<string> visitati;
    vector<string> daFare;
    daFare.push_back(content.front().getTitolo());
    while (daFare.size() > 0) {
        string corrente = daFare.back();
        daFare.pop_back();
        list<Album>::iterator i = content.begin();
        while (i != content.end()) {
            if ((*i).getTitolo() == corrente) {
                string prossimo = (*i).getCollegamentoA();
                bool trovato = false;
                int k = 0;
                // The search stops at the first match, and k then no longer matters because only
                // trovato is read.
                while (k < (int)visitati.size() && !trovato) {
                    if (visitati[k] == prossimo) {
                        trovato = true;
                    }
                    k++;
                }
                if (!trovato) {
                    // Both vectors get the target together: visitati keeps it for good, while
                    // daFare loses it once it is expanded.
                    visitati.push_back(prossimo);
                    daFare.push_back(prossimo);
                }
            }
            i++;
        }
    }
    return visitati.size();
}
