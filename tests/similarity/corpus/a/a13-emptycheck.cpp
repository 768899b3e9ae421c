/*
 * Answers four queries over the album list in content, and each gives -1 when the list is empty.
 * One totals the prices of the author with the most albums, one finds the price at sorted position
 * n/2 without sorting, and two count the titles reachable through album links, from the best
 * starting title or from the first album's. The list is only read, so the queries do not affect
 * each other.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
  if (!content.empty()) {
    std::map<std::string, std::pair<int, int> > m;  // n, tot
    std::map<std::string, int> f;                   // first pos
    int i = 0;
    for (std::list<Album>::iterator t = content.begin(); t != content.end(); ++t, ++i) {
      std::string a = t->getAutore();
      if (!f.count(a)) f[a] = i;
      m[a].first++;
      m[a].second += t->getPrezzo();
    }
    int bn = -1, bf = 0, r = 0;
    for (std::map<std::string, std::pair<int, int> >::iterator t = m.begin(); t != m.end(); ++t) {
      int n = t->second.first, p = f[t->first];
      // The map runs in name order, not list order, so a tie on album count has to be settled by
      // the smaller first position.
      if (n > bn || (n == bn && p < bf)) { bn = n; bf = p; r = t->second.second; }
    }
    return r;
  } else {
    return -1;
  }
}

int ArchivioMusicale::metodo2() {
  if (!content.empty()) {
    // x sits at n/2 when fewer than n/2+1 prices are below it and
    // at least n/2+1 are at most it
    int h = content.size() / 2;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i) {
      int x = i->getPrezzo(), lt = 0, le = 0;
      for (std::list<Album>::iterator j = content.begin(); j != content.end(); ++j) {
        if (j->getPrezzo() < x) lt++;
        if (j->getPrezzo() <= x) le++;
      }
      // For prices 5, 1, 3, 3, h is 2; x = 3 has lt 1 and le 3, so it is returned, matching index
      // 2 of 1, 3, 3, 5.
      if (lt <= h && h < le) return x;
    }
  }
  return -1;
}

int ArchivioMusicale::metodo3() {
  int r = -1;
  if (!content.empty()) {
    for (std::list<Album>::iterator s = content.begin(); s != content.end(); ++s) {
      std::map<std::string, bool> v;
      std::vector<std::string> q(1, s->getTitolo());
      for (unsigned k = 0; k < q.size(); k++) {
        // Copied because the push_back below may reallocate q and leave a reference dangling.
        std::string c = q[k];
        for (std::list<Album>::iterator j = content.begin(); j != content.end(); ++j)
          if (j->getTitolo() == c && !v[j->getCollegamentoA()]) {
            v[j->getCollegamentoA()] = true;
            q.push_back(j->getCollegamentoA());
          }
      }
      int c = 0;
      for (std::map<std::string, bool>::iterator t = v.begin(); t != v.end(); ++t)
        if (t->second) c++;
      if (c > r) r = c;
    }
  }
  return r;
}

int ArchivioMusicale::metodo4() {
  if (!content.empty()) {
    std::map<std::string, bool> v;
    std::vector<std::string> q(1, content.front().getTitolo());
    for (unsigned k = 0; k < q.size(); k++) {
      std::string c = q[k];
      for (std::list<Album>::iterator j = content.begin(); j != content.end(); ++j)
        if (j->getTitolo() == c && !v[j->getCollegamentoA()]) {
          v[j->getCollegamentoA()] = true;
          q.push_back(j->getCollegamentoA());
        }
    }
    int c = 0;
    for (std::map<std::string, bool>::iterator t = v.begin(); t != v.end(); ++t)
      if (t->second) c++;
    return c;
  }
  else
    return -1;
}
