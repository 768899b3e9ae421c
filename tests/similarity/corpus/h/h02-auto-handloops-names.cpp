#include "ArchivioMusicale.h"
#include <algorithm>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// m1: author with most albums -> sum of prices. tie = first one seen wins
int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;
  std::unordered_map<std::string, int> howMany;
  std::unordered_map<std::string, int> total;
  std::vector<std::string> firstSeen;  // authors in order of first album
  for (const Album& alb : content) {
    std::string who = alb.getAutore();
    if (howMany.find(who) == howMany.end()) firstSeen.push_back(who);
    howMany[who]++;
    total[who] += alb.getPrezzo();
  }
  std::string top = firstSeen.front();
  for (const std::string& who : firstSeen)
    if (howMany[who] > howMany[top]) top = who;  // strict > keeps the earlier one
  return total[top];
}

// m2: value at position n/2 in sorted order. nth_element does it without full sort
int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  std::vector<int> prices;
  prices.reserve(content.size());
  for (const Album& alb : content) prices.push_back(alb.getPrezzo());
  std::vector<int>::iterator middle = prices.begin() + prices.size() / 2;
  std::nth_element(prices.begin(), middle, prices.end());
  return *middle;
}

namespace {

using LinkMap = std::unordered_map<std::string, std::vector<std::string>>;

LinkMap buildLinks(std::list<Album>& albums) {
  LinkMap links;
  for (const Album& alb : albums) links[alb.getTitolo()].push_back(alb.getCollegamentoA());
  return links;
}

// breadth first from start; start itself counts only if reached again
int reachFrom(const LinkMap& links, const std::string& start) {
  std::unordered_set<std::string> visited;
  std::queue<std::string> pending;
  pending.push(start);
  while (!pending.empty()) {
    std::string title = pending.front();
    pending.pop();
    LinkMap::const_iterator found = links.find(title);
    if (found == links.end()) continue;  // no album has this title
    for (const std::string& next : found->second)
      if (visited.insert(next).second) pending.push(next);
  }
  return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  LinkMap links = buildLinks(content);
  int best = -1;
  for (const std::pair<const std::string, std::vector<std::string>>& entry : links) {
    int r = reachFrom(links, entry.first);  // every key is some album's title
    if (r > best) best = r;
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  LinkMap links = buildLinks(content);
  return reachFrom(links, content.front().getTitolo());
}
