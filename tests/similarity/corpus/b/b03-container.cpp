/*
 * Answers the four archive queries with deques and linear searches, returning -1 when content is
 * empty. countReachable serves both link queries: it expands a frontier of titles round by round
 * and uses contains to drop those already reached. The author query keeps its counts in order of
 * first appearance, so no separate position is needed to settle ties.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <deque>
#include <utility>

namespace {

bool contains(const std::deque<std::string>& titles, const std::string& wanted) {
  for (const auto& title : titles) {
    if (title == wanted) return true;
  }
  return false;
}

// breadth first, one level at a time: frontier holds the titles reached last round
int countReachable(const std::list<Album>& albums, const std::string& start) {
  // Serves as both the visited list and the result. start is left out, so it counts only when a
  // link leads to it.
  auto reached = std::deque<std::string>{};
  auto frontier = std::deque<std::string>{start};
  while (!frontier.empty()) {
    auto next = std::deque<std::string>{};
    for (const auto& title : frontier) {
      for (const auto& album : albums) {
        if (album.getTitolo() != title) continue;
        auto link = album.getCollegamentoA();
        if (!contains(reached, link)) {
          // Recorded at once, not at the end of the round, so two titles in the same frontier with
          // the same link add it once.
          reached.push_back(link);
          next.push_back(link);
        }
      }
    }
    // With A->B and B->A the frontiers are A, B, A and then empty, leaving 2 titles reached.
    frontier = std::move(next);
  }
  return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
  if (content.empty()) return -1;

  // authors in order of first appearance, each with its number of albums
  auto counts = std::deque<std::pair<std::string, int>>{};
  for (const auto& album : content) {
    auto author = album.getAutore();
    auto known = false;
    for (auto& entry : counts) {
      if (entry.first == author) {
        ++entry.second;
        known = true;
        break;
      }
    }
    if (!known) counts.emplace_back(author, 1);
  }

  // strict > keeps the earliest author on a tie
  auto best = counts.front();
  for (const auto& entry : counts) {
    if (entry.second > best.second) best = entry;
  }

  auto sum = 0;
  for (const auto& album : content) {
    if (album.getAutore() == best.first) sum += album.getPrezzo();
  }
  return sum;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  auto prices = std::deque<int>{};
  for (const auto& album : content) prices.push_back(album.getPrezzo());
  std::sort(prices.begin(), prices.end());
  // Two prices give index 1, so the larger one is returned.
  return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  auto best = -1;
  for (const auto& album : content) {
    best = std::max(best, countReachable(content, album.getTitolo()));
  }
  return best;
}

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return countReachable(content, content.front().getTitolo());
}
