#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>

using namespace std;

// breadth first: the deque is never popped, head runs along it
static int walk(const deque<Album>& albums, const string& start) {
  deque<string> q;
  set<string> reached;
  q.push_back(start);
  size_t head = 0;
  while (head < q.size()) {
    string t = q[head];
    head++;
    for (size_t i = 0; i < albums.size(); i++) {
      if (albums[i].getTitolo() == t) {
        string next = albums[i].getCollegamentoA();
        if (reached.count(next) == 0) {
          reached.insert(next);
          q.push_back(next);
        }
      }
    }
  }
  return reached.size();
}

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  // take the author of the front album, count and add up all of theirs, drop them, repeat;
  // authors come out in order of first appearance, so > keeps the earliest on a tie
  deque<Album> rest(content.begin(), content.end());
  int bestCount = 0;
  int bestSum = 0;
  while (!rest.empty()) {
    string author = rest.front().getAutore();
    int count = 0;
    int sum = 0;
    for (size_t i = 0; i < rest.size(); i++) {
      if (rest[i].getAutore() == author) {
        count++;
        sum += rest[i].getPrezzo();
      }
    }
    if (count > bestCount) {
      bestCount = count;
      bestSum = sum;
    }
    rest.erase(remove_if(rest.begin(), rest.end(),
                         [&author](const Album& a) { return a.getAutore() == author; }),
               rest.end());
  }
  return bestSum;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  deque<int> p;
  for (list<Album>::iterator it = content.begin(); it != content.end(); it++) p.push_back(it->getPrezzo());
  // bubble sort, stops when a pass swaps nothing
  bool swapped = true;
  size_t n = p.size();
  while (swapped) {
    swapped = false;
    for (size_t i = 1; i < n; i++) {
      if (p[i - 1] > p[i]) {
        swap(p[i - 1], p[i]);
        swapped = true;
      }
    }
    n--;
  }
  return p[p.size() / 2];
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  deque<Album> albums(content.begin(), content.end());
  int best = -1;
  for (size_t i = 0; i < albums.size(); i++) {
    int r = walk(albums, albums[i].getTitolo());
    if (r > best) best = r;
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  deque<Album> albums(content.begin(), content.end());
  return walk(albums, albums[0].getTitolo());
}
