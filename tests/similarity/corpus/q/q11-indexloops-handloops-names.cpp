/*
 * Computes the top author's revenue, the upper median price and link reachability through maps
 * copied into vectors and scanned by index. Most methods first copy the list into `rows`, because
 * std::list has no subscript access. spanTable measures the reachable set of each distinct title;
 * metodo3 scans it for the largest size and metodo4 looks up the first album's title. An empty
 * list gives -1 before any table is built.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<Album> rows(content.begin(), content.end());
    std::map<std::string, int> hits;
    std::map<std::string, int> firstRow;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        hits[rows[r].getAutore()] += 1;
        // A repeated author does not overwrite the entry, so the stored row stays the author's
        // first.
        firstRow.emplace(rows[r].getAutore(), static_cast<int>(r));
    }

    std::vector<std::pair<std::string, int>> board(hits.begin(), hits.end());
    // best entry: more albums, then the earlier first album
    std::size_t lead = 0;
    // `board` is in alphabetical order from the map, not list order, so the tie-break on firstRow
    // is needed: for Z, A, A, Z both have 2 and Z must win with row 0.
    for (std::size_t k = 1; k < board.size(); ++k) {
        if (board[k].second > board[lead].second ||
            (board[k].second == board[lead].second &&
             firstRow.at(board[k].first) < firstRow.at(board[lead].first)))
            lead = k;
    }

    const std::string& champ = board[lead].first;
    int income = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].getAutore() == champ) income += rows[r].getPrezzo();
    return income;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<Album> rows(content.begin(), content.end());
    std::map<int, int> bars;
    for (std::size_t r = 0; r < rows.size(); ++r) ++bars[rows[r].getPrezzo()];
    std::vector<std::pair<int, int>> cells(bars.begin(), bars.end());

    const int goal = static_cast<int>(rows.size() / 2);
    int running = 0;
    // The map yields prices in ascending order, so the cells need no sort. With 5, 7, 7, 9 the
    // goal is 2; the running count goes 1, then 3, and 7 is returned.
    for (std::size_t c = 0; c < cells.size(); ++c) {
        running += cells[c].second;
        if (running > goal) return cells[c].first;
    }
    // The running count ends at the album total, which exceeds half of it for a non-empty list, so
    // the loop returns first.
    return cells.back().first;
}

namespace {

std::vector<std::pair<std::string, int>> spanTable(const std::list<Album>& albums) {
    std::vector<Album> rows(albums.begin(), albums.end());
    std::map<std::string, std::set<std::string>> succ;
    // Albums with the same title share one entry, whose set holds all their distinct links.
    for (std::size_t r = 0; r < rows.size(); ++r) succ[rows[r].getTitolo()].insert(rows[r].getCollegamentoA());

    std::vector<std::pair<std::string, int>> table;
    for (const auto& node : succ) {
        std::set<std::string> got;
        std::vector<std::string> stack(node.second.begin(), node.second.end());
        // Seeding `got` with the direct links prevents them from being stacked a second time.
        got.insert(stack.begin(), stack.end());
        while (!stack.empty()) {
            const std::string here = stack.back();
            stack.pop_back();
            auto found = succ.find(here);
            // A title absent from `succ` ends this branch; its name is already counted in `got`.
            if (found == succ.end()) continue;
            for (const auto& nxt : found->second)
                if (got.insert(nxt).second) stack.push_back(nxt);
        }
        table.emplace_back(node.first, static_cast<int>(got.size()));
    }
    return table;
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto table = spanTable(content);
    // Index 0 exists because a non-empty list yields at least one title.
    int top = table[0].second;
    for (std::size_t k = 1; k < table.size(); ++k)
        if (table[k].second > top) top = table[k].second;
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::string head = content.front().getTitolo();
    auto table = spanTable(content);
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].first == head) return table[k].second;
    return -1;
}
