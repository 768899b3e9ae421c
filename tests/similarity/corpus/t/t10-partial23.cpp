/*
 * Answers the four queries on content, each by a different technique, with -1 for an empty list.
 * The author query groups sorted positions into runs, and the price query partly sorts a heap
 * array. The widest-reach query fills two arrays and calls span for every title, while the
 * first-title query turns titles into numbers and follows an adjacency list recursively.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace std;

// Sort positions by author (stable, so each run starts at the author's first
// album) and pick the longest run; on equal length the run whose first album
// is earlier.
int ArchivioMusicale::metodo1() {
    vector<Album> rows(content.begin(), content.end());
    if (rows.empty())
        return -1;
    // Sorting positions instead of albums keeps the original list index at hand for the tie rule.
    vector<int> order(rows.size());
    iota(order.begin(), order.end(), 0);
    stable_sort(order.begin(), order.end(),
                [&](int x, int y) { return rows[x].getAutore() < rows[y].getAutore(); });
    int bestLen = 0, bestFirst = 0, bestSum = 0;
    size_t runStart = 0;
    while (runStart < order.size()) {
        size_t runEnd = runStart;
        int runSum = 0;
        const string who = rows[order[runStart]].getAutore();
        while (runEnd < order.size() && rows[order[runEnd]].getAutore() == who)
            runSum += rows[order[runEnd++]].getPrezzo();
        int len = (int)(runEnd - runStart);
        int first = order[runStart];
        // For authors B, A, B, A the order becomes 1, 3, 0, 2. Run A comes first with length 2 and
        // first album 1, then run B has equal length but first album 0, so B wins. The first run
        // always enters because bestLen starts at 0.
        if (len > bestLen || (len == bestLen && first < bestFirst)) {
            bestLen = len;
            bestFirst = first;
            bestSum = runSum;
        }
        // runEnd is at least one past runStart, since the album at runStart matches its own
        // author, so the outer loop always advances.
        runStart = runEnd;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    int size = (int)content.size();
    if (size != 0) {
        int* cost = new int[size];
        int w = 0;
        list<Album>::iterator it = content.begin();
        while (it != content.end()) {
            cost[w] = it->getPrezzo();
            ++w;
            ++it;
        }
        // smallest-first selection up to the middle slot
        int slot = 0;
        while (slot <= size / 2) {
            int low = slot;
            // For int prices this is the same as cost[r] < cost[low], so equal prices leave low
            // unchanged.
            for (int r = slot + 1; r < size; r++)
                if (!(cost[r] >= cost[low]))
                    low = r;
            int keep = cost[slot];
            cost[slot] = cost[low];
            cost[low] = keep;
            ++slot;
        }
        // Saved before delete[]. For size 1 the slot is 0, for size 4 it is 2, the upper middle.
        int answer = cost[size / 2];
        delete[] cost;
        return answer;
    } else {
        return -1;
    }
}

// count of titles reachable from `origin`; names and targets have len entries
static int span(const string* names, const string* targets, int len, const string& origin) {
    string* met = new string[len];
    string* todo = new string[len + 1];
    int metCount = 0, top = 0;
    todo[top++] = origin;
    while (top > 0) {
        string here = todo[--top];
        for (int k = 0; k < len; k++) {
            if (names[k] == here) {
                bool already = false;
                for (int m = 0; m < metCount; m++)
                    if (met[m] == targets[k])
                        already = true;
                if (already)
                    continue;
                // Marking and pushing go together: a title in met is never pushed again, so cycles
                // end and the fixed arrays cannot overflow.
                met[metCount++] = targets[k];
                todo[top++] = targets[k];
            }
        }
    }
    delete[] met;
    delete[] todo;
    return metCount;
}

int ArchivioMusicale::metodo3() {
    int len = (int)content.size();
    if (len != 0) {
        string* names = new string[len];
        string* targets = new string[len];
        int k = 0;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it, ++k) {
            names[k] = it->getTitolo();
            targets[k] = it->getCollegamentoA();
        }
        // Each span result is at least 1, since the starting title belongs to an album whose link
        // is counted, so -1 is always replaced.
        int widest = -1;
        for (k = 0; k < len; k++) {
            int s = span(names, targets, len, names[k]);
            if (s > widest)
                widest = s;
        }
        delete[] names;
        delete[] targets;
        return widest;
    } else {
        return -1;
    }
}

// Number every title, keep an adjacency list of numbers, mark by recursion.
int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    map<string, int> id;
    auto idOf = [&](const string& t) {
        auto pos = id.find(t);
        if (pos != id.end())
            return pos->second;
        // The size is taken before the insertion, so new titles get 0, 1, 2 and so on without
        // gaps, as needed for use as vector indexes.
        int fresh = (int)id.size();
        id[t] = fresh;
        return fresh;
    };
    vector<vector<int>> out;
    for (const Album& a : content) {
        int from = idOf(a.getTitolo());
        int to = idOf(a.getCollegamentoA());
        // One album can add two numbers. Growing out to cover both gives even a link that is no
        // album's title an empty row, which dive can read.
        if ((int)out.size() < (int)id.size())
            out.resize(id.size());
        out[from].push_back(to);
    }
    vector<char> mark(id.size(), 0);
    int marked = 0;
    // The lambda calls itself through the std::function variable, so it captures by reference.
    // Recursion can go as deep as the number of distinct titles on a long chain.
    function<void(int)> dive = [&](int node) {
        for (int next : out[node])
            if (!mark[next]) {
                // The mark is set before the recursive call; otherwise two titles linking to each
                // other would recurse without end.
                mark[next] = 1;
                ++marked;
                dive(next);
            }
    };
    // This title already has a number, so the lookup adds none and mark and out keep the right
    // size. Its node is not marked here and counts only if a link leads to it.
    dive(idOf(content.front().getTitolo()));
    return marked;
}
