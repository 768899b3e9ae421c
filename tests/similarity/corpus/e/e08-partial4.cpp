/*
 * Solves each album query by a different technique: a hash map of per-author figures, a counting
 * test for the middle price, a stack-driven search, and a transitive closure. The two link queries
 * therefore share no code but keep the same counting rule, in which a start title counts only if a
 * link leads back to it. All four return -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    // author -> position of the first album, count, sum
    std::unordered_map<std::string, std::vector<int>> info;
    int pos = 0;
    for (const Album& a : content) {
        auto it = info.find(a.getAutore());
        if (it == info.end()) {
            info[a.getAutore()] = {pos, 1, a.getPrezzo()};
        } else {
            it->second[1]++;
            it->second[2] += a.getPrezzo();
        }
        pos++;
    }
    // A zero count loses to any stored author, whose count is at least 1, so the first entry
    // visited always replaces this.
    std::vector<int> best = {0, 0, 0};
    for (const auto& kv : info) {
        const std::vector<int>& v = kv.second;
        // The map's iteration order is unspecified, so the first position settles ties and the
        // album listed earliest wins.
        if (v[1] > best[1] || (v[1] == best[1] && v[0] < best[0])) {
            best = v;
        }
    }
    return best[2];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // smallest price p with more than n/2 prices <= p
    int half = static_cast<int>(content.size()) / 2;
    int answer = 0;
    bool found = false;
    for (const Album& cand : content) {
        // For prices 1, 2, 3, 4 half is 2. Price 2 has two prices not above it and fails, 3 has
        // three and passes, and 4 passes but is larger, so the answer is 3.
        int le = 0;
        for (const Album& a : content) {
            if (a.getPrezzo() <= cand.getPrezzo()) {
                le++;
            }
        }
        // The found flag is needed because the initial 0 would otherwise count as a real candidate
        // and shut out positive prices.
        if (le > half && (!found || cand.getPrezzo() < answer)) {
            answer = cand.getPrezzo();
            found = true;
        }
    }
    return answer;
}

// query 3: plain walk with a to-do list straight over the albums
int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int top = -1;
    for (const Album& s : content) {
        std::unordered_set<std::string> got;
        std::vector<std::string> todo = {s.getTitolo()};
        while (!todo.empty()) {
            std::string t = todo.back();
            todo.pop_back();
            for (const Album& a : content) {
                // insert reports true only for a new title, so each link target is queued at most
                // once and cycles end.
                if (a.getTitolo() == t && got.insert(a.getCollegamentoA()).second) {
                    todo.push_back(a.getCollegamentoA());
                }
            }
        }
        if (static_cast<int>(got.size()) > top) {
            top = static_cast<int>(got.size());
        }
    }
    return top;
}

// query 4: transitive closure of the link table
int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> number;
    // The size is taken before the insertion, which keeps the numbers dense from 0 as matrix
    // indexes.
    auto give = [&number](const std::string& t) {
        if (number.count(t) == 0) {
            int fresh = static_cast<int>(number.size());
            number[t] = fresh;
        }
    };
    for (const Album& a : content) {
        give(a.getTitolo());
        give(a.getCollegamentoA());
    }
    size_t size = number.size();
    std::vector<std::vector<bool>> link(size, std::vector<bool>(size, false));
    for (const Album& a : content) {
        link[number[a.getTitolo()]][number[a.getCollegamentoA()]] = true;
    }
    for (size_t via = 0; via < size; ++via) {
        for (size_t from = 0; from < size; ++from) {
            // Nothing can be gained through via when from does not reach it, so the inner loop is
            // skipped.
            if (!link[from][via]) {
                continue;
            }
            for (size_t to = 0; to < size; ++to) {
                if (link[via][to]) {
                    link[from][to] = true;
                }
            }
        }
    }
    int count = 0;
    for (bool on : link[number[content.front().getTitolo()]]) {
        if (on) {
            count++;
        }
    }
    return count;
}
