/*
 * Decides whether a loop nest does nothing but sort one sequence, by walking its syntax nodes once
 * and looking for reasons to say no. Each assignment, step and call in the nest goes through
 * written or called, which note the sequence, whether an element was moved within it, and which
 * outer integers or flags were changed. The verdict comes after the walk, when those outer
 * variables are also checked against the code that follows the nest. The findings build up in the
 * reader, so a NestReader serves one call of sorted.
 */
#include "HandSorts.h"

#include "TypeClasses.h"

#include <set>
#include <string>
#include <vector>

namespace {

bool isLoop(NodeKind kind) {
    return kind == NodeKind::For || kind == NodeKind::While || kind == NodeKind::Do ||
           kind == NodeKind::RangeFor;
}

// Matched by name alone, so such a call rules the nest out even on a container declared inside it.
bool mutates(const std::string& method) {
    for (const char* name : {"push_back", "emplace_back", "push_front", "emplace_front", "insert",
                             "emplace", "erase", "pop_back", "pop_front", "push", "pop", "clear",
                             "resize", "assign", "splice", "remove", "sort", "reverse"}) {
        if (method == name) return true;
    }
    return false;
}

class NestReader {
  public:
    NestReader(const SyntaxTree& syntax, std::uint32_t nest,
               const std::function<bool(const SyntaxNode&)>& helperCall)
        : tree(syntax), loop(nest), callsHelper(helperCall) {}

    std::int64_t sorted() {
        const SyntaxNode& outer = tree.nodes[loop];
        bool nested = false, compared = false;
        // Nodes are in preorder, so the nest's descendants are exactly the indices from loop + 1
        // to outer.last.
        for (std::uint32_t i = loop + 1; i <= outer.last; ++i) {
            if (tree.nodes[i].declares >= 0) inside.insert(tree.nodes[i].declares);
        }
        for (std::uint32_t i = loop + 1; i <= outer.last && fits; ++i) {
            const SyntaxNode& node = tree.nodes[i];
            std::vector<std::uint32_t> parts = tree.children(i);
            if (isLoop(node.kind)) nested = true;
            if (node.kind == NodeKind::Return || node.kind == NodeKind::Throw) return -1;
            // The comparison must contain an element: `v[j] > v[j + 1]` counts, a bound such as `j
            // < n` does not.
            if (isComparison(node.text) && holdsElement(i)) compared = true;
            if (node.kind == NodeKind::Assign && parts.size() == 2) {
                written(parts[0], parts[1]);
            } else if (node.kind == NodeKind::Unary && (node.text == "++" || node.text == "--") &&
                       !parts.empty()) {
                // The -1 stands for no source value, so a step cannot count as moving an element.
                written(parts[0], -1);
            } else if (node.kind == NodeKind::Call) {
                called(node, parts);
            }
        }
        // For a bubble sort, the inner loop sets nested, `v[j] > v[j + 1]` sets compared, and
        // `swap(v[j], v[j + 1])` sets both moved and sequence.
        if (!fits || !nested || !compared || !moved || sequence < 0 || countsReadAfter()) return -1;
        return sequence;
    }

  private:
    // The sequence `index` reads an element of (`v[i]`, `v.at(i)`), or -1.
    std::int64_t elementOf(std::uint32_t index) const {
        const SyntaxNode& node = tree.nodes[index];
        std::vector<std::uint32_t> parts = tree.children(index);
        bool subscript =
            (node.kind == NodeKind::Subscript ||
             (node.kind == NodeKind::Call && (node.text == "operator[]" || node.text == "at"))) &&
            parts.size() == 2;
        if (!subscript) return -1;
        const SyntaxNode& held = tree.nodes[parts[0]];
        bool named =
            (held.kind == NodeKind::Name || held.kind == NodeKind::Member) && held.refers >= 0;
        // In `m[i][j]` the outer subscript holds `m[i]`, which is no name or member, so it gives
        // -1 and a write to it rules the nest out.
        if (!named || typeClass(held.type).rfind("seq<", 0) != 0) return -1;
        return parts[0];
    }

    // Gives the declaration rather than the node, since each mention of a sequence is a node of
    // its own.
    std::int32_t sequenceOf(std::uint32_t index) const {
        std::int64_t held = elementOf(index);
        return held < 0 ? -1 : tree.nodes[static_cast<std::uint32_t>(held)].refers;
    }

    bool holdsElement(std::uint32_t index) const {
        for (std::uint32_t i = index; i <= tree.nodes[index].last; ++i) {
            if (sequenceOf(i) >= 0) return true;
        }
        return false;
    }

