// What the judge keeps of the text a submission writes (exception messages,
// album fields, the compiler's output on its source): a bounded prefix and a
// note of how much was cut, since all of it ends up in files and pages that
// other people read.
#pragma once

#include "Album.h"
#include "HostProtocol.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t keptBytes = 4096;
constexpr std::size_t keptLines = 200;
// Past the 190 albums of the data set and the one a wrong query may add.
constexpr std::size_t keptAlbums = 200;

// At most `bytes` bytes and `lines` lines of `text`, never a UTF-8 sequence
// cut in two; when that is not all of it, followed by "[cut: N more bytes]".
std::string bounded(std::string_view text, std::size_t bytes = keptBytes,
                    std::size_t lines = keptLines);

// The first keptAlbums albums, each text field bounded.
std::vector<Album> boundedAlbums(const std::vector<Album>& albums);

// The reply with its message and its list bounded.
QueryReply boundedReply(const QueryReply& reply);
