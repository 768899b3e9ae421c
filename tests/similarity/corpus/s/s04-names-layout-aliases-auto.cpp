/*
 * Answers the four queries with ordered maps, a sorted vector and a recursive search. metodo1
 * fills an author table and selects its best entry, and metodo2 reads the middle of the sorted
 * keys. metodo3 and metodo4 call buildLinks once and then dfsCount, which only reads the map, so
 * metodo3 can keep iterating over it meanwhile.
 */
#include "ArchivioMusicale.h"
#include <bits/stdc++.h>
using namespace std;

typedef map<string, pair<int, int>> AuthorTable;  // author -> (albums, first index)
typedef map<string, vector<string>> LinkMap;

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  AuthorTable book;
  int index = 0;
  for (Album &album : content)
  {
    pair<AuthorTable::iterator, bool> ins = book.try_emplace(album.getAutore(), 0, index);
    ins.first->second.first++, index++;
  }
  // The comparison puts the author with more albums first, then the one seen earlier, so the
  // minimum is the winner: (2, 1) comes before (2, 3) and (1, 0). The table is not empty here, so
  // the result can be dereferenced.
  AuthorTable::value_type &topEntry = *min_element(book.begin(), book.end(),
      [](const AuthorTable::value_type &l, const AuthorTable::value_type &r)
      {
        return l.second.first != r.second.first ? l.second.first > r.second.first
                                                : l.second.second < r.second.second;
      });
  int total = 0;
  for (Album &album : content)
    if (album.getAutore() == topEntry.first)
      total += album.getPrezzo();
  return total;
}

int ArchivioMusicale::metodo2()
{
  if (content.empty())
    return -1;
  vector<pair<int, int>> keys;
  for (Album &album : content)
    keys.push_back({album.getPrezzo(), album.getTipo()});
  sort(keys.begin(), keys.end());
  return keys[keys.size() / 2].first;
}

static int dfsCount(LinkMap &links, const string &start)
{
  set<string> hitSet;
  // The lambda calls itself through this variable, captured by reference; a plain auto lambda
  // could not name itself. It recurses only after a new title enters hitSet, so cycles stop.
  function<void(const string &)> dfs = [&](const string &from)
  {
    LinkMap::iterator pos = links.find(from);
    if (pos == links.end())
      return;
    for (string &to : pos->second)
      if (hitSet.insert(to).second)
        dfs(to);
  };
  dfs(start);
  return hitSet.size();
}

static LinkMap buildLinks(list<Album> &albums)
{
  LinkMap links;
  for (Album &album : albums)
    links[album.getTitolo()].push_back(album.getCollegamentoA());
  return links;
}

int ArchivioMusicale::metodo3()
{
  if (content.empty())
    return -1;
  LinkMap links = buildLinks(content);
  int best = 0;
  for (LinkMap::value_type &entry : links)
    best = max(best, dfsCount(links, entry.first));
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  LinkMap links = buildLinks(content);
  return dfsCount(links, content.front().getTitolo());
}
