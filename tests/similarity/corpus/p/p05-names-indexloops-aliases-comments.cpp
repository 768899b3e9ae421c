/*
 * Answers questions about the stored albums by working on a vector of their addresses, rebuilt on
 * every call and indexed by position. Author counting compares every album with every other, the
 * middle price comes from a sorted array, and the link answers come from a walk with its own
 * stack. Each query returns -1 for an empty list before anything is dereferenced. The walk's
 * result is the number of distinct links it could follow.
 */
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

// True if one of the albums in `arrivals` already links to `name`.
static bool seenBefore(const RefList& arrivals, const std::string& name) {
    // Linear scan over the albums accepted so far; their links are pairwise different because
    // `dig` adds an album only when this returns false.
    for (size_t i = 0; i < arrivals.size(); ++i)
        if (arrivals[i]->getCollegamentoA() == name) return true;
    return false;
}

// Depth-first with an explicit stack; an album in `arrivals` means "its link was reached".
static int dig(const RefList& refs, const std::string& beginAt) {
    RefList arrivals;
    std::vector<std::string> openList;
    openList.push_back(beginAt);
    while (!openList.empty()) {
        std::string name = openList.back();
        openList.pop_back();
        for (size_t i = 0; i < refs.size(); ++i) {
            // Several albums may share a title, so the scan goes on after a match and follows the
            // link of each one.
            if (refs[i]->getTitolo() != name) continue;
            std::string target = refs[i]->getCollegamentoA();
            if (!seenBefore(arrivals, target)) {
                // Recorded before its title is searched, so a link back to it is refused later.
                // With A->B, B->A, starting at A: B is accepted, then A, then B is refused and the
                // result is 2.
                arrivals.push_back(refs[i]);
                openList.push_back(target);
            }
        }
    }
    return (int)arrivals.size();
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
        // The list is not empty and every album matches itself, so the first pass gives k >= 1 and
        // sets `top` before it is used below.
        if (k > topN) {
            topN = k;
            top = refs[i];
        }
    }

    int spent = 0;
    for (size_t j = 0; j < refs.size(); ++j)
        if (refs[j]->getAutore() == top->getAutore()) spent += refs[j]->getPrezzo();
    return spent;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    RefList refs = collect(content);
    int count = (int)refs.size();

    // plain heap array, released before returning
    int* priceBuf = new int[count];
    for (int i = 0; i < count; i++) priceBuf[i] = refs[i]->getPrezzo();
    std::sort(priceBuf, priceBuf + count);
    // With five prices this is index 2, the true middle; with four it is also index 2, the higher
    // of the two middle ones.
    int mid = priceBuf[count / 2];
    delete[] priceBuf;
    return mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    RefList refs = collect(content);
    int most = -1;
    for (size_t i = 0; i < refs.size(); ++i) {
        int s = dig(refs, refs[i]->getTitolo());
        if (s > most) most = s;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    RefList refs = collect(content);
    // Index 0 is the front of the list, because `collect` keeps list order.
    return dig(refs, refs[0]->getTitolo());
}
