/*
 * Derives the top author's total, the middle price and two link-reach counts, mostly with plain
 * loops inside lambdas. Emptiness travels as an empty optional and becomes -1 at the return. Both
 * reach methods go through reachSize, which scans the whole list for each name it takes off its
 * pending stack.
 */
#include "ArchivioMusicale.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
  // Rescans the whole list on each call, so the loop below takes quadratic time in the number of
  // albums.
  auto tallyArtist = [this](const std::string& artist)
  {
    int n = 0;
    for (const Album& x : content)
      n += (x.getAutore() == artist ? 1 : 0);
    return n;
  };
  std::optional<std::pair<std::string, int>> top;
  for (const Album& x : content)
  {
    auto n = tallyArtist(x.getAutore());
    // An equal count does not replace top, so the first author in list order wins a tie.
    if (!top || n > top->second)
      top = std::pair<std::string, int>{x.getAutore(), n};
  }
  auto earned = [this](const std::string& artist)
  {
    int s = 0;
    for (const Album& x : content)
      if (x.getAutore() == artist)
        s += x.getPrezzo();
    return s;
  };
  return top.has_value() ? earned(top->first) : -1;
}

int ArchivioMusicale::metodo2()
{
  std::vector<int> cost;
  for (const Album& x : content)
    cost.push_back(x.getPrezzo());
  // Takes the vector by value, so the reordering stays in the copy.
  auto centre = [](std::vector<int> v) -> std::optional<int>
  {
    if (v.empty())
      return std::nullopt;
    // Sorting can stop once this position is filled: for 9, 2, 5 want is 1, and after two rounds
    // v[1] is 5.
    std::size_t want = v.size() / 2;
    // move the smallest remaining to the front until position want
    for (std::size_t i = 0; i <= want; i++)
    {
      std::size_t m = i;
      for (std::size_t j = i + 1; j < v.size(); j++)
        if (v[j] < v[m])
          m = j;
      int t = v[i];
      v[i] = v[m];
      v[m] = t;
    }
    return v[want];
  };
  return centre(cost).value_or(-1);
}

namespace
{

std::optional<int> reachSize(const std::list<Album>& rack, const std::optional<std::string>& from)
{
  if (!from)
    return std::nullopt;
  std::set<std::string> got;
  std::vector<std::string> pending{*from};
  auto grow = [&rack, &got, &pending](const std::string& name)
  {
    // The title test comes first, so links of other albums never enter got. The insert reports
    // true just once per link, which makes cycles end.
    for (const Album& x : rack)
      if (x.getTitolo() == name && got.insert(x.getCollegamentoA()).second)
        pending.push_back(x.getCollegamentoA());
  };
  while (!pending.empty())
  {
    // Copied before the pop, which destroys the element.
    auto name = pending.back();
    pending.pop_back();
    grow(name);
  }
  return static_cast<int>(got.size());
}

}  // namespace

int ArchivioMusicale::metodo3()
{
  std::optional<int> widest;
  for (const Album& x : content)
  {
    auto r = reachSize(content, x.getTitolo());
    // Each title passed in fills the optional, so r always holds a value here.
    if (!widest || *r > *widest)
      widest = r;
  }
  return widest.value_or(-1);
}

int ArchivioMusicale::metodo4()
{
  auto head = content.empty() ? std::nullopt : std::optional<std::string>{content.front().getTitolo()};
  return reachSize(content, head).value_or(-1);
}
