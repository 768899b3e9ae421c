/*
 * Computes the same kind of answer in four queries, with the work placed inside a non-empty check
 * and -1 returned otherwise. metodo1 counts albums per author through a lambda and sums the prices
 * of the leading author; metodo2 steps through price and position pairs to the middle. For metodo3
 * and metodo4, expand collects the titles reachable through links and the size of that set is the
 * answer.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using Counter = std::vector<std::pair<std::string, int>>;
using Ranked = std::set<std::pair<int, int>>;
using Names = std::set<std::string>;

int ArchivioMusicale::metodo1() {
  if (!content.empty()) {
    Counter seen;  // (author, albums) in first-seen order
    // Captures seen by reference, so each call either raises an existing row or appends a new one
    // at the end, keeping first-seen order.
    auto note = [&seen](const std::string& name) {
      for (auto& row : seen)
        if (row.first == name) {
          row.second++;
          return;
        }
      seen.push_back(std::make_pair(name, 1));
    };
    for (const auto& disc : content) note(disc.getAutore());

    // Row 0 exists because at least one album has been noted.
    auto champion = seen[0].first;
    auto record = seen[0].second;
    for (const auto& row : seen)
      if (row.second > record) {  // ties: keep the earlier one
        record = row.second;
        champion = row.first;
      }

    auto cash = 0;
    for (const auto& disc : content)
      if (disc.getAutore() == champion) cash += disc.getPrezzo();
    return cash;
  }
  return -1;
}

int ArchivioMusicale::metodo2() {
  if (!content.empty()) {
    Ranked ranked;  // position as tie breaker, so no price gets lost
    auto pos = 0;
    for (const auto& disc : content) ranked.insert(std::make_pair(disc.getPrezzo(), pos++));
    auto walk = ranked.begin();
    // After the loop pos equals the number of albums, so pos / 2 stays inside the set; four albums
    // give two steps and the upper middle price.
    for (auto k = 0; k < pos / 2; k++) ++walk;
    return walk->first;
  }
  return -1;
}

// fixed point: keep adding links of reached titles until a pass adds nothing
static Names expand(const std::list<Album>& discs, const std::string& origin) {
  Names got;
  for (const auto& disc : discs)
    if (disc.getTitolo() == origin) got.insert(disc.getCollegamentoA());

  auto sweep = [&]() {
    auto changed = false;
    for (const auto& disc : discs)
      if (got.count(disc.getTitolo()) == 1 && got.count(disc.getCollegamentoA()) == 0) {
        got.insert(disc.getCollegamentoA());
        changed = true;
      }
    return changed;
  };
  // The work happens in the condition. It ends because got only grows and can hold no more than
  // the distinct links in discs.
  while (sweep()) {
  }
  return got;
}

int ArchivioMusicale::metodo3() {
  if (!content.empty()) {
    Names done;
    auto top = -1;
    for (const auto& disc : content) {
      auto name = disc.getTitolo();
      // insert reports false for a title already tried, which avoids expanding it again.
      if (done.insert(name).second) {
        auto k = static_cast<int>(expand(content, name).size());
        if (k > top) top = k;
      }
    }
    return top;
  }
  return -1;
}

int ArchivioMusicale::metodo4() {
  if (!content.empty())
    return static_cast<int>(expand(content, content.front().getTitolo()).size());
  return -1;
}
