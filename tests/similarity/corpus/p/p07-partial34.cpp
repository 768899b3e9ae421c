/*
 * Computes four figures from `content`, with -1 for an empty list. metodo1 keeps authors and their
 * counts in parallel vectors, metodo2 sorts a copy of the prices, and metodo3 and metodo4 share
 * buildNodes and spreadFrom, which number the titles and count those reached through links. The
 * map and the link vector are local to each call and must be filled completely before a walk
 * starts.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::vector<std::string> autori;
    std::vector<int> conteggi;
    std::list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        std::string a = it->getAutore();
        unsigned int k = 0;
        // Linear search: k stops at autori.size() for a new author, which is also the index the
        // two pushes below create.
        while (k < autori.size() && autori[k] != a) {
            k = k + 1;
        }
        if (k == autori.size()) {
            autori.push_back(a);
            conteggi.push_back(0);
        }
        conteggi[k] = conteggi[k] + 1;
        it++;
    }
    // autori e' in ordine di prima apparizione: vince il primo col massimo
    unsigned int migliore = 0;
    // Entry 0 exists because content is not empty, so the comparison can start at 1.
    unsigned int k = 1;
    while (k < autori.size()) {
        if (conteggi[k] > conteggi[migliore]) {
            migliore = k;
        }
        k = k + 1;
    }
    int sommaPrezzi = 0;
    // Prices are summed in a second pass, once the winner is known: X 10, Y 50, X 20 gives 30.
    it = content.begin();
    while (it != content.end()) {
        if (it->getAutore() == autori[migliore]) {
            sommaPrezzi = sommaPrezzi + it->getPrezzo();
        }
        it++;
    }
    return sommaPrezzi;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> p;
    std::list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        p.push_back(it->getPrezzo());
        it++;
    }
    // ordinamento per selezione
    unsigned int i = 0;
    while (i < p.size()) {
        unsigned int m = i;
        // Looks for the smallest price from i onwards; everything before i is already in its final
        // place.
        unsigned int j = i + 1;
        while (j < p.size()) {
            if (p[j] < p[m]) {
                m = j;
            }
            j = j + 1;
        }
        int t = p[i];
        p[i] = p[m];
        p[m] = t;
        i = i + 1;
    }
    // With an even count this is the upper of the two middle prices: index 2 out of 4.
    return p[p.size() / 2];
}

// Titles numbered as they are first met; node_links[n] = numbers of the titles n links to.
static int numberFor(std::map<std::string, int>& numbers, std::vector<std::list<int>>& node_links,
                     const std::string& t) {
    std::map<std::string, int>::iterator where = numbers.find(t);
    if (where != numbers.end()) return where->second;
    // The size before the push becomes the new title's index, so each map insertion needs its
    // matching push_back.
    int made = (int)node_links.size();
    numbers.insert(std::make_pair(t, made));
    node_links.push_back(std::list<int>());
    return made;
}

static void buildNodes(const std::list<Album>& recs, std::map<std::string, int>& numbers,
                       std::vector<std::list<int>>& node_links) {
    for (std::list<Album>::const_iterator r = recs.begin(); r != recs.end(); ++r) {
        int a = numberFor(numbers, node_links, r->getTitolo());
        // A title that appears only as a link target gets a node too, with an empty list, so
        // spreadFrom can index it.
        int b = numberFor(numbers, node_links, r->getCollegamentoA());
        node_links[a].push_back(b);
    }
}

// queue walk from node `root`; root itself counts only if something links back
static int spreadFrom(const std::vector<std::list<int>>& node_links, int root) {
    std::vector<char> got(node_links.size(), 0);
    std::list<int> line(1, root);
    int n = 0;
    while (!line.empty()) {
        int cur = line.front();
        line.pop_front();
        for (std::list<int>::const_iterator b = node_links[cur].begin(); b != node_links[cur].end(); ++b) {
            if (got[*b]) continue;
            // Set on queueing, so a repeated link or a cycle adds a node only once.
            got[*b] = 1;
            n++;
            line.push_back(*b);
        }
    }
    return n;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, int> numbers;
    std::vector<std::list<int>> node_links;
    buildNodes(content, numbers, node_links);
    int top = -1;
    // at() finds every title here, since buildNodes has numbered them all.
    for (std::list<Album>::const_iterator r = content.begin(); r != content.end(); ++r)
        top = std::max(top, spreadFrom(node_links, numbers.at(r->getTitolo())));
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::map<std::string, int> numbers;
    std::vector<std::list<int>> node_links;
    buildNodes(content, numbers, node_links);
    return spreadFrom(node_links, numbers.at(content.begin()->getTitolo()));
}
