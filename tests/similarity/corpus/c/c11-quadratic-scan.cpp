#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;

struct Numbered {
    Album album;
    int position;  // where it stands in content
};

static vector<Numbered> numbered(const list<Album>& albums) {
    vector<Numbered> out;
    int pos = 0;
    for (const Album& a : albums)
        out.push_back(Numbered{a, pos++});
    return out;
}

// the albums sorted by author, and by position inside one author: each author
// is then one run, and the run's first entry is the author's first album
int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    vector<Numbered> v = numbered(content);
    sort(v.begin(), v.end(), [](const Numbered& x, const Numbered& y) {
        if (x.album.getAutore() != y.album.getAutore())
            return x.album.getAutore() < y.album.getAutore();
        return x.position < y.position;
    });

    int bestLength = 0, bestFirst = 0, bestSum = 0;
    size_t i = 0;
    while (i < v.size()) {
        size_t j = i;
        int sum = 0;
        while (j < v.size() && v[j].album.getAutore() == v[i].album.getAutore()) {
            sum += v[j].album.getPrezzo();
            j++;
        }
        int length = int(j - i);
        int first = v[i].position;
        if (length > bestLength || (length == bestLength && first < bestFirst)) {
            bestLength = length;
            bestFirst = first;
            bestSum = sum;
        }
        i = j;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    vector<Numbered> v = numbered(content);
    stable_sort(v.begin(), v.end(), [](const Numbered& x, const Numbered& y) {
        return x.album.getPrezzo() < y.album.getPrezzo();
    });
    return v[v.size() / 2].album.getPrezzo();
}

// `reached` is both the answer and the work list: entry k is expanded by
// scanning the whole list for the albums titled reached[k]
static int linksFrom(const list<Album>& albums, const string& start) {
    vector<string> reached;
    string current = start;
    size_t k = 0;
    while (true) {
        for (const Album& a : albums) {
            if (a.getTitolo() != current)
                continue;
            string link = a.getCollegamentoA();
            if (find(reached.begin(), reached.end(), link) == reached.end())
                reached.push_back(link);
        }
        if (k == reached.size())
            break;
        current = reached[k];
        k++;
    }
    return int(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int most = 0;
    for (const Album& a : content) {
        int n = linksFrom(content, a.getTitolo());
        if (n > most)
            most = n;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return linksFrom(content, content.front().getTitolo());
}
