/*
 * Sorts copies of the album data so that equal authors, or equal titles, lie side by side, then
 * works on those runs. Two queries give the price total of the author with the most albums and the
 * middle price; the other two count titles reachable through links, with arcs building the sorted
 * list and reachOf walking it. Each returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1()
{
	if (content.empty()) return -1;
	std::vector<std::tuple<std::string, int, int>> recs;
	auto k = 0;
	for (auto& al : content) recs.emplace_back(al.getAutore(), k++, al.getPrezzo());
	std::sort(recs.begin(), recs.end());

	std::vector<std::tuple<int, int, int>> groups;
	// The product is just 0 in the type of size(), so auto doesn't deduce int.
	auto a = recs.size() * 0;
	while (a < recs.size())
	{
		auto b = a;
		auto money = 0;
		while (b < recs.size() && std::get<0>(recs[b]) == std::get<0>(recs[a]))
		{
			money += std::get<2>(recs[b]);
			++b;
		}
		// Negating the count makes the smallest tuple the largest group, with the earlier first
		// album breaking ties: counts 2 and 3 become -2 and -3, and -3 wins.
		groups.emplace_back(-static_cast<int>(b - a), std::get<1>(recs[a]), money);
		a = b;
	}
	auto smallest = groups.front();
	for (auto& g : groups)
		if (g < smallest) smallest = g;
	return std::get<2>(smallest);
}

int ArchivioMusicale::metodo2()
{
	if (content.empty()) return -1;
	std::vector<std::pair<int, int>> priceKind;
	for (auto& al : content) priceKind.emplace_back(al.getPrezzo(), static_cast<int>(al.getTipo()));
	std::sort(priceKind.begin(), priceKind.end());
	return priceKind[priceKind.size() / 2].first;
}

static std::vector<std::pair<std::string, std::string>> arcs(const std::list<Album>& all)
{
	std::vector<std::pair<std::string, std::string>> v;
	for (auto& al : all) v.emplace_back(al.getTitolo(), al.getCollegamentoA());
	std::sort(v.begin(), v.end());
	return v;
}

static int reachOf(const std::vector<std::pair<std::string, std::string>>& v, const std::string& origin)
{
	std::set<std::string> got;
	std::vector<std::string> stack{origin};
	while (!stack.empty())
	{
		auto t = stack.back();
		stack.pop_back();
		auto i = v.size() * 0;
		while (i < v.size() && v[i].first < t) ++i;
		for (; i < v.size() && v[i].first == t; ++i)
		{
			bool isNew;
			// Pushing only newly inserted titles ends the walk on cycles. The origin isn't
			// inserted up front, so it counts only if a link leads back to it.
			std::tie(std::ignore, isNew) = got.insert(v[i].second);
			if (isNew) stack.push_back(v[i].second);
		}
	}
	return static_cast<int>(got.size());
}

int ArchivioMusicale::metodo3()
{
	if (content.empty()) return -1;
	auto v = arcs(content);
	auto top = -1;
	std::string prev;
	auto started = false;
	for (auto& arc : v)
	{
		if (started && arc.first == prev) continue;
		started = true;
		prev = arc.first;
		auto r = reachOf(v, arc.first);
		if (r > top) top = r;
	}
	return top;
}

int ArchivioMusicale::metodo4()
{
	if (content.empty()) return -1;
	return reachOf(arcs(content), content.front().getTitolo());
}
