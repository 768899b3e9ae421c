/*
 * Answers the queries with preallocated vectors and explicit fill counts instead of growing
 * containers. load copies the list into a Table, whose rows hold title, link and price; walk_from
 * follows links through that table with the help of expand_one and find_slot. The author query
 * keeps its own parallel vectors and skips the table. A Table is local to each call, and an empty
 * list gives -1.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

namespace {

constexpr int kMaxAlbums = 1024;

// Parallel columns: index i means the same album in all three, and only the rows below used hold
// data.
struct Table {
    std::vector<std::string> name = std::vector<std::string>(kMaxAlbums);
    std::vector<std::string> dest = std::vector<std::string>(kMaxAlbums);
    std::vector<int> value = std::vector<int>(kMaxAlbums, 0);
    int used = 0;
};

void load(const std::list<Album>& src, Table& t)
{
    t.used = 0;
    for (const Album& a : src) {
        // Stopping at the capacity keeps the indexed writes below inside the columns; albums after
        // the first 1024 are not loaded.
        if (t.used == kMaxAlbums) break;
        t.name[t.used] = a.getTitolo();
        t.dest[t.used] = a.getCollegamentoA();
        t.value[t.used] = a.getPrezzo();
        t.used++;
    }
    if (t.used > kMaxAlbums) t.used = kMaxAlbums;
}

auto find_slot = [](const std::vector<std::string>& keys, int n, const std::string& key) {
    // n limits the search to filled slots, as the vectors are sized in advance and hold unused
    // entries past it.
    for (int i = 0; i < n && i < (int)keys.size(); i++) {
        if (keys[i] == key) return i;
    }
    return -1;
};

void expand_one(const Table& t, const std::string& cur, std::vector<std::string>& seen, int& seen_n,
                std::vector<std::string>& todo, int& todo_n)
{
    for (int i = 0; i < t.used; i++) {
        if (t.name[i] != cur) continue;
        if (find_slot(seen, seen_n, t.dest[i]) >= 0) continue;
        seen[seen_n++] = t.dest[i];
        todo[todo_n++] = t.dest[i];
    }
}

int walk_from(const Table& t, const std::string& start)
{
    std::vector<std::string> seen(kMaxAlbums);
    std::vector<std::string> todo(kMaxAlbums + 1);
    int seen_n = 0;
    int todo_n = 0;
    todo[todo_n++] = start;
    while (todo_n > 0) {
        // Must be a copy: expand_one receives it by reference and may write its first new title
        // into the very slot just popped.
        std::string cur = todo[--todo_n];
        expand_one(t, cur, seen, seen_n, todo, todo_n);
    }
    if (seen_n > t.used) return -1;
    return seen_n;
}

}  // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<std::string> authors(kMaxAlbums);
    std::vector<int> hits(kMaxAlbums, 0);
    std::vector<int> sums(kMaxAlbums, 0);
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
    if (n == 0) return -1;
    int top = 0;
    for (int i = 1; i < n; i++) {
        // Slots are numbered by first appearance, so the strict comparison keeps the earlier
        // author on a tie.
        if (hits[i] > hits[top]) top = i;
    }
    return sums[top];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    Table t;
    load(content, t);
    // Shifts larger values right until x fits. For 30, 10, 20 the steps give 10, 30, 20 and then
    // 10, 20, 30, so index 1 returns 20.
    auto insertion_sort = [](std::vector<int>& v, int used) {
        for (int i = 1; i < used; i++) {
            int x = v[i];
            int j = i - 1;
            while (j >= 0 && v[j] > x) {
                v[j + 1] = v[j];
                j--;
            }
            v[j + 1] = x;
        }
    };
    // Sorts the price column alone, so prices no longer line up with names and links; this table
    // is not used for anything else. Passing used keeps the zero-filled tail out of the order.
    insertion_sort(t.value, t.used);
    for (int i = 1; i < t.used; i++) {
        if (t.value[i - 1] > t.value[i]) return -1;
    }
    return t.value[t.used / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Table t;
    load(content, t);
    int best = -1;
    for (int i = 0; i < t.used; i++) {
        // The walk starts from a title but counts it only if some link leads back to it.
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
