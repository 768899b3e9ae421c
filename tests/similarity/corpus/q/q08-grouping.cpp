#include "ArchivioMusicale.h"

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<std::string, std::vector<int>>> Groups;

// Position of the group called `key`, adding an empty one at the end if absent.
static std::size_t groupFor(Groups& groups, const std::string& key) {
    for (std::size_t g = 0; g < groups.size(); g++)
        if (groups[g].first == key) return g;
    groups.push_back(std::make_pair(key, std::vector<int>()));
    return groups.size() - 1;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // groups appear in order of each author's first album
    Groups byAuthor;
    for (const Album& al : content) byAuthor[groupFor(byAuthor, al.getAutore())].second.push_back(al.getPrezzo());

    std::size_t chosen = 0;
    for (std::size_t g = 1; g < byAuthor.size(); g++)
        if (byAuthor[g].second.size() > byAuthor[chosen].second.size()) chosen = g;

    int sum = 0;
    for (int p : byAuthor[chosen].second) sum += p;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // insertion into a growing sorted vector
    std::vector<int> ordered;
    for (const Album& al : content) {
        std::size_t pos = 0;
        while (pos < ordered.size() && ordered[pos] <= al.getPrezzo()) pos++;
        ordered.insert(ordered.begin() + static_cast<long>(pos), al.getPrezzo());
    }
    return ordered[ordered.size() / 2];
}

// Titles are numbered by group; each group lists the numbers its albums link to.
static Groups linkGroups(const std::list<Album>& albums) {
    Groups groups;
    for (const Album& al : albums) {
        std::size_t from = groupFor(groups, al.getTitolo());
        std::size_t to = groupFor(groups, al.getCollegamentoA());
        groups[from].second.push_back(static_cast<int>(to));
    }
    return groups;
}

static int reachSize(const Groups& groups, std::size_t start) {
    std::vector<bool> got(groups.size(), false);
    std::vector<std::size_t> waiting(1, start);
    int size = 0;
    while (!waiting.empty()) {
        std::size_t g = waiting.back();
        waiting.pop_back();
        for (int to : groups[g].second) {
            if (!got[static_cast<std::size_t>(to)]) {
                got[static_cast<std::size_t>(to)] = true;
                size++;
                waiting.push_back(static_cast<std::size_t>(to));
            }
        }
    }
    return size;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Groups groups = linkGroups(content);
    int best = -1;
    for (std::size_t g = 0; g < groups.size(); g++) {
        if (groups[g].second.empty()) continue;  // a title no album bears
        int r = reachSize(groups, g);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // the first album's title is always group 0
    return reachSize(linkGroups(content), 0);
}
