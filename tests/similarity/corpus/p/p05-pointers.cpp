/*
 * Evaluates the album queries through raw pointers over a temporary vector of album addresses. Two
 * passes find the leading author and then that author's total; a sorted heap array yields the
 * middle price. The link queries start a stack-based walk, either from every title, keeping the
 * largest result, or from the first title alone. Empty lists are turned away with -1 first, which
 * is what allows the later code to read the first element and the leader.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

// Pointers to the albums of the list, in list order; the list itself is never touched.
static std::vector<const Album*> pointersTo(const std::list<Album>& albums) {
    std::vector<const Album*> ptrs;
    for (const Album& a : albums) ptrs.push_back(&a);
    return ptrs;
}

// Is `title` already the link of one of the albums in `reached`?
static bool alreadyReached(const std::vector<const Album*>& reached, const std::string& title) {
    // The end pointer is the data start plus the size, so an empty vector gives an empty range and
    // the answer is false.
    for (const Album* const* p = reached.data(); p != reached.data() + reached.size(); ++p)
        if ((*p)->getCollegamentoA() == title) return true;
    return false;
}

// Every entry of `reached` stands for the title it links to.
static int walk(const std::vector<const Album*>& all, const std::string& start) {
    std::vector<const Album*> reached;
    std::vector<std::string> stack;
    stack.push_back(start);
    const Album* const* first = all.data();
    // These bounds stay valid for the whole walk because `all` is constant here; only `reached`
    // and `stack` grow.
    const Album* const* last = first + all.size();
    while (!stack.empty()) {
        // Copied out, since the pop on the next line destroys the stacked string.
        std::string title = stack.back();
        stack.pop_back();
        for (const Album* const* p = first; p != last; ++p) {
            if ((*p)->getTitolo() != title) continue;
            std::string link = (*p)->getCollegamentoA();
            // Two albums A->C and B->C add C once, whichever is met first. A link that matches no
            // album title still counts, but its search finds nothing to follow.
            if (!alreadyReached(reached, link)) {
                reached.push_back(*p);
                stack.push_back(link);
            }
        }
    }
    return (int)reached.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<const Album*> ptrs = pointersTo(content);
    const Album* const* begin = ptrs.data();
    const Album* const* end = begin + ptrs.size();

    const Album* leader = nullptr;
    int leaderCount = 0;
    for (const Album* const* p = begin; p != end; ++p) {
        int n = 0;
        for (const Album* const* q = begin; q != end; ++q)
            if ((*q)->getAutore() == (*p)->getAutore()) n++;
        // At least one album exists and matches itself, so `leader` is set on the first pass;
        // later ties leave it unchanged.
        if (n > leaderCount) {
            leaderCount = n;
            leader = *p;
        }
    }

    int total = 0;
    for (const Album* const* q = begin; q != end; ++q)
        if ((*q)->getAutore() == leader->getAutore()) total += (*q)->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<const Album*> ptrs = pointersTo(content);
    int n = (int)ptrs.size();

    int* prices = new int[n];
    for (int i = 0; i < n; i++) *(prices + i) = ptrs[i]->getPrezzo();
    std::sort(prices, prices + n);
    // The position is n / 2 after sorting: prices 30, 10, 20 become 10, 20, 30 and give 20. The
    // value is copied out before the array is released.
    int centre = *(prices + n / 2);
    delete[] prices;
    return centre;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<const Album*> ptrs = pointersTo(content);
    int best = -1;
    for (const Album* p : ptrs) {
        int size = walk(ptrs, p->getTitolo());
        // Any walk from an existing title finds at least that album's link, so the initial -1 is
        // replaced on the first pass.
        if (size > best) best = size;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<const Album*> ptrs = pointersTo(content);
    return walk(ptrs, (*ptrs.data())->getTitolo());
}
