/*
 * Turns each query into a flat list of hashed symbols. Declared names and definitions are gathered
 * once from the whole source, so that a name chosen anywhere reads as the same placeholder
 * everywhere. For each query a breadth-first walk finds the helpers it reaches; each part is then
 * rewritten, its items are mapped to placeholders or kept as text, and their hashes are appended
 * with a barrier after each part.
 */
#include "QueryStreams.h"

#include "Rewrites.h"
#include "SourceStructure.h"

#include <map>
#include <set>
#include <string_view>

namespace {

// The types a copier can swap for one another without changing the code:
// all of them read as one.
bool isBuiltinType(const Item& item) {
    static const std::set<std::string_view> names{"size_t",   "int64_t",  "int32_t",
                                                  "uint64_t", "uint32_t", "ptrdiff_t"};
    if (item.kind == TokenKind::Identifier) return names.count(item.text) > 0;
    return isBuiltinTypeKeyword(item);
}

// The single quote must also end the text, because digits may be parted by one: `1'000` holds a
// quote but ends in 0, so it reads as a number.
std::string_view literalClass(const std::string& text) {
    if (text.find('"') != std::string::npos) return "\"S\"";
    if (text.find('\'') != std::string::npos && text.back() == '\'') return "'C'";
    return "N";
}

// FNV-1a, kept off 0, which is the barrier.
std::uint32_t codeOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash == barrier ? 1 : hash;
}

void appendSymbols(const Items& items, const std::set<std::string>& declared,
                   std::vector<Symbol>& stream) {
    // A run of neighbouring type words gives one symbol, placed at the first token of the run, so
    // that a type spelled with several words equals one spelled with a single word.
    bool lastWasType = false;
    for (const auto& item : items) {
        bool type = isBuiltinType(item);
        if (type && lastWasType) continue;
        lastWasType = type;
        std::string_view text = item.text;
        if (type) {
            text = "T";
        } else if (item.kind == TokenKind::Literal) {
            text = literalClass(item.text);
        } else if (item.kind == TokenKind::Identifier && declared.count(item.text) > 0) {
            text = "I";
        }
        stream.push_back({codeOf(text), item.token});
    }
}

// The definitions of the query and of the helpers it reaches, the query first
// and each helper once, in the order they are first reached.
std::vector<const Definition*> reached(const std::vector<Definition>& all,
                                       const Definition& query) {
    // Only definitions without an owner are candidates; overloads share a name, so one mention
    // brings in all of them.
    std::map<std::string, std::vector<const Definition*>> helpers;
    for (const auto& definition : all) {
        if (definition.owner.empty()) helpers[definition.name].push_back(&definition);
    }
    std::vector<const Definition*> order{&query};
    std::set<const Definition*> seen{&query};
    auto reachFrom = [&](const Items& items) {
        for (const auto& item : items) {
            if (item.kind != TokenKind::Identifier) continue;
            auto named = helpers.find(item.text);
            if (named == helpers.end()) continue;
            for (const Definition* helper : named->second) {
                if (seen.insert(helper).second) order.push_back(helper);
            }
        }
    };
    // The list grows while it is walked, so it is indexed: `push_back` could invalidate an
    // iterator. The `seen` set ends the walk when helpers call themselves or one another.
    for (std::size_t next = 0; next < order.size(); ++next) {
        reachFrom(order[next]->parameters);
        reachFrom(order[next]->body);
    }
    return order;
}

}  // namespace

QueryStreams queryStreams(const std::string& source, const std::vector<Token>& tokens) {
    Items items = codeItems(source, tokens);
    std::set<std::string> declared = declaredNames(items);
    std::vector<Definition> all = definitions(items);
    QueryStreams streams;
    for (std::size_t query = 0; query < queryCount; ++query) {
        std::string name = "metodo" + std::to_string(query + 1);
        const Definition* found = nullptr;
        for (const auto& definition : all) {
            if (definition.owner == "ArchivioMusicale" && definition.name == name) {
                found = &definition;
                break;
            }
        }
        // A query that is not defined leaves its stream empty.
        if (found == nullptr) continue;
        std::vector<Symbol>& stream = streams[query];
        for (const Definition* part : reached(all, *found)) {
            // The query's own parameters are left out; a helper's are compared along with its
            // body.
            if (part != found) appendSymbols(rewritten(part->parameters), declared, stream);
            appendSymbols(rewritten(part->body), declared, stream);
            stream.push_back({barrier, 0});
        }
    }
    return streams;
}
