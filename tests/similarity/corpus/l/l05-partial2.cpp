/*
 * Answers the queries with position lists, two heaps and a reachability matrix. metodo1 groups
 * album positions by author, and metodo2 feeds prices through MedianKeeper. closure numbers titles
 * and links in the caller's index map, then fills a matrix; metodo3 and metodo4 need that same map
 * to find a title's row. Every query returns -1 on an empty list.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <string>
#include <vector>

using namespace std;

// Query 1: albums grouped by author, as lists of positions.
int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    map<string, vector<int>> positions;
    vector<int> prices;
    vector<string> authors;
    for (const Album& a : content) {
        positions[a.getAutore()].push_back(prices.size());
        prices.push_back(a.getPrezzo());
        authors.push_back(a.getAutore());
    }
    const vector<int>* group = nullptr;
    for (const string& who : authors) {
        const vector<int>& g = positions[who];
        // Authors are walked in album order, so a strict comparison keeps the earliest on a tie.
        // Map nodes do not move, so the pointer stays valid.
        if (group == nullptr || g.size() > group->size())
            group = &g;
    }
    int sum = 0;
    for (int pos : *group)
        sum += prices[pos];
    return sum;
}

// Query 2
class MedianKeeper {
    priority_queue<int> small_;
    priority_queue<int, vector<int>, greater<int>> big_;

  public:
    void push(int v) {
        if (big_.empty() || v >= big_.top())
            big_.push(v);
        else
            small_.push(v);
        // big_ must end with as many values as small_ or one more; of 10, 20, 30, 40 it holds 30
        // and 40, and its top is 30.
        if (big_.size() > small_.size() + 1) {
            small_.push(big_.top());
            big_.pop();
        }
        if (small_.size() > big_.size()) {
            big_.push(small_.top());
            small_.pop();
        }
    }
    int upperMiddle() const { return big_.top(); }
};

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    MedianKeeper keeper;
    for (const Album& a : content)
        keeper.push(a.getPrezzo());
    return keeper.upperMiddle();
}

// Queries 3 and 4: adjacency matrix over the distinct titles, closed transitively.
static vector<vector<bool>> closure(const list<Album>& c, map<string, int>& index) {
    for (const Album& a : c) {
        // The size is read before insertion, so new names get 0, 1, 2 and so on, while a known
        // name keeps its number.
        index.emplace(a.getTitolo(), index.size());
        index.emplace(a.getCollegamentoA(), index.size());
    }
    size_t n = index.size();
    vector<vector<bool>> m(n, vector<bool>(n, false));
    for (const Album& a : c)
        m[index[a.getTitolo()]][index[a.getCollegamentoA()]] = true;
    // k must be the outer loop: after round k, m[i][j] covers paths whose inner stops are numbered
    // at most k. A title reaches itself only through a cycle.
    for (size_t k = 0; k < n; k++)
        for (size_t i = 0; i < n; i++)
            if (m[i][k])
                for (size_t j = 0; j < n; j++)
                    if (m[k][j])
                        m[i][j] = true;
    return m;
}

static int rowCount(const vector<bool>& row) {
    int c = 0;
    for (bool b : row)
        if (b)
            c++;
    return c;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    map<string, int> index;
    vector<vector<bool>> m = closure(content, index);
    int best = -1;
    for (const Album& a : content) {
        int c = rowCount(m[index[a.getTitolo()]]);
        if (c > best)
            best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    map<string, int> index;
    vector<vector<bool>> m = closure(content, index);
    return rowCount(m[index[content.front().getTitolo()]]);
}
