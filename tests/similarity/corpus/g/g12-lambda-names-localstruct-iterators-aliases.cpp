#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

// half italian, half english, like in the lab

int ArchivioMusicale::metodo1() {
  if (content.empty()) {
    return -1;
  }
  // every artist goes in first, so count() gives the artist's whole total
  std::multiset<std::string> artisti;
  for (std::list<Album>::iterator r = content.begin(); r != content.end(); ++r) {
    artisti.insert(r->getAutore());
  }
  auto vincitore = [&]() {
    std::string who;
    size_t most = 0;
    for (std::list<Album>::iterator r = content.begin(); r != content.end(); ++r) {
      size_t n = artisti.count(r->getAutore());
      if (n > most) {
        most = n;
        who = r->getAutore();
      }
    }
    return who;
  };
  const std::string chi = vincitore();
  int tot = 0;
  for (std::list<Album>::iterator r = content.begin(); r != content.end(); ++r) {
    if (r->getAutore() == chi) {
      tot += r->getPrezzo();
    }
  }
  return tot;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) {
    return -1;
  }
  // smallest on top: drop the first n/2, what is on top sits at n/2
  std::priority_queue<int, std::vector<int>, std::greater<int>> coda;
  for (std::list<Album>::iterator r = content.begin(); r != content.end(); ++r) {
    coda.push(r->getPrezzo());
  }
  for (size_t k = content.size() / 2; k > 0; k--) {
    coda.pop();
  }
  return coda.top();
}

namespace {
struct Mappa {
  std::multimap<std::string, std::string> archi;

  explicit Mappa(std::list<Album> &lista) {
    for (std::list<Album>::iterator r = lista.begin(); r != lista.end(); ++r) {
      archi.insert(std::make_pair(r->getTitolo(), r->getCollegamentoA()));
    }
  }

  // one ring at a time: bordo = at distance d, prossimi = at d+1
  int quanti(const std::string &inizio) const {
    std::set<std::string> visti;
    std::set<std::string> bordo;
    bordo.insert(inizio);
    while (!bordo.empty()) {
      std::set<std::string> prossimi;
      for (std::set<std::string>::const_iterator t = bordo.begin(); t != bordo.end(); ++t) {
        std::pair<std::multimap<std::string, std::string>::const_iterator,
                  std::multimap<std::string, std::string>::const_iterator>
            range = archi.equal_range(*t);
        for (std::multimap<std::string, std::string>::const_iterator a = range.first;
             a != range.second; ++a) {
          if (visti.insert(a->second).second) {
            prossimi.insert(a->second);
          }
        }
      }
      bordo.swap(prossimi);
    }
    return (int)visti.size();
  }
};
}  // namespace

int ArchivioMusicale::metodo3() {
  if (content.empty()) {
    return -1;
  }
  const Mappa m(content);
  int top = 0;
  // a multimap repeats its keys: upper_bound skips to the next title
  for (auto k = m.archi.begin(); k != m.archi.end(); k = m.archi.upper_bound(k->first)) {
    int r = m.quanti(k->first);
    if (r > top) {
      top = r;
    }
  }
  return top;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) {
    return -1;
  }
  return Mappa(content).quanti(content.front().getTitolo());
}
