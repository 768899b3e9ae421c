#include "ArchivioMusicale.h"
#include <bits/stdc++.h>
using namespace std;

typedef map<string, pair<int, int>> AuthorTable;  // author -> (albums, first index)
typedef map<string, vector<string>> LinkMap;

int ArchivioMusicale::metodo1()
{
  if (content.empty())
    return -1;
  AuthorTable table;
  int index = 0;
  for (Album &album : content)
  {
    pair<AuthorTable::iterator, bool> ins = table.try_emplace(album.getAutore(), 0, index);
    ins.first->second.first++, index++;
  }
  AuthorTable::value_type &winner = *min_element(table.begin(), table.end(),
      [](const AuthorTable::value_type &l, const AuthorTable::value_type &r)
      {
        return l.second.first != r.second.first ? l.second.first > r.second.first
                                                : l.second.second < r.second.second;
      });
  int total = 0;
  for (Album &album : content)
    if (album.getAutore() == winner.first)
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

static int walk(LinkMap &links, const string &start)
{
  set<string> reached;
  function<void(const string &)> dfs = [&](const string &from)
  {
    LinkMap::iterator pos = links.find(from);
    if (pos == links.end())
      return;
    for (string &to : pos->second)
      if (reached.insert(to).second)
        dfs(to);
  };
  dfs(start);
  return reached.size();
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
    best = max(best, walk(links, entry.first));
  return best;
}

int ArchivioMusicale::metodo4()
{
  if (content.empty())
    return -1;
  LinkMap links = buildLinks(content);
  return walk(links, content.front().getTitolo());
}
