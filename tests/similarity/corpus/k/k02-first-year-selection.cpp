#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// copy the list into a vector so I can use indexes
static vector<Album> toVector(list<Album>& l) {
    vector<Album> v;
    for (list<Album>::iterator it = l.begin(); it != l.end(); ++it)
        v.push_back(*it);
    return v;
}

int ArchivioMusicale::metodo1() {
    vector<Album> albums = toVector(content);
    int n = albums.size();
    if (n == 0)
        return -1;

    int bestIndex = 0;
    int bestCount = 0;
    for (int i = 0; i < n; i++) {
        int count = 0;
        for (int j = 0; j < n; j++) {
            if (albums[j].getAutore() == albums[i].getAutore())
                count++;
        }
        if (count > bestCount) {
            bestCount = count;
            bestIndex = i;
        }
    }

    int total = 0;
    for (int i = 0; i < n; i++) {
        if (albums[i].getAutore() == albums[bestIndex].getAutore())
            total += albums[i].getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    vector<Album> albums = toVector(content);
    int n = albums.size();
    if (n == 0)
        return -1;

    vector<int> prices(n);
    for (int i = 0; i < n; i++)
        prices[i] = albums[i].getPrezzo();

    // selection sort
    for (int i = 0; i < n - 1; i++) {
        int minPos = i;
        for (int j = i + 1; j < n; j++) {
            if (prices[j] < prices[minPos])
                minPos = j;
        }
        if (minPos != i) {
            int tmp = prices[i];
            prices[i] = prices[minPos];
            prices[minPos] = tmp;
        }
    }
    return prices[n / 2];
}

// How many different titles can be reached from start with one or more links.
// visited[i] is true when album i has been taken (its title was reached),
// then the answer is the number of different links of the taken albums.
static int reachable(vector<Album>& albums, string start) {
    int n = albums.size();
    vector<bool> visited(n, false);
    vector<int> todo;

    for (int i = 0; i < n; i++) {
        if (albums[i].getTitolo() == start) {
            visited[i] = true;
            todo.push_back(i);
        }
    }
    while (todo.size() > 0) {
        int cur = todo.back();
        todo.pop_back();
        string next = albums[cur].getCollegamentoA();
        for (int j = 0; j < n; j++) {
            if (!visited[j] && albums[j].getTitolo() == next) {
                visited[j] = true;
                todo.push_back(j);
            }
        }
    }

    int result = 0;
    for (int i = 0; i < n; i++) {
        if (!visited[i])
            continue;
        bool seenBefore = false;
        for (int k = 0; k < i; k++) {
            if (visited[k] && albums[k].getCollegamentoA() == albums[i].getCollegamentoA())
                seenBefore = true;
        }
        if (!seenBefore)
            result++;
    }
    return result;
}

int ArchivioMusicale::metodo3() {
    vector<Album> albums = toVector(content);
    int n = albums.size();
    if (n == 0)
        return -1;

    int best = 0;
    for (int i = 0; i < n; i++) {
        // the same title gives the same answer, do it only the first time
        bool done = false;
        for (int k = 0; k < i; k++) {
            if (albums[k].getTitolo() == albums[i].getTitolo())
                done = true;
        }
        if (done)
            continue;
        int r = reachable(albums, albums[i].getTitolo());
        if (r > best)
            best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    vector<Album> albums = toVector(content);
    if (albums.size() == 0)
        return -1;
    return reachable(albums, albums[0].getTitolo());
}
