/*
 * Computes SHA-256 with one OpenSSL context per digest: data goes in through add, in one piece or
 * many, and comes out once, as raw bytes or as hex. The in-memory functions add their input whole;
 * the file one feeds it a buffer at a time, so its size does not matter to memory. A failing
 * digest call throws, while a file that cannot be opened or read gives an empty optional.
 */
#include "Sha256.h"

#include "FileDescriptor.h"
#include "RetryOnInterrupt.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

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

    // Finalizes the context, so call this or hex() once only, after the last add.
    std::vector<unsigned char> bytes() {
        std::vector<unsigned char> value(EVP_MAX_MD_SIZE);
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(context.get(), value.data(), &size) != 1) {
            throw std::runtime_error("cannot finish a SHA-256 digest");
        }
        // The buffer has room for OpenSSL's longest digest; SHA-256 fills 32 bytes of it.
        value.resize(size);
        return value;
    }

    std::string hex() {
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (unsigned char byte : bytes()) {
            // The high half comes first: 0xAF gives "af".
            text += digits[byte >> 4];
            text += digits[byte & 0xF];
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

std::string sha256Base64(std::string_view bytes) {
    Digest digest;
    digest.add(bytes.data(), bytes.size());
    std::vector<unsigned char> value = digest.bytes();
    // Four characters for every three bytes, and the terminating NUL.
    std::vector<unsigned char> text((value.size() + 2) / 3 * 4 + 1);
    // 32 bytes give 44 characters; the returned length leaves out the NUL.
    int length = EVP_EncodeBlock(text.data(), value.data(), static_cast<int>(value.size()));
    return std::string(text.begin(), text.begin() + length);
}

std::optional<std::string> sha256OfFile(const std::string& path) {
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    Digest digest;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = retryOnInterrupt([&] { return read(file.get(), buffer, sizeof buffer); });
        if (count < 0) return std::nullopt;
        // A count of zero is the end of the file, so an empty file gets the digest of no bytes.
        if (count == 0) return digest.hex();
        digest.add(buffer, static_cast<std::size_t>(count));
    }
}
