/*
 * Answers four questions about the album list: the summed price of the author with the most
 * albums, the middle price, the widest reach along links from title to title, and the reach from
 * the first album. An empty list gives -1 in each case. The last three copy the list into fixed
 * arrays through load and work by index, so they consider no more than the first 1024 albums.
 */
#include "ArchivioMusicale.h"
#include <array>
#include <string>

namespace {

constexpr int kMaxAlbums = 1024;

struct Table {
    std::array<std::string, kMaxAlbums> name;
    std::array<std::string, kMaxAlbums> dest;
    std::array<int, kMaxAlbums> value;
    // Slots from this index up are unset or stale, so loops must stop here.
    int used = 0;
};

void load(const std::list<Album>& src, Table& t)
{
    t.used = 0;
    for (const Album& a : src) {
        if (t.used == kMaxAlbums) break;
        t.name[t.used] = a.getTitolo();
        t.dest[t.used] = a.getCollegamentoA();
        t.value[t.used] = a.getPrezzo();
        t.used++;
    }
}

int find_slot(const std::array<std::string, kMaxAlbums>& keys, int n, const std::string& key)
{
    for (int i = 0; i < n; i++) {
        if (keys[i] == key) return i;
    }
    return -1;
}

int walk_from(const Table& t, const std::string& start)
{
    // Both buffers keep old text between calls, hidden by the zeroed counters. Calls must not
    // overlap, because they share these arrays.
    static std::array<std::string, kMaxAlbums> seen;
    static std::array<std::string, kMaxAlbums> todo;
    int seen_n = 0;
    int todo_n = 0;
    // The start is not put in seen, so it counts only if a link leads back to it: A to B and B to
    // A gives 2 from A.
    todo[todo_n++] = start;
    while (todo_n > 0) {
        std::string cur = todo[--todo_n];
        for (int i = 0; i < t.used; i++) {
            if (t.name[i] != cur) continue;
            if (find_slot(seen, seen_n, t.dest[i]) >= 0) continue;
            seen[seen_n++] = t.dest[i];
            todo[todo_n++] = t.dest[i];
        }
    }
    return seen_n;
}

}  // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::array<std::string, kMaxAlbums> authors;
    std::array<int, kMaxAlbums> hits{};
    std::array<int, kMaxAlbums> sums{};
    int n = 0;
    for (const Album& a : content) {
        int s = find_slot(authors, n, a.getAutore());
        if (s < 0) {
            s = n++;
            authors[s] = a.getAutore();
        }
        hits[s]++;
        sums[s] += a.getPrezzo();
    }
    int top = 0;
    for (int i = 1; i < n; i++) {
        // Strictly greater, so a tie stays with the author met first.
        if (hits[i] > hits[top]) top = i;
    }
    return sums[top];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    Table t;
    load(content, t);
    // insertion sort on the price slots
    for (int i = 1; i < t.used; i++) {
        int v = t.value[i];
        int j = i - 1;
        while (j >= 0 && t.value[j] > v) {
            t.value[j + 1] = t.value[j];
            j--;
        }
        t.value[j + 1] = v;
    }
    // With an even count this is the upper middle: 5, 7, 9, 12 gives index 2, so 9.
    return t.value[t.used / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Table t;
    load(content, t);
    int best = -1;
    for (int i = 0; i < t.used; i++) {
        int r = walk_from(t, t.name[i]);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Table t;
    load(content, t);
    return walk_from(t, t.name[0]);
}
