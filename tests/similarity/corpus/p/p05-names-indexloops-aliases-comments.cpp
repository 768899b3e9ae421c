#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

typedef const Album* AlbumRef;
typedef std::vector<AlbumRef> RefList;

// Addresses of the albums, front to back; we only read through them.
static RefList collect(const std::list<Album>& src) {
    RefList refs;
    for (const Album& x : src) refs.push_back(&x);
    return refs;
}

// True if one of the albums in `hits` already links to `name`.
static bool known(const RefList& hits, const std::string& name) {
    for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i]->getCollegamentoA() == name) return true;
    return false;
}

// Depth-first with an explicit stack; an album in `hits` means "its link was reached".
static int explore(const RefList& refs, const std::string& root) {
    RefList hits;
    std::vector<std::string> todo;
    todo.push_back(root);
    while (!todo.empty()) {
        std::string name = todo.back();
        todo.pop_back();
        for (size_t i = 0; i < refs.size(); ++i) {
            if (refs[i]->getTitolo() != name) continue;
            std::string target = refs[i]->getCollegamentoA();
            if (!known(hits, target)) {
                hits.push_back(refs[i]);
                todo.push_back(target);
            }
        }
    }
    return (int)hits.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    RefList refs = collect(content);

    AlbumRef top = nullptr;
    int topN = 0;
    for (size_t i = 0; i < refs.size(); ++i) {
        int k = 0;
        for (size_t j = 0; j < refs.size(); ++j)
            if (refs[j]->getAutore() == refs[i]->getAutore()) k++;
        if (k > topN) {
            topN = k;
            top = refs[i];
        }
    }

    int money = 0;
    for (size_t j = 0; j < refs.size(); ++j)
        if (refs[j]->getAutore() == top->getAutore()) money += refs[j]->getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    RefList refs = collect(content);
    int count = (int)refs.size();

    // plain heap array, released before returning
    int* cost = new int[count];
    for (int i = 0; i < count; i++) cost[i] = refs[i]->getPrezzo();
    std::sort(cost, cost + count);
    int mid = cost[count / 2];
    delete[] cost;
    return mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    RefList refs = collect(content);
    int most = -1;
    for (size_t i = 0; i < refs.size(); ++i) {
        int s = explore(refs, refs[i]->getTitolo());
        if (s > most) most = s;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    RefList refs = collect(content);
    return explore(refs, refs[0]->getTitolo());
}
