/*
 * Cuts text to a limit of bytes and lines with a note of the loss, and builds bounded copies of
 * albums and replies from it.
 */
#include "Bounded.h"

#include <algorithm>

namespace {

bool continuesSequence(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string bounded(std::string_view text, std::size_t bytes, std::size_t lines) {
    std::size_t end = std::min(text.size(), bytes);
    std::size_t lineEnd = 0;
    // Each turn moves lineEnd past one newline: "a\nb\nc" with two lines gives 4, so one byte is
    // cut.
    for (std::size_t line = 0; line < lines && lineEnd < end; ++line) {
        std::size_t newline = text.find('\n', lineEnd);
        lineEnd = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    end = std::min(end, lineEnd);
    // Past this return end lies inside the text, so text[end] is the first byte dropped; while it
    // continues a sequence, the cut moves back to the lead byte.
    if (end == text.size()) return std::string(text);
    while (end > 0 && continuesSequence(text[end])) --end;
    std::string kept(text.substr(0, end));
    if (!kept.empty() && kept.back() != '\n') kept += ' ';
    return kept + "[cut: " + std::to_string(text.size() - end) + " more bytes]";
}

std::vector<Album> boundedAlbums(const std::vector<Album>& albums) {
    std::vector<Album> kept;
    std::size_t count = std::min(albums.size(), keptAlbums);
    kept.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Album& album = albums[i];
        kept.emplace_back(bounded(album.getTitolo()), bounded(album.getAutore()), album.getPrezzo(),
                          album.getTipo(), bounded(album.getCollegamentoA()));
    }
    return kept;
}

QueryReply boundedReply(const QueryReply& reply) {
    QueryReply kept;
    kept.threw = reply.threw;
    kept.result = reply.result;
    kept.message = bounded(reply.message);
    kept.albums = boundedAlbums(reply.albums);
    return kept;
}
