/*
 * Copies the album list into a vector and answers four queries from that copy, with -1 when it is
 * empty. The author and price queries use iterator loops, the second with a selection sort. The
 * link queries flag the records whose title can be reached and then count the different links of
 * the flagged ones, which equals the number of titles reached by at least one link. Flags and
 * pending work refer to records by index, so the vector must not change during a search.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// list -> vector
static vector<Album> listToVec(list<Album>& src) {
    vector<Album> out;
    for (list<Album>::iterator p = src.begin(); p != src.end(); ++p)
        out.push_back(*p);
    return out;
}

int ArchivioMusicale::metodo1() {
    vector<Album> recs = listToVec(content);
    if (!recs.empty()) {
        // Stays valid through both loops because recs is not modified after the copy.
        vector<Album>::iterator winner = recs.begin();
        int winnerCount = 0;
        for (vector<Album>::iterator a = recs.begin(); a != recs.end(); ++a) {
            int c = 0;
            for (vector<Album>::iterator b = recs.begin(); b != recs.end(); ++b) {
                if (b->getAutore() == a->getAutore())
                    c++;
            }
            // A later record with the same count does not take over, so ties go to the earliest
            // author.
            if (c > winnerCount) {
                winnerCount = c;
                winner = a;
            }
        }

        int sum = 0;
        for (vector<Album>::iterator a = recs.begin(); a != recs.end(); ++a) {
            if (a->getAutore() == winner->getAutore())
                sum += a->getPrezzo();
        }
        return sum;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    vector<Album> recs = listToVec(content);
    if (!recs.empty()) {
        vector<int> cost;
        for (vector<Album>::iterator a = recs.begin(); a != recs.end(); ++a)
            cost.push_back(a->getPrezzo());

        // Stops at the last element, which is in place once the others are. The test i + 1 != end
        // needs a non-empty vector, ensured by the check above.
        for (vector<int>::iterator i = cost.begin(); i + 1 != cost.end(); ++i) {
            vector<int>::iterator smallest = i;
            for (vector<int>::iterator j = i + 1; j != cost.end(); ++j) {
                if (*j < *smallest)
                    smallest = j;
            }
            if (smallest != i) {
                int keep = *i;
                *i = *smallest;
                *smallest = keep;
            }
        }
        // With 4 costs this is index 2, the higher of the two in the middle.
        return cost[cost.size() / 2];
    } else {
        return -1;
    }
}

// marks the records whose title is reached, then counts their distinct links
static int countFrom(vector<Album>& recs, string origin) {
    int size = recs.size();
    vector<bool> taken(size, false);
    vector<int> work;

    // Albums may share a title, so all records matching origin become starting points.
    for (int k = 0; k < size; k++) {
        if (recs[k].getTitolo() == origin) {
            taken[k] = true;
            work.push_back(k);
        }
    }
    while (work.size() > 0) {
        // Taken from the end, so the latest find is expanded first; the order has no effect on
        // which records end up flagged.
        int at = work.back();
        work.pop_back();
        string dest = recs[at].getCollegamentoA();
        for (int k = 0; k < size; k++) {
            // A record is flagged when it is queued, so it is queued once and circular links come
            // to an end.
            if (!taken[k] && recs[k].getTitolo() == dest) {
                taken[k] = true;
                work.push_back(k);
            }
        }
    }

    int distinct = 0;
    for (int k = 0; k < size; k++) {
        if (!taken[k])
            continue;
        bool dup = false;
        for (int m = 0; m < k; m++) {
            // Compares with earlier flagged records only, so the first holder of each link is the
            // one counted. If A links to B and to C, and B links to C, the links from A are B, C,
            // C and the result is 2.
            if (taken[m] && recs[m].getCollegamentoA() == recs[k].getCollegamentoA())
                dup = true;
        }
        if (!dup)
            distinct++;
    }
    return distinct;
}

int ArchivioMusicale::metodo3() {
    vector<Album> recs = listToVec(content);
    if (!recs.empty()) {
        int top = 0;
        for (vector<Album>::iterator a = recs.begin(); a != recs.end(); ++a) {
            bool repeated = false;
            for (vector<Album>::iterator b = recs.begin(); b != a; ++b) {
                if (b->getTitolo() == a->getTitolo())
                    repeated = true;
            }
            if (repeated)
                continue;
            // Reached only for the first record with a given title, as later ones would start from
            // the same records.
            int got = countFrom(recs, a->getTitolo());
            if (got > top)
                top = got;
        }
        return top;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    vector<Album> recs = listToVec(content);
    if (!recs.empty())
        return countFrom(recs, recs.front().getTitolo());
    else
        return -1;
}
