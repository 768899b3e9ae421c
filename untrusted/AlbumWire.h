// Albums and album lists in the byte format of Wire.h, for the messages that
// carry an examinee's archive between processes.
#pragma once

#include "Album.h"
#include "Wire.h"

#include <cstdint>
#include <limits>
#include <vector>

void writeAlbum(ByteWriter& writer, const Album& album);
Album readAlbum(ByteReader& reader);

// A count, then the albums.
template <typename Albums>
void writeAlbums(ByteWriter& writer, const Albums& albums) {
    writer.putInt(static_cast<std::int32_t>(albums.size()));
    for (const auto& album : albums) writeAlbum(writer, album);
}

// Stops at the first album that the bytes cannot hold, with reader.failed()
// set; so does a count of more than `most` albums, before any is read.
std::vector<Album> readAlbums(ByteReader& reader,
                              std::int32_t most = std::numeric_limits<std::int32_t>::max());
