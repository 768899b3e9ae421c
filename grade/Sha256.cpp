/*
 * Computes SHA-256 with OpenSSL's EVP calls and returns it as 64 lowercase hex digits. Text in
 * memory goes through Digest in one piece, a file in pieces of up to 64 KiB, and the same bytes
 * give the same digest either way. A file that cannot be opened or read gives nullopt, while a
 * failing digest throws.
 */
#include "Sha256.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>
#include <unistd.h>

namespace {

class Digest {
  public:
    Digest() : context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
            throw std::runtime_error("cannot start a SHA-256 digest");
        }
    }

    void add(const void* data, std::size_t size) {
        if (EVP_DigestUpdate(context.get(), data, size) != 1) {
            throw std::runtime_error("cannot compute a SHA-256 digest");
        }
    }

    // Finalizing ends the digest, so call this once and add nothing after it.
    std::string hex() {
        unsigned char value[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(context.get(), value, &size) != 1) {
            throw std::runtime_error("cannot finish a SHA-256 digest");
        }
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (unsigned int i = 0; i < size; ++i) {
            // High half first: 0xAF gives 10 and 15, so "af".
            text += digits[value[i] >> 4];
            text += digits[value[i] & 0xF];
        }
        return text;
    }

  private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context;
};

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    Digest digest;
    digest.add(bytes.data(), bytes.size());
    return digest.hex();
}

std::optional<std::string> sha256OfFile(const std::string& path) {
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    Digest digest;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // A folder can be opened but not read, so it ends here.
        if (count < 0) return std::nullopt;
        if (count == 0) return digest.hex();
        digest.add(buffer, static_cast<std::size_t>(count));
    }
}
