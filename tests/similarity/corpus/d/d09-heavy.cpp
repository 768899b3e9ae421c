/*
 * Answers four questions about the album list in content, with -1 as the answer when it is empty.
 * Author totals come from taking one author at a time off a copy, the middle price from a sorted
 * copy. The two link questions share one breadth-first walk that compares titles as strings. No
 * result is kept between calls, so the methods can run in any order.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <vector>
#include <string>
#include <algorithm>

using namespace std;

// Q1: total of the author with the most albums
int ArchivioMusicale::metodo1() {
   if (content.empty()) {
      return -1;
   }
   // Each round erases the author it has just counted, so the work is done on a copy and content
   // stays whole.
   vector<Album> left(content.begin(), content.end());
   int bestN = 0;
   int bestSum = 0;
   int rounds = 0;
   while (!left.empty()) {
      rounds++;
      string who = left[0].getAutore();
      int n = 0;
      int money = 0;
      for (size_t i = 0; i < left.size(); i++) {
         if (left[i].getAutore() == who) {
            n++;
            money += left[i].getPrezzo();
         }
      }
      // authors come out in order of their first album, so '>' keeps the earliest
      if (n > bestN) {
         bestN = n;
         bestSum = money;
      }
      // At least left[0] goes in each round, so the loop ends. remove_if keeps the others in
      // order, which makes left[0] the next author by first appearance.
      left.erase(remove_if(left.begin(), left.end(),
                           [&who](const Album& a) { return a.getAutore() == who; }),
                 left.end());
   }
   if (rounds == 0) {
      return -1;
   }
   return bestSum;
}

// Q2: middle price
int ArchivioMusicale::metodo2() {
   if (content.empty()) {
      return -1;
   }
   vector<int> costs;
   for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
      costs.push_back(it->getPrezzo());
   }
   sort(costs.begin(), costs.end());
   // With an even count this is the upper of the two middle prices: 5, 7, 9, 12 gives index 2, so
   // 9.
   size_t half = costs.size() / 2;
   if (half >= costs.size()) {
      half = costs.size() - 1;
   }
   return costs[half];
}

static bool has(const vector<string>& v, const string& s) {
   for (size_t i = 0; i < v.size(); i++) {
      if (v[i] == s) {
         return true;
      }
   }
   return false;
}

// breadth first: queue of titles to expand, list of titles found
static int howFar(const list<Album>& all, const string& from) {
   vector<string> found;
   deque<string> queue;
   queue.push_back(from);
   while (!queue.empty()) {
      string t = queue.front();
      queue.pop_front();
      for (list<Album>::const_iterator it = all.begin(); it != all.end(); ++it) {
         // The start is not put in found, so it counts only if a link leads back to it: A to B and
         // B to A gives 2 from A. The check on found also keeps a cycle from running forever.
         if (it->getTitolo() == t && !has(found, it->getCollegamentoA())) {
            found.push_back(it->getCollegamentoA());
            queue.push_back(it->getCollegamentoA());
         }
      }
   }
   int total = (int)found.size();
   if (total < 0) {
      total = 0;
   }
   return total;
}

// Q3: best start over all titles
int ArchivioMusicale::metodo3() {
   if (content.empty()) {
      return -1;
   }
   vector<string> names;
   for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
      names.push_back(it->getTitolo());
   }
   // unique drops only equal neighbours, so the sort must come first; it leaves one walk per
   // distinct title.
   sort(names.begin(), names.end());
   names.erase(unique(names.begin(), names.end()), names.end());
   int best = -1;
   for (size_t i = 0; i < names.size(); i++) {
      int q = howFar(content, names[i]);
      if (q > best) {
         best = q;
      }
   }
   return best;
}

// Q4: from the first album
int ArchivioMusicale::metodo4() {
   if (content.empty()) {
      return -1;
   }
   string start = content.front().getTitolo();
   return howFar(content, start);
}
