#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

// Query 1. First I make the list of the different authors in the order in
// which they appear, then for each author I count the albums and I keep
// the first one that has the biggest number.
int ArchivioMusicale::metodo1() {
    int risposta = -1;
    if (content.size() > 0) {
        std::vector<std::string> autori;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++) {
            bool nuovo = true;
            for (unsigned int k = 0; k < autori.size(); k++) {
                if (autori[k] == it->getAutore()) {
                    nuovo = false;
                }
            }
            if (nuovo == true) {
                autori.push_back(it->getAutore());
            }
        }
        int maxAlbum = 0;
        std::string scelto;
        for (unsigned int k = 0; k < autori.size(); k++) {
            int albumAutore = 0;
            for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++) {
                if (it->getAutore() == autori[k]) {
                    albumAutore++;
                }
            }
            if (albumAutore > maxAlbum) {
                maxAlbum = albumAutore;
                scelto = autori[k];
            }
        }
        risposta = 0;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++) {
            if (it->getAutore() == scelto) {
                risposta = risposta + it->getPrezzo();
            }
        }
    }
    return risposta;
}

// Query 2. I copy the albums into a vector and I sort it with my own
// comparison on the price, then I take the album in the middle.
static bool menoCaro(const Album& primo, const Album& secondo) {
    return primo.getPrezzo() < secondo.getPrezzo();
}

int ArchivioMusicale::metodo2() {
    int risposta = -1;
    if (content.size() > 0) {
        std::vector<Album> copia;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++) {
            copia.push_back(*it);
        }
        std::sort(copia.begin(), copia.end(), menoCaro);
        int meta = copia.size() / 2;
        risposta = copia[meta].getPrezzo();
    }
    return risposta;
}

using Edges = std::multimap<std::string, std::string>;

static Edges edgesOf(const std::list<Album>& albums) {
    Edges out;
    for (const auto& al : albums) out.insert({al.getTitolo(), al.getCollegamentoA()});
    return out;
}

static int spread(const Edges& out, const std::string& origin) {
    std::deque<std::string> wave{origin};
    std::unordered_set<std::string> hit;
    while (!wave.empty()) {
        const std::string head = wave.front();
        wave.pop_front();
        Edges::const_iterator lo = out.lower_bound(head), hi = out.upper_bound(head);
        while (lo != hi) {
            if (hit.insert(lo->second).second) wave.push_back(lo->second);
            ++lo;
        }
    }
    return static_cast<int>(hit.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Edges out = edgesOf(content);
    int widest = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        int w = spread(out, it->getTitolo());
        if (widest < w) widest = w;
    }
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return spread(edgesOf(content), content.front().getTitolo());
}
