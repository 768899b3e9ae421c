// Random album lists for the reference's differential tests: few titles and
// authors, so that repeated titles, cycles, self-links, links to titles no
// album bears, empty strings and equal prices are all common.
#pragma once

#include "Album.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <random>
#include <string>

struct ListShape {
    std::size_t maxLength;
    // At most this many distinct titles; links may name two more.
    std::size_t maxTitles;
    // Prices near the limits of int, so that totals wrap round; otherwise a
    // few small prices, some negative.
    bool extremePrices;
};

class RandomAlbumLists {
  public:
    explicit RandomAlbumLists(std::uint32_t seed) : engine(seed) {}

    std::list<Album> next(const ListShape& shape);

  private:
    std::size_t upTo(std::size_t largest);
    int price(bool extreme);

    std::mt19937 engine;
};

// Every album in its text form, one to a line.
std::string albumLines(const std::list<Album>& albums);
