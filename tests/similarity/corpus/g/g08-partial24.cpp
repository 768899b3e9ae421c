/*
 * Answers four queries on the album list, returning -1 when it is empty. metodo1 gathers count and
 * price sum per author in one pass, and metodo2 finds the middle price by rank counting without a
 * sort. The two link queries are breadth-first searches built differently: metodo3 groups targets
 * by title in a map and tries every title, while metodo4 scans parallel vectors from the first
 * album's title.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    // one pass: author -> (count, sum of prices), plus the order of first sight
    std::unordered_map<std::string, std::pair<int, int>> stat;
    std::vector<std::string> firstSeen;
    for (const Album& a : content) {
        // emplace leaves an existing entry alone and returns an iterator to it, so the updates
        // below work for new and known authors alike.
        auto ins = stat.emplace(a.getAutore(), std::make_pair(0, 0));
        if (ins.second) {
            firstSeen.push_back(a.getAutore());
        }
        ins.first->second.first += 1;
        ins.first->second.second += a.getPrezzo();
    }
    std::pair<int, int> best = stat[firstSeen[0]];
    // The hash map has no useful order, so candidates are taken by first appearance; with the
    // strict test, the earliest author wins a tie.
    for (const std::string& who : firstSeen) {
        if (stat[who].first > best.first) {
            best = stat[who];
        }
    }
    return best.second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> costs;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p) {
        costs.push_back(p->getPrezzo());
    }
    const int total = static_cast<int>(costs.size());
    const int middle = total / 2;
    // whichever value has at most `middle` smaller ones and more than
    // `middle` not larger ones sits at position middle
    int answer = costs[0];
    bool found = false;
    for (int c = 0; c < total && !found; c++) {
        int below = 0;
        int notAbove = 0;
        for (int d = 0; d < total; d++) {
            if (costs[d] < costs[c]) below++;
            if (costs[d] <= costs[c]) notAbove++;
        }
        // For prices 3, 9, 5, 7, middle is 2. The 5 has 1 below and 2 not above, so it fails; the
        // 7 has 2 below and 3 not above, so it is the answer.
        if (below <= middle && notAbove > middle) {
            answer = costs[c];
            found = true;
        }
    }
    return answer;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, std::set<std::string>> out;
    for (const Album& a : content) {
        // The set folds repeated links between the same two titles into one.
        out[a.getTitolo()].insert(a.getCollegamentoA());
    }
    int best = 0;
    for (const auto& node : out) {
        std::set<std::string> got;
        std::queue<std::string> q;
        q.push(node.first);
        while (!q.empty()) {
            auto hit = out.find(q.front());
            q.pop();
            // A target that is no album's title has no outgoing links; it was already counted when
            // queued.
            if (hit == out.end()) {
                continue;
            }
            for (const std::string& nxt : hit->second) {
                // insert reports whether the title is new, so each one is queued at most once
                // after the start and cycles end.
                if (got.insert(nxt).second) {
                    q.push(nxt);
                }
            }
        }
        if (static_cast<int>(got.size()) > best) {
            best = static_cast<int>(got.size());
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::vector<std::string> names, targets;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p) {
        names.push_back(p->getTitolo());
        targets.push_back(p->getCollegamentoA());
    }
    const int total = static_cast<int>(names.size());
    std::vector<std::string> reached;  // titles found so far
    std::vector<std::string> line;     // titles still to open, from `next`
    line.push_back(names[0]);
    size_t next = 0;
    while (next < line.size()) {
        // Copied because pushing to line below may move its elements.
        const std::string here = line[next];
        next++;
        for (int d = 0; d < total; d++) {
            if (names[d] != here) continue;
            bool already = false;
            for (size_t r = 0; r < reached.size(); r++) {
                if (reached[r] == targets[d]) {
                    already = true;
                    break;
                }
            }
            if (already) continue;
            reached.push_back(targets[d]);
            line.push_back(targets[d]);
        }
    }
    if (reached.size() > names.size()) {
        return -1;
    }
    return static_cast<int>(reached.size());
}
