/*
 * Finds the leading author from runs of sorted pairs, the middle price from a tally, and link
 * counts from a breadth-first search over the raw list. The search takes one start title; one
 * query tries each distinct title and keeps the maximum, the other uses the first album's. With no
 * albums, each query returns -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <queue>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace std;

/*
 * metodo1 - sort (author, position) pairs so that each author's albums stand
 * together, first position first; then one pass over the runs.
 */
int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    vector<pair<string, int>> byAuthor;
    int pos = 0;
    for (const Album &a : content)
        byAuthor.push_back({a.getAutore(), pos++});
    sort(byAuthor.begin(), byAuthor.end());

    string chosen;
    int chosenSize = 0, chosenFirst = 0;
    size_t run = 0;
    while (run < byAuthor.size()) {
        // `end` stops one past the run's last pair, so end - run is the author's album count and
        // `run` can jump straight to it.
        size_t end = run;
        while (end < byAuthor.size() && byAuthor[end].first == byAuthor[run].first)
            end++;
        int size = (int)(end - run);
        int first = byAuthor[run].second;
        // Drops a run that is smaller, or equal in size but starting later in the list. With X at
        // positions 1 and 2 and Y at 0 and 3, X comes up first, then Y passes this test because 0
        // is less than 1. The first run always passes, since its size is at least 1.
        if (size < chosenSize || (size == chosenSize && first >= chosenFirst)) {
            run = end;
            continue;
        }
        chosen = byAuthor[run].first;
        chosenSize = size;
        chosenFirst = first;
        run = end;
    }

    int total = 0;
    for (const Album &a : content)
        if (a.getAutore() != chosen)
            continue;
        else
            total += a.getPrezzo();
    return total;
}

/*
 * metodo2 - how many albums have each price; walk the prices upwards until
 * position n/2 is passed.
 */
int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    map<int, int> howMany;
    for (const Album &a : content)
        howMany[a.getPrezzo()]++;
    int target = (int)content.size() / 2;
    int seen = 0;
    for (auto &entry : howMany) {
        seen += entry.second;
        // Equality must continue: positions start at 0, so `seen` albums cover positions up to
        // seen - 1. With prices 2, 2, 5 the target is 1 and `seen` is 2 after the first price,
        // giving 2.
        if (seen <= target)
            continue;
        return entry.first;
    }
    return -1; // not reached: the counts add up to the size
}

/*
 * breadth first visit from one title
 */
static int bfs(list<Album> &albums, const string &from) {
    // Holds only titles that some link led to; `from` is queued without being added, so it counts
    // only when linked back to.
    unordered_set<string> reached;
    queue<string> q;
    q.push(from);
    while (!q.empty()) {
        string current = q.front();
        q.pop();
        for (const Album &a : albums) {
            // There is no break after a match, because several albums may share this title and
            // each contributes its own link.
            if (a.getTitolo() == current) {
                string to = a.getCollegamentoA();
                if (reached.find(to) != reached.end()) {
                    continue;
                } else {
                    reached.insert(to);
                    q.push(to);
                }
            }
        }
    }
    return (int)reached.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    unordered_set<string> tried;
    int most = -1;
    for (const Album &a : content) {
        // The visit runs only when the insert succeeds, so a repeated title costs one lookup
        // instead of another search.
        if (tried.insert(a.getTitolo()).second)
            most = max(most, bfs(content, a.getTitolo()));
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return bfs(content, content.begin()->getTitolo());
}
