/*
 * Computes four figures from the album list, each method doing its work inside a non-empty check
 * and falling through to -1 otherwise. The author total runs on the list itself, while the middle
 * price and the two reach figures first take a Snapshot of at most CAP albums. Reach follows an
 * album's link to the albums whose title equals it, and counts distinct link texts, including
 * those that match no title.
 */
#include "ArchivioMusicale.h"
#include <array>
#include <string>

namespace {

constexpr int CAP = 1024;
using StrBuf = std::array<std::string, CAP>;
using IntBuf = std::array<int, CAP>;

/* flattened copy of the archive */
struct Snapshot {
    StrBuf title;
    StrBuf link;
    IntBuf price;
    // Number of valid entries, the same for all three buffers; index k describes one album in each
    // of them.
    int count = 0;
};

/* copy the list into the buffers */
void fill(const std::list<Album>& src, Snapshot& s)
{
    s.count = 0;
    for (const Album& x : src) {
        if (s.count != CAP) {
            s.title[s.count] = x.getTitolo();
            s.link[s.count] = x.getCollegamentoA();
            s.price[s.count] = x.getPrezzo();
            s.count++;
        } else {
            break;
        }
    }
}

/* position of key, or -1 */
int index_of(const StrBuf& buf, int len, const std::string& key)
{
    for (int k = 0; k < len; k++) {
        if (buf[k] == key) return k;
    }
    return -1;
}

/* depth-first count of reachable titles */
int reach_count(const Snapshot& s, const std::string& origin)
{
    // Static, so the text outlives the call. Only entries below nvis and sp mean anything, and two
    // calls may not run at once.
    static StrBuf visited;
    static StrBuf stack;
    int nvis = 0;
    int sp = 0;
    stack[sp++] = origin;
    while (sp > 0) {
        // Popping before the scan frees the origin's slot. Each distinct link is pushed once, so
        // CAP slots are enough.
        std::string top = stack[--sp];
        for (int k = 0; k < s.count; k++) {
            if (s.title[k] == top) {
                if (index_of(visited, nvis, s.link[k]) < 0) {
                    // Recorded before it is expanded, which stops a cycle from pushing the same
                    // link again.
                    visited[nvis++] = s.link[k];
                    stack[sp++] = s.link[k];
                }
            }
        }
    }
    return nvis;
}

}  // namespace

int ArchivioMusicale::metodo1()
{
    if (!content.empty()) {
        StrBuf who;
        // The braces zero the counters; the loop below adds to a new slot without setting it
        // first.
        IntBuf cnt{};
        IntBuf tot{};
        int used = 0;
        for (const Album& x : content) {
            int slot = index_of(who, used, x.getAutore());
            if (slot >= 0) {
                /* known author */
            } else {
                slot = used++;
                who[slot] = x.getAutore();
            }
            cnt[slot]++;
            tot[slot] += x.getPrezzo();
        }
        int lead = 0;
        for (int k = 1; k < used; k++) {
            if (cnt[k] > cnt[lead]) lead = k;
        }
        return tot[lead];
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty()) {
        Snapshot s;
        fill(content, s);
        /* insertion sort */
        for (int k = 1; k < s.count; k++) {
            int key = s.price[k];
            int m = k - 1;
            while (m >= 0 && s.price[m] > key) {
                s.price[m + 1] = s.price[m];
                m--;
            }
            s.price[m + 1] = key;
        }
        // Three prices 4, 8, 10 give index 1, so 8; two prices give the larger one.
        return s.price[s.count / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty()) {
        Snapshot s;
        fill(content, s);
        int top = -1;
        for (int k = 0; k < s.count; k++) {
            // Duplicate titles are walked again with the same result, which cannot change the
            // maximum.
            int here = reach_count(s, s.title[k]);
            if (here > top) top = here;
        }
        return top;
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty()) {
        Snapshot s;
        fill(content, s);
        return reach_count(s, s.title[0]);
    }
    return -1;
}
