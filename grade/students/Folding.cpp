/*
 * Folds names into plain words and orders names, both through ICU. foldedWords sends the text
 * through the one shared Folder, which strips accents and folds case, then cuts the result into
 * words that holdsSequence can look for in a row. nameLess asks the same Folder's collator, so
 * both wait on the same lock. firstNonUtf8 and holdsSequence use no shared state.
 */
#include "Folding.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unicode/coll.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace {

// ICU's transliterators and collators are not safe to share between threads
// while in use; one of each serves under a lock.
class Folder {
  public:
    // Throws when ICU cannot build either object, so a Folder that exists holds both pointers set
    // and the methods use them unchecked.
    Folder() {
        UErrorCode status = U_ZERO_ERROR;
        removeAccents.reset(icu::Transliterator::createInstance(
            "NFD; [:Nonspacing Mark:] Remove; NFC", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) throw std::runtime_error("ICU cannot remove accents");
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw std::runtime_error("ICU cannot compare names");
    }

    icu::UnicodeString folded(std::string_view text) {
        icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
            icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
        // Held until the return, so the case folding runs under it too; the conversion from UTF-8
        // touches nothing shared and stays outside.
        std::lock_guard<std::mutex> hold(lock);
        removeAccents->transliterate(unicode);
        return unicode.foldCase();
    }

    bool less(std::string_view a, std::string_view b) {
        UErrorCode status = U_ZERO_ERROR;
        std::lock_guard<std::mutex> hold(lock);
        UCollationResult order = collator->compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        // Should the collator fail, the order falls back to comparing bytes, so the caller still
        // gets an answer.
        return U_SUCCESS(status) ? order == UCOL_LESS : a < b;
    }

  private:
    std::mutex lock;
    std::unique_ptr<icu::Transliterator> removeAccents;
    std::unique_ptr<icu::Collator> collator;
};

// Built on the first call, which C++ makes safe between threads; if the constructor throws, the
// next call tries again.
Folder& folder() {
    static Folder shared;
    return shared;
}

}  // namespace

std::vector<std::string> foldedWords(std::string_view text) {
    icu::UnicodeString folded = folder().folded(text);
    std::vector<std::string> words;
    icu::UnicodeString word;
    auto endWord = [&] {
        // Several separators in a row, or one at the start, would otherwise add empty words.
        if (word.isEmpty()) return;
        std::string utf8;
        word.toUTF8String(utf8);
        words.push_back(std::move(utf8));
        word.remove();
    };
    // Steps by code point, not by UTF-16 unit, so a letter outside the basic plane is not split in
    // two.
    for (int32_t i = 0; i < folded.length(); i = folded.moveIndex32(i, 1)) {
        UChar32 c = folded.char32At(i);
        if (u_isalnum(c)) {
            word.append(c);
        } else {
            endWord();
        }
    }
    // A text that ends in a letter or digit has no separator after it to close its last word.
    endWord();
    return words;
}

std::optional<std::size_t> firstNonUtf8(std::string_view text) {
    auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        // U8_NEXT moves i past what it reads, so the offset to report is kept beforehand.
        int32_t start = i;
        UChar32 c = 0;
// ICU's macro converts inside, where the kit's warnings cannot reach.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
        U8_NEXT(text.data(), i, length, c);
#pragma GCC diagnostic pop
        if (c < 0) return static_cast<std::size_t>(start);
    }
    return std::nullopt;
}

bool holdsSequence(const std::vector<std::string>& words,
                   const std::vector<std::string>& sequence) {
    // std::search finds an empty sequence at the beginning of the words, which would make it match
    // nearly anything.
    if (sequence.empty()) return false;
    return std::search(words.begin(), words.end(), sequence.begin(), sequence.end()) != words.end();
}

bool nameLess(std::string_view a, std::string_view b) { return folder().less(a, b); }
