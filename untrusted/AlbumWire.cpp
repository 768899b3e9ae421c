/*
 * Writes an album field by field and reads it back in the same order, with nothing in the bytes to
 * name a field, so the writer and the reader must change together.
 */
#include "AlbumWire.h"

#include <cstdint>
#include <utility>

void writeAlbum(ByteWriter& writer, const Album& album) {
    writer.putString(album.getTitolo());
    writer.putString(album.getAutore());
    writer.putInt(album.getPrezzo());
    writer.putInt(static_cast<std::int32_t>(album.getTipo()));
    writer.putString(album.getCollegamentoA());
}

Album readAlbum(ByteReader& reader) {
    // Separate statements fix the order of the reads, which C++ leaves open among the arguments of
    // a call.
    std::string title = reader.getString();
    std::string author = reader.getString();
    int price = reader.getInt();
    auto kind = static_cast<Tipo>(reader.getInt());
    return Album(std::move(title), std::move(author), price, kind, reader.getString());
}

std::vector<Album> readAlbums(ByteReader& reader, std::int32_t most) {
    std::int32_t count = reader.getInt();
    std::vector<Album> albums;
    if (count > most) {
        reader.fail();
        return albums;
    }
    for (std::int32_t i = 0; i < count && !reader.failed(); ++i)
        albums.push_back(readAlbum(reader));
    return albums;
}
