/*
 * Computes the album figures, each method building its own data from `content` and sharing no
 * helper. Authors go into a small table, prices into a sorted list, and links into boolean rows or
 * a map of targets. The two link methods differ in approach: one grows all reachability rows
 * together, the other follows the links recursively from the first title. Each returns -1 for an
 * empty list.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::pair<std::string, int>> table;  // authors in order of first album, with counts
    for (const Album& album : content) {
        bool placed = false;
        for (std::pair<std::string, int>& row : table) {
            if (row.first == album.getAutore()) {
                row.second++;
                placed = true;
                break;
            }
        }
        if (!placed) table.push_back(std::make_pair(album.getAutore(), 1));
    }
    std::size_t pick = 0;
    // Rows stand in order of first album, so the strict comparison leaves a tie with the earlier
    // author.
    for (std::size_t r = 1; r < table.size(); r++)
        if (table[r].second > table[pick].second) pick = r;
    int result = 0;
    for (const Album& album : content)
        if (album.getAutore() == table[pick].first) result += album.getPrezzo();
    return result;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> ascending;  // kept in order while it is filled: insertion sort
    for (const Album& album : content) {
        std::list<int>::iterator place = ascending.begin();
        while (place != ascending.end() && *place <= album.getPrezzo()) ++place;
        ascending.insert(place, album.getPrezzo());
    }
    std::size_t position = 0;
    for (int price : ascending) {
        // Half the size is always a valid position in a non-empty list, so the loop returns from
        // here.
        if (position == ascending.size() / 2) return price;
        position++;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // every title gets a row of booleans: which titles it reaches; grow the rows until they stop changing
    std::map<std::string, std::size_t> index;
    for (const Album& album : content) {
        // The size is read before the insert, so a new name gets the next free number and a known
        // one keeps its own.
        index.insert(std::make_pair(album.getTitolo(), index.size()));
        index.insert(std::make_pair(album.getCollegamentoA(), index.size()));
    }
    std::vector<std::pair<std::size_t, std::size_t>> arcs;
    for (const Album& album : content) arcs.push_back(std::make_pair(index[album.getTitolo()], index[album.getCollegamentoA()]));
    std::vector<std::vector<bool>> reaches(index.size(), std::vector<bool>(index.size(), false));
    bool changed = true;
    while (changed) {
        changed = false;
        for (const std::pair<std::size_t, std::size_t>& arc : arcs) {
            std::vector<bool>& from = reaches[arc.first];
            if (!from[arc.second]) {
                from[arc.second] = true;
                changed = true;
            }
            // The arc's source also takes over everything its target reaches so far. With A->B
            // before B->C, the first pass gives A only B, the second adds C and the third changes
            // nothing. Entries only turn true, so the loop must end.
            for (std::size_t t = 0; t < index.size(); t++) {
                if (reaches[arc.second][t] && !from[t]) {
                    from[t] = true;
                    changed = true;
                }
            }
        }
    }
    int best = -1;
    for (const Album& album : content) {
        int count = 0;
        for (bool b : reaches[index[album.getTitolo()]]) count += b;
        if (count > best) best = count;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    std::unordered_map<std::string, std::vector<std::string>> outLinks;
    for (const auto& album : content)
        outLinks[album.getTitolo()].push_back(album.getCollegamentoA());

    std::unordered_set<std::string> visited;
    // Declared before the lambda is assigned, so that the lambda can capture it by reference and
    // call itself.
    std::function<void(const std::string&)> dive;
    dive = [&](const std::string& title) {
        const auto found = outLinks.find(title);
        if (found == outLinks.end())
            return;
        for (const auto& target : found->second) {
            // Marked before the recursive call, so a circle of links does not recurse forever.
            if (visited.insert(target).second)
                dive(target);
        }
    };
    dive(content.front().getTitolo());
    return static_cast<int>(visited.size());
}
