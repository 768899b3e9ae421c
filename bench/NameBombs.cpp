// Writes archives that hold a right submission and a thousand members with
// names of a million characters each, for measure-grader-memory.sh: about
// 1 MB on disk, a gigabyte of names once read.
#include <archive.h>
#include <archive_entry.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int refusedMembers = 1000;
constexpr std::size_t nameLength = 1000000;

// Binary mode keeps the bytes as they are on disk, and a file that cannot be opened throws.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Archive = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

// Adds one regular file to the open archive. The size is set before the header is written because
// a tar header records it ahead of the data.
void add(archive* handle, const std::string& name, const std::string& content) {
    Entry entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(content.size()));
    // Anything but ARCHIVE_OK from the header throws, warnings included. The data call returns a
    // byte count, so 0 for empty content is no error.
    if (archive_write_header(handle, entry.get()) != ARCHIVE_OK ||
        archive_write_data(handle, content.data(), content.size()) < 0) {
        throw std::runtime_error(archive_error_string(handle));
    }
}

// GNU tar's long names: libarchive reads them whole, however long.
void writeBomb(const std::string& path, const std::vector<std::string>& sources) {
    // The filter and format must be chosen before the file is opened. The handle is freed even
    // when a later step throws.
    Archive writer(archive_write_new(), archive_write_free);
    archive_write_add_filter_gzip(writer.get());
    archive_write_set_format_gnutar(writer.get());
    if (archive_write_open_filename(writer.get(), path.c_str()) != ARCHIVE_OK) {
        throw std::runtime_error("cannot write " + path);
    }
    for (const auto& source : sources) {
        // Keeps only the file name: src/A.cpp becomes build/A.cpp. Without a slash, rfind gives
        // npos, and npos + 1 wraps to 0, which keeps the whole string.
        add(writer.get(), "build/" + source.substr(source.rfind('/') + 1), readFile(source));
    }
    add(writer.get(), "signature", "Name Bomb\n");
    for (int member = 0; member < refusedMembers; ++member) {
        // The number in front keeps the names distinct; resize then pads to exactly nameLength,
        // prefix included. The long run of one letter is what gzip shrinks so far.
        std::string name = std::to_string(member) + "-";
        name.resize(nameLength, 'y');
        add(writer.get(), name, "");
    }
    archive_write_close(writer.get());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: name_bombs FOLDER COUNT SOURCE...\n";
        return 2;
    }
    std::string folder = argv[1];
    int count = std::stoi(argv[2]);
    std::vector<std::string> sources(argv + 3, argv + argc);
    // The first failure ends the run with status 1, leaving the archives already finished in the
    // folder; wrong usage gives 2.
    try {
        for (int bomb = 1; bomb <= count; ++bomb) {
            writeBomb(folder + "/names" + std::to_string(bomb) + ".tar.gz", sources);
        }
    } catch (const std::exception& error) {
        std::cerr << "name_bombs: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