    // An element of the one sequence, a variable of the nest's own, or an
    // integer or flag of the enclosing code: anything else is more than a
    // sort.
    void written(std::uint32_t target, std::int64_t value) {
        const SyntaxNode& node = tree.nodes[target];
        std::int64_t held = elementOf(target);
        if (held >= 0) {
            if (!sameSequence(static_cast<std::uint32_t>(held))) return;
            std::int32_t from = tree.nodes[static_cast<std::uint32_t>(held)].refers;
            // Only an element assigned straight from another of the same sequence is a move. In an
            // insertion sort `v[j + 1] = v[j]` sets moved, while `v[j + 1] = key` is merely
            // allowed.
            if (value >= 0 && sequenceOf(static_cast<std::uint32_t>(value)) == from) moved = true;
            return;
        }
        if (node.kind == NodeKind::Name && node.refers >= 0) {
            std::string type = typeClass(node.type);
            if (inside.count(node.refers) > 0) return;
            if (type == "int" || type == "bool") {
                // Allowed for now; countsReadAfter decides later whether the value outlives the
                // nest.
                counters.insert(node.refers);
                return;
            }
        }
        fits = false;
    }

    // A count or flag of the enclosing code that is read after the nest,
    // before it is given a new value, is a result of its own (a count of
    // what was moved, a shortened length): a sort's own passes and flags end
    // with it.
    bool countsReadAfter() const {
        std::set<std::int32_t> seen;
        for (std::uint32_t i = tree.nodes[loop].last + 1; i < tree.nodes.size(); ++i) {
            const SyntaxNode& node = tree.nodes[i];
            if (node.kind != NodeKind::Name || counters.count(node.refers) == 0) continue;
            // Only the first mention of each counter after the nest decides: `n = 0` clears it,
            // `return n` makes it a result.
            if (!seen.insert(node.refers).second) continue;
            // In preorder an assignment's target follows it at once.
            const SyntaxNode& before = tree.nodes[i - 1];
            bool givenAnew = before.kind == NodeKind::Assign && before.text == "=";
            if (!givenAnew) return true;
        }
        return false;
    }

    void called(const SyntaxNode& node, const std::vector<std::uint32_t>& parts) {
        if (callsHelper(node)) {
            fits = false;
            return;
        }
        if (node.text == "swap" && parts.size() == 2) {
            std::int64_t first = elementOf(parts[0]), second = elementOf(parts[1]);
            // Both sides must be elements, so swapping whole containers or plain variables is not
            // taken for a sorting step.
            if (first < 0 || second < 0) {
                fits = false;
                return;
            }
            if (sameSequence(static_cast<std::uint32_t>(first)) &&
                sameSequence(static_cast<std::uint32_t>(second))) {
                moved = true;
            }
            return;
        }
        // Assignments between class objects, such as strings, arrive as calls of `operator=` or
        // `operator+=` and follow the same rules as built-in ones.
        if (node.text.rfind("operator", 0) == 0 && node.text != "operator()" && parts.size() == 2 &&
            (node.text == "operator=" || node.text.back() == '=') && !isComparison(node.text)) {
            written(parts[0], parts[1]);
            return;
        }
        if (mutates(node.text)) fits = false;
    }

    // The first element written fixes the sequence, and a later write to another one rules the
    // nest out, as when two vectors are reordered in step. The result is also false if the nest
    // was ruled out before.
    bool sameSequence(std::uint32_t held) {
        if (sequence < 0) sequence = held;
        if (tree.nodes[held].refers != tree.nodes[static_cast<std::uint32_t>(sequence)].refers) {
            fits = false;
        }
        return fits;
    }

    const SyntaxTree& tree;
    std::uint32_t loop;
    // Held by reference, so the reader must not outlive the callable it was given.
    const std::function<bool(const SyntaxNode&)>& callsHelper;
    std::set<std::int32_t> inside;
    std::set<std::int32_t> counters;
    std::int64_t sequence = -1;
    bool moved = false;
    // Once cleared it is not set again, and the walk in sorted stops there.
    bool fits = true;
};

}  // namespace

std::int64_t handSortedSequence(const SyntaxTree& tree, std::uint32_t loop,
                                const std::function<bool(const SyntaxNode&)>& callsHelper) {
    if (!isLoop(tree.nodes[loop].kind)) return -1;
    return NestReader(tree, loop, callsHelper).sorted();
}
