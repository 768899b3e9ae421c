// Sets of numbered things joined two at a time, each with one root that
// stands for it: students of one signature or one text, submissions that
// copies join into a group.
#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

class DisjointSets {
  public:
    explicit DisjointSets(std::size_t count) : parent(count) {
        std::iota(parent.begin(), parent.end(), std::size_t{0});
    }
    std::size_t root(std::size_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    }
    void join(std::size_t x, std::size_t y) { parent[root(x)] = root(y); }

  private:
    std::vector<std::size_t> parent;
};
