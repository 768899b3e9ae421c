/*
 * Answers the archive queries through hash tables and one ordered histogram. Links are indexed
 * once by title, and `reachable` walks that index with an explicit stack; one query walks from the
 * first album's title and another takes the largest result over the distinct titles. Author totals
 * are gathered in one pass and ranked in a second. The price query counts equal prices and walks
 * them in ascending order. An empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
typedef std::unordered_multimap<std::string, std::string> LinkIndex;
typedef std::unordered_set<std::string> TitleSet;
typedef std::map<int, int> Histogram;

// A multimap keeps one entry per album, so albums that share a title all contribute their links.
[[nodiscard]] LinkIndex indexLinks(const std::list<Album> &albums) {
  LinkIndex index;
  for (const Album &album : albums) index.emplace(album.getTitolo(), album.getCollegamentoA());
  return index;
}

/* depth-first over the index; a title goes on the stack the first time it is seen */
[[nodiscard]] int reachable(const LinkIndex &index, std::string_view start) {
  std::vector<std::string> todo{std::string(start)};
  // `start` is left out of `seen`, so it counts only if a link returns to it; it may then be
  // expanded a second time, which adds nothing new.
  TitleSet seen;
  while (!todo.empty()) {
    const std::string title = std::move(todo.back());
    todo.pop_back();
    const std::pair<LinkIndex::const_iterator, LinkIndex::const_iterator> range = index.equal_range(title);
    for (LinkIndex::const_iterator link = range.first; link != range.second; ++link) {
      std::pair<TitleSet::iterator, bool> ins = seen.insert(link->second);
      if (ins.second) todo.push_back(*ins.first);
    }
  }
  return static_cast<int>(seen.size());
}

struct AuthorStats {
  int albums = 0;
  int total = 0;
};

/* nullopt for no albums; otherwise the first author (in list order) with the most albums */
[[nodiscard]] std::optional<AuthorStats> leaderOf(const std::list<Album> &albums) {
  std::unordered_map<std::string, AuthorStats> stats;
  for (const Album &album : albums) {
    AuthorStats &s = stats[album.getAutore()];
    s.total += album.getPrezzo();
    ++s.albums;
  }
  std::optional<AuthorStats> leader;
  // Ranking goes through the list again because the hash map has no useful order. With the strict
  // comparison, the author met first keeps a tie.
  for (const Album &album : albums) {
    const AuthorStats &candidate = stats.at(album.getAutore());
    if (!leader || candidate.albums > leader->albums) leader = candidate;
  }
  return leader;
}
}  // namespace

int ArchivioMusicale::metodo4() {
  if (content.empty()) return -1;
  return reachable(indexLinks(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
  if (content.empty()) return -1;
  const LinkIndex index = indexLinks(content);
  TitleSet tried;
  int best = -1;
  for (const Album &album : content) {
    std::string title = album.getTitolo();
    // Another album with the same title would give the same walk, so it is skipped.
    if (!tried.insert(title).second) continue;
    const int size = reachable(index, title);
    if (size > best) best = size;
  }
  return best;
}

int ArchivioMusicale::metodo2() {
  if (content.empty()) return -1;
  // Zero-based position of the upper median in ascending price order.
  const int wanted = static_cast<int>(content.size() / 2);
  Histogram histogram;
  for (const Album &album : content) ++histogram[album.getPrezzo()];
  int before = 0;
  for (Histogram::const_iterator bin = histogram.begin(); bin != histogram.end(); ++bin) {
    // A bin covers positions `before` up to `before + count - 1`. For prices 3, 3, 7, 9 `wanted`
    // is 2: the bin for 3 covers 0 and 1, so the loop moves on and returns 7.
    if (before + bin->second > wanted) return bin->first;
    before += bin->second;
  }
  return -1; /* the counts add up to the size, so never here */
}

int ArchivioMusicale::metodo1() {
  const std::optional<AuthorStats> leader = leaderOf(content);
  if (leader) return leader->total;
  return -1;
}
