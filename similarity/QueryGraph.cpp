#include "QueryGraph.h"

#include "HandSorts.h"
#include "TypeClasses.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

namespace {

// How deep helpers are inlined into one another, and how much of an
// expression a statement's label spells out.
constexpr std::size_t deepestInlining = 6;
constexpr int deepestLabel = 4;

struct Statement {
    std::string label;
    std::vector<int> defines;
    std::vector<int> uses;
    int control = -1;
    // A return of the query itself: where the slice starts.
    bool returns = false;
    // The statements whose values it reads: the definitions that reach it.
    std::vector<int> sources;
    // It only hands one variable's value to another (`int n = f();`, a
    // helper's `return s;`): what depends on it depends on that variable.
    bool copy = false;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

struct Effects {
    std::vector<int> uses;
    // What it changes, and of that what it replaces whole (`x = e`, a
    // declaration): no earlier value of those reaches past it.
    std::vector<int> defines;
    std::vector<int> replaces;
    void add(const Effects& other) {
        uses.insert(uses.end(), other.uses.begin(), other.uses.end());
        defines.insert(defines.end(), other.defines.begin(), other.defines.end());
        replaces.insert(replaces.end(), other.replaces.begin(), other.replaces.end());
    }
};

// For each variable the statements whose values of it may reach here.
using Reaching = std::unordered_map<int, std::vector<int>>;

void merge(Reaching& into, const Reaching& other) {
    for (const auto& [variable, definers] : other) {
        auto& mine = into[variable];
        for (int d : definers) {
            if (std::find(mine.begin(), mine.end(), d) == mine.end()) mine.push_back(d);
        }
    }
}

struct Frame {
    std::map<std::int32_t, int> variables;
    int result = -1;
    // A recursive function read as the loop over its work list: the list,
    // into which its calls of itself add; -1 for any other.
    int work = -1;
    // A function that calls itself only as what it returns, read as a loop:
    // its definition, whose calls of itself hand on the next round's
    // parameters (see tailLoop); -1 for any other.
    std::int64_t tail = -1;
    // What reaches the helper's returns from inside its branches: the
    // caller reads the result those set too.
    Reaching returned;
    // The object a member function or a constructor works on: its own
    // fields are that object's, as `x.field` outside reads x; -1 for none.
    int self = -1;
    // A generic lambda's or a template's type parameters
    // ("type-parameter-0-0") bound to the classes of what the call hands in.
    std::map<std::string, std::string> typeArguments;
};

// `while (!s.empty()) { T x = s.top(); s.pop(); ... }`: a loop over a work
// list. Its parts: the list's declaration, and the statements that take x
// and pop it, which the loop itself stands for.
struct WorkLoop {
    std::int32_t list = -1;
    std::uint32_t taken = 0;
    std::uint32_t popped = 0;
};

bool isOneOf(const std::string& text, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return text == name; });
}

// One spelling for each member function a copier may swap for another.
std::string canonicalMethod(const std::string& name) {
    if (isOneOf(name, {"push_back", "emplace_back", "push_front", "emplace_front", "push",
                       "emplace", "insert", "emplace_hint"})) {
        return "add";
    }
    if (isOneOf(name, {"pop_back", "pop_front", "pop"})) return "pop";
    if (isOneOf(name, {"front", "back", "top"})) return "end";
    if (isOneOf(name, {"find", "count", "contains"})) return "has";
    if (isOneOf(name, {"operator[]", "at"})) return "at";
    if (isOneOf(name, {"size", "length"})) return "size";
    if (isOneOf(name, {"begin", "cbegin", "rbegin", "crbegin"})) return "begin";
    if (isOneOf(name, {"end", "cend", "rend", "crend"})) return "end";
    return name;
}

// Every comparison reads alike, a negation of it too, and so do && and ||:
// a branch swapped under a negated condition changes nothing, and neither
// does `n == 0` written `n > 0` with the branches the other way round.
std::string canonicalOperator(const std::string& op) {
    if (isComparison(op)) return "cmp";
    if (isOneOf(op, {"&&", "||", "and", "or"})) return "logic";
    if (op.rfind("operator", 0) == 0) return op.substr(8);
    return op;
}

bool commutes(const std::string& op) {
    return isOneOf(op, {"cmp", "logic", "+", "*", "&", "|", "^"});
}

// Member functions that only read, whichever overload a non-const object
// picks.
bool onlyReads(const std::string& name) {
    return isOneOf(name,
                   {"begin",    "end",  "cbegin",     "cend",        "rbegin",      "rend",
                    "front",    "back", "top",        "find",        "count",       "size",
                    "empty",    "at",   "operator[]", "equal_range", "lower_bound", "upper_bound",
                    "contains", "data", "length",     "operator*",   "operator->"});
}

// Library functions handed plain iterators that change nothing they point at.
bool searchesOnly(const std::string& name) {
    return isOneOf(name, {"next", "prev", "distance", "lower_bound", "upper_bound", "equal_range",
                          "binary_search", "find", "find_if", "count", "count_if", "max_element",
                          "min_element", "accumulate"});
}

std::string literalLabel(const SyntaxNode& node) {
    switch (node.kind) {
        case NodeKind::Integer:
            return isOneOf(node.text, {"0", "1", "2"}) ? node.text : "n";
        case NodeKind::Real:
            return "r";
        case NodeKind::String:
            return "s";
        case NodeKind::Character:
            return "c";
        case NodeKind::Boolean:
            return "b";
        default:
            return "null";
    }
}

bool isLiteral(NodeKind kind) {
    return kind == NodeKind::Integer || kind == NodeKind::Real || kind == NodeKind::String ||
           kind == NodeKind::Character || kind == NodeKind::Boolean || kind == NodeKind::Null;
}

class Builder {
  public:
    explicit Builder(const SyntaxTree& syntax) : tree(syntax) { indexDefinitions(); }

    QueryGraph build(std::uint32_t query) {
        frames.emplace_back();
        inlining.push_back(query);
        body(query);
        return finished();
    }

    std::vector<std::uint32_t> reached(std::uint32_t query) {
        std::vector<std::uint32_t> order{query};
        std::set<std::uint32_t> seen{query};
        for (std::size_t next = 0; next < order.size(); ++next) {
            std::uint32_t at = order[next];
            for (std::uint32_t i = at; i <= tree.nodes[at].last; ++i) {
                for (std::uint32_t target : targetsOf(i)) {
                    if (seen.insert(target).second) order.push_back(target);
                }
            }
        }
        return order;
    }

  private:
    // --- What the source defines -------------------------------------------

    std::string classOf(const std::string& type) const {
        std::string found = typeClass(type, ownTypes);
        std::size_t open = found.find(typeParameter);
        while (open != std::string::npos) {
            std::size_t end = parameterEnd(found, open);
            std::string bound = boundType(found.substr(open, end - open));
            if (!bound.empty()) found.replace(open, end - open, bound);
            open = found.find(typeParameter, open + (bound.empty() ? end - open : bound.size()));
        }
        return found;
    }

    static constexpr std::string_view typeParameter = "type-parameter-";

    // Where the name of the type parameter at `open` ends ("type-parameter-0-1").
    static std::size_t parameterEnd(const std::string& text, std::size_t open) {
        std::size_t end = open + typeParameter.size();
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '-')) {
            ++end;
        }
        return end;
    }

    std::string boundType(const std::string& parameter) const {
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
            auto bound = frame->typeArguments.find(parameter);
            if (bound != frame->typeArguments.end()) return bound->second;
        }
        return "";
    }

    // Where the class that starts at `from` in a class string ends: at the
    // `,` or the `>` that closes it ("int" in "assoc<int,seq<str>>").
    static std::size_t partEnd(const std::string& text, std::size_t from) {
        int nesting = 0;
        std::size_t end = from;
        while (end < text.size() && !(nesting == 0 && (text[end] == ',' || text[end] == '>'))) {
            if (text[end] == '<') ++nesting;
            if (text[end] == '>') --nesting;
            ++end;
        }
        return end;
    }

    // The type parameters of a parameter's class matched with the argument's
    // class ("seq<type-parameter-0-0>" with "seq<int>" binds it to int).
    static void bindTypes(const std::string& generic, const std::string& given,
                          std::map<std::string, std::string>& bound) {
        std::size_t g = 0, a = 0;
        while (g < generic.size() && a < given.size()) {
            if (generic.compare(g, typeParameter.size(), typeParameter) == 0) {
                std::size_t end = parameterEnd(generic, g);
                std::size_t part = partEnd(given, a);
                bound.emplace(generic.substr(g, end - g), given.substr(a, part - a));
                g = end;
                a = part;
            } else if (generic[g] == given[a]) {
                ++g;
                ++a;
            } else {
                return;
            }
        }
    }

    // What a member call returns and whether it only reads, learnt from the
    // calls whose types are known, for those a template leaves open.
    struct KnownMethod {
        std::string type;
        std::uint8_t flags = 0;
    };

    void learnMethods() {
        for (std::uint32_t at = 0; at < tree.nodes.size(); ++at) {
            const SyntaxNode& node = tree.nodes[at];
            std::vector<std::uint32_t> parts = tree.children(at);
            if (node.kind != NodeKind::Call || (node.flags & nodeFlags::memberCall) == 0 ||
                node.text.empty() || node.refers < 0 || parts.empty()) {
                continue;
            }
            std::string key = classOf(tree.nodes[parts[0]].type) + "." + node.text;
            auto flags = static_cast<std::uint8_t>(node.flags &
                                                   (nodeFlags::constMethod | nodeFlags::library));
            knownMethods.emplace(key, KnownMethod{node.type, flags});
        }
    }

    // A member call that a generic lambda's types leave open, once its object's
    // class is bound: the call as the same call elsewhere in the source reads.
    // Each resolution is written over the last in place: a call being read
    // may hold it while a recursion reads the same call again.
    void resolveOpenCall(std::uint32_t index) {
        const SyntaxNode& node = tree.nodes[index];
        std::vector<std::uint32_t> parts = tree.children(index);
        if (node.refers >= 0 || (node.flags & nodeFlags::memberCall) == 0 || parts.empty()) return;
        SyntaxNode resolved = node;
        auto known = knownMethods.find(classOf(tree.nodes[parts[0]].type) + "." + node.text);
        if (known != knownMethods.end()) {
            resolved.type = known->second.type;
            resolved.flags |= known->second.flags;
        } else if (resolvedCalls.count(index) == 0) {
            return;
        }
        resolvedCalls[index] = resolved;
    }

    void indexDefinitions() {
        // A lambda held by a variable outside any function is called by it.
        for (std::uint32_t root : tree.roots()) {
            const SyntaxNode& node = tree.nodes[root];
            std::vector<std::uint32_t> children = tree.children(root);
            if (node.kind != NodeKind::Variable || children.empty()) continue;
            std::int64_t lambda = lambdaIn(children[0]);
            if (lambda >= 0) lambdas[node.declares] = static_cast<std::uint32_t>(lambda);
        }
        for (std::uint32_t at = 0; at < tree.nodes.size(); ++at) {
            const SyntaxNode& node = tree.nodes[at];
            if (node.kind == NodeKind::While) findWorkLoop(at);
            if (node.kind == NodeKind::Function) findTailWorkLoop(at);
            findPosition(at);
            findSizeHolder(at);
            findChange(at);
            if (node.kind == NodeKind::Record && !node.text.empty()) ownTypes.insert(node.text);
            if (node.kind == NodeKind::Function && node.declares >= 0 && hasBody(at)) {
                functions[node.declares] = at;
                if (node.text == "operator()" && !node.type.empty()) functors[node.type] = at;
            }
        }
        learnMethods();
        for (std::int32_t changed : changedVariables) sizeHolders.erase(changed);
    }

    // `int n = v.size();`: n stands for v's size wherever a loop is bounded
    // by it, as long as nothing changes n.
    void findSizeHolder(std::uint32_t index) {
        const SyntaxNode& node = tree.nodes[index];
        std::vector<std::uint32_t> value = tree.children(index);
        if (node.kind != NodeKind::Variable || node.declares < 0 || value.size() != 1) return;
        std::int64_t collection = collectionOf(value[0], {"size"});
        if (collection >= 0) sizeHolders[node.declares] = static_cast<std::uint32_t>(collection);
    }

    // The variables an assignment, `++` or `--` changes.
    void findChange(std::uint32_t index) {
        const SyntaxNode& node = tree.nodes[index];
        std::vector<std::uint32_t> operands = tree.children(index);
        bool changes = node.kind == NodeKind::Assign ||
                       (node.kind == NodeKind::Unary && isOneOf(node.text, {"++", "--"}));
        if (!changes || operands.empty()) return;
        const SyntaxNode& changed = tree.nodes[converted(operands[0])];
        if (changed.kind == NodeKind::Name && changed.refers >= 0) {
            changedVariables.insert(changed.refers);
        }
    }

    // The collection `s` of `!s.empty()`, `s.size() > 0` or `s.size() != 0`
    // (of `s.empty()` or `s.size() == 0` when `whenEmpty`): its declaration,
    // or -1.
    std::int32_t emptied(std::uint32_t condition, bool whenEmpty = false) const {
        const SyntaxNode& node = tree.nodes[condition];
        std::vector<std::uint32_t> parts = tree.children(condition);
        auto objectOf = [&](std::uint32_t call, const char* method) -> std::int32_t {
            const SyntaxNode& called = tree.nodes[call];
            std::vector<std::uint32_t> inner = tree.children(call);
            if (called.kind != NodeKind::Call || called.text != method || inner.empty() ||
                (called.flags & nodeFlags::memberCall) == 0 ||
                tree.nodes[inner[0]].kind != NodeKind::Name) {
                return -1;
            }
            return tree.nodes[inner[0]].refers;
        };
        if (whenEmpty && node.kind == NodeKind::Call) return objectOf(condition, "empty");
        if (!whenEmpty && node.kind == NodeKind::Unary && node.text == "!" && parts.size() == 1) {
            return objectOf(parts[0], "empty");
        }
        bool sizeTest = whenEmpty ? node.text == "==" : isOneOf(node.text, {">", "!="});
        if (node.kind == NodeKind::Binary && sizeTest && parts.size() == 2 &&
            tree.nodes[converted(parts[1])].kind == NodeKind::Integer &&
            tree.nodes[converted(parts[1])].text == "0") {
            return objectOf(converted(parts[0]), "size");
        }
        return -1;
    }

    // Whether `index` calls one of `methods` on the variable `list` (its
    // declaration).
    bool callsOn(std::uint32_t index, std::int32_t list,
                 std::initializer_list<const char*> methods) const {
        const SyntaxNode& node = tree.nodes[converted(index)];
        std::vector<std::uint32_t> inner = tree.children(converted(index));
        return node.kind == NodeKind::Call && (node.flags & nodeFlags::memberCall) != 0 &&
               isOneOf(node.text, methods) && !inner.empty() &&
               tree.nodes[inner[0]].kind == NodeKind::Name && tree.nodes[inner[0]].refers == list;
    }

    void findWorkLoop(std::uint32_t loop) {
        std::vector<std::uint32_t> parts = tree.children(loop);
        if (parts.size() != 2 || tree.nodes[parts[1]].kind != NodeKind::Block) return;
        WorkLoop found;
        found.list = emptied(parts[0]);
        if (found.list >= 0) takesAndPops(tree.children(parts[1]), loop, found);
    }

    // A tail loop that ends when a list it is handed is empty, and takes and
    // pops an item each round, is a loop over that work list.
    void findTailWorkLoop(std::uint32_t function) {
        std::int64_t end = tailLoopEnd(function);
        if (end < 0) return;
        auto ending = static_cast<std::uint32_t>(end);
        std::vector<std::uint32_t> parts = tree.children(ending);
        bool round = goesRound(function, parts[1]);
        WorkLoop found;
        found.list = emptied(parts[0], !round);
        if (found.list < 0) return;
        takesAndPops(round ? tree.children(parts[1]) : tailLoopRest(function, ending), ending,
                     found);
    }

    // Records `loop` as a loop over the work list `found.list` when the
    // statements of its body take its next item and pop it.
    void takesAndPops(const std::vector<std::uint32_t>& loopBody, std::uint32_t loop,
                      WorkLoop found) {
        bool taken = false, popped = false;
        for (std::uint32_t child : loopBody) {
            std::uint32_t declared = child;
            if (tree.nodes[child].kind == NodeKind::Declarations &&
                tree.children(child).size() == 1) {
                declared = tree.children(child)[0];
            }
            std::vector<std::uint32_t> value = tree.children(declared);
            if (!taken && tree.nodes[declared].kind == NodeKind::Variable && value.size() == 1 &&
                callsOn(value[0], found.list, {"top", "front", "back"})) {
                found.taken = child;
                taken = true;
            } else if (!popped && callsOn(child, found.list, {"pop", "pop_front", "pop_back"})) {
                found.popped = child;
                popped = true;
            }
            if (taken && popped) break;
        }
        if (!taken || !popped) return;
        workLoops[loop] = found;
        workLists.insert(found.list);
    }

    // `v[i]` or `v.at(i)` with v a sequence: i holds a position in it, as an
    // iterator does, and reads as one.
    void findPosition(std::uint32_t index) {
        const SyntaxNode& node = tree.nodes[index];
        std::vector<std::uint32_t> parts = tree.children(index);
        bool subscript =
            (node.kind == NodeKind::Subscript ||
             (node.kind == NodeKind::Call && isOneOf(node.text, {"operator[]", "at"}))) &&
            parts.size() == 2;
        if (!subscript) return;
        const SyntaxNode& position = tree.nodes[converted(parts[1])];
        if (position.kind != NodeKind::Name || position.refers < 0) return;
        if (classOf(tree.nodes[parts[0]].type).rfind("seq<", 0) != 0) return;
        positionClass[position.refers] = classOf(node.type);
        // The one sequence a position indexes, its declaration; -1 when several.
        const SyntaxNode& sequence = tree.nodes[converted(parts[0])];
        std::int32_t home = sequence.kind == NodeKind::Name ? sequence.refers : -1;
        auto known = positionSequence.emplace(position.refers, home).first;
        if (known->second != home) known->second = -1;
    }

    // The names a function is called by: its own, and those of the
    // variables that hold it when it is a lambda.
    std::set<std::int32_t> namesOf(std::uint32_t function) const {
        std::set<std::int32_t> names;
        if (tree.nodes[function].declares >= 0) names.insert(tree.nodes[function].declares);
        for (const auto& [holder, lambda] : lambdas) {
            if (lambda == function) names.insert(holder);
        }
        return names;
    }

    bool callsOneOf(const std::set<std::int32_t>& names, std::uint32_t call) const {
        const SyntaxNode& node = tree.nodes[call];
        if (node.kind != NodeKind::Call) return false;
        if (names.count(node.refers) > 0) return true;
        std::vector<std::uint32_t> parts = tree.children(call);
        return node.text == "operator()" && !parts.empty() &&
               tree.nodes[converted(parts[0])].kind == NodeKind::Name &&
               names.count(tree.nodes[converted(parts[0])].refers) > 0;
    }

    // Whether a function calls itself, or a lambda the variable that holds
    // it (`std::function<void(int)> visit = [&](int x) { ... visit(y); }`).
    bool callsItself(std::uint32_t function) const {
        std::set<std::int32_t> names = namesOf(function);
        for (std::uint32_t i = function + 1; i <= tree.nodes[function].last; ++i) {
            if (callsOneOf(names, i)) return true;
        }
        return false;
    }

    // The call of `function` itself that `value` is, or -1.
    std::int64_t selfCall(std::uint32_t function, std::uint32_t value) const {
        std::uint32_t call = converted(value);
        return callsOneOf(namesOf(function), call) ? static_cast<std::int64_t>(call) : -1;
    }

    // Whether a branch ends by returning what `function` returns when called again.
    bool goesRound(std::uint32_t function, std::uint32_t branch) const {
        std::uint32_t last = branch;
        while (tree.nodes[last].kind == NodeKind::Block && !tree.children(last).empty()) {
            last = tree.children(last).back();
        }
        std::vector<std::uint32_t> value = tree.children(last);
        return tree.nodes[last].kind == NodeKind::Return && value.size() == 1 &&
               selfCall(function, value[0]) >= 0;
    }

    // The `if (c) return e;` that opens a function whose every call of
    // itself is what one of its returns returns: such a function is a loop
    // that c ends, with e its result. Or the `if (c) { ...; return f(...); }`
    // that opens one that calls itself nowhere else: a loop while c holds,
    // with the rest after it. -1 for any other function.
    std::int64_t tailLoopEnd(std::uint32_t function) const {
        const SyntaxNode& defined = tree.nodes[function];
        std::set<std::int32_t> names = namesOf(function);
        std::int64_t body = -1;
        for (std::uint32_t child : tree.children(function)) {
            if (tree.nodes[child].kind == NodeKind::Block) body = child;
        }
        if (names.empty() || body < 0) return -1;
        std::vector<std::uint32_t> opening = tree.children(static_cast<std::uint32_t>(body));
        if (opening.empty() || tree.nodes[opening[0]].kind != NodeKind::If) return -1;
        std::vector<std::uint32_t> branch = tree.children(opening[0]);
        if (branch.size() != 2 || !exits(tree, branch[1]) ||
            lastStatement(tree, branch[1]) != NodeKind::Return) {
            return -1;
        }
        bool round = goesRound(function, branch[1]);
        int calls = 0, returned = 0;
        for (std::uint32_t i = function + 1; i <= defined.last; ++i) {
            const SyntaxNode& node = tree.nodes[i];
            if (callsOneOf(names, i)) ++calls;
            std::vector<std::uint32_t> value = tree.children(i);
            if (node.kind == NodeKind::Return && value.size() == 1 &&
                selfCall(function, value[0]) >= 0) {
                bool inOpening = i >= opening[0] && i <= tree.nodes[opening[0]].last;
                if (inOpening != round) return -1;
                ++returned;
            }
        }
        return calls > 0 && calls == returned ? static_cast<std::int64_t>(opening[0]) : -1;
    }

    // What a tail loop runs each round: its body after the `if` that ends it.
    std::vector<std::uint32_t> tailLoopRest(std::uint32_t function, std::uint32_t end) const {
        std::vector<std::uint32_t> rest;
        for (std::uint32_t child : tree.children(function)) {
            if (tree.nodes[child].kind != NodeKind::Block) continue;
            for (std::uint32_t inner : tree.children(child)) {
                if (inner != end) rest.push_back(inner);
            }
        }
        return rest;
    }

    bool hasBody(std::uint32_t function) const {
        for (std::uint32_t child : tree.children(function)) {
            if (tree.nodes[child].kind == NodeKind::Block) return true;
        }
        return false;
    }

    // The definitions that node `at` may call.
    std::vector<std::uint32_t> targetsOf(std::uint32_t at) const {
        const SyntaxNode& node = tree.nodes[at];
        std::vector<std::uint32_t> targets;
        if (node.refers >= 0) {
            auto found = functions.find(node.refers);
            if (found != functions.end()) targets.push_back(found->second);
        }
        auto functor = functors.find(typeName(node.type));
        if (functor != functors.end()) targets.push_back(functor->second);
        return targets;
    }

    static std::string typeName(const std::string& type) {
        std::string name = type;
        for (const char* word : {"const ", "struct ", "class "}) {
            while (name.rfind(word, 0) == 0) name.erase(0, std::string(word).size());
        }
        while (!name.empty() && (name.back() == '&' || name.back() == ' ')) name.pop_back();
        return name;
    }

    const SyntaxNode& at(std::uint32_t index) const {
        if (!resolvedCalls.empty()) {
            auto resolved = resolvedCalls.find(index);
            if (resolved != resolvedCalls.end()) return resolved->second;
        }
        return tree.nodes[index];
    }
    std::vector<std::uint32_t> kids(std::uint32_t index) const { return tree.children(index); }

    // --- Variables ---------------------------------------------------------

    // The class of what `index` names: a position's reads as its element,
    // whatever integer holds it.
    std::string classOfNamed(std::uint32_t index) {
        const SyntaxNode& node = at(index);
        if (node.kind == NodeKind::Name && node.refers >= 0 && positionClass.count(node.refers) > 0)
            return positionClass.at(node.refers);
        return classOf(node.type);
    }

    int newVariable(const std::string& type) {
        types.push_back(classOf(type));
        return static_cast<int>(types.size() - 1);
    }

    int declare(std::int32_t declaration, const std::string& type) {
        auto position = positionClass.find(declaration);
        int variable = newVariable(type);
        if (position != positionClass.end()) {
            types[static_cast<std::size_t>(variable)] = position->second;
            positions.insert(variable);
        }
        if (declaration >= 0) frames.back().variables[declaration] = variable;
        if (workLists.count(declaration) > 0) workVariables.insert(variable);
        return variable;
    }

    int variableOf(std::int32_t declaration, const std::string& type) {
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
            auto found = frame->variables.find(declaration);
            if (found != frame->variables.end()) return found->second;
        }
        auto global = globals.find(declaration);
        if (global != globals.end()) return global->second;
        int variable = newVariable(type);
        globals[declaration] = variable;
        return variable;
    }

    // A field named inside a member function: the object it works on.
    int ownField(const SyntaxNode& node) {
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
            if (frame->self >= 0) return frame->self;
        }
        return variableOf(node.refers, node.type);
    }

    // The variable an lvalue lives in: `x`, `x[i]`, `x.first`, `*it`; -1 for
    // none.
    int rootOf(std::uint32_t index) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = kids(index);
        switch (node.kind) {
            case NodeKind::Name: {
                if (node.refers < 0 || functions.count(node.refers) > 0) return -1;
                auto bound = bindings.find(node.refers);
                if (bound != bindings.end()) return bound->second.first;
                return variableOf(node.refers, node.type);
            }
            case NodeKind::Member:
                if (children.empty() || at(children[0]).kind == NodeKind::This) {
                    return ownField(node);
                }
                return rootOf(children[0]);
            case NodeKind::Subscript:
            case NodeKind::Cast:
            case NodeKind::Unary:
                return children.empty() ? -1 : rootOf(children[0]);
            case NodeKind::Call:
                if (!children.empty() && at(children[0]).kind != NodeKind::Empty &&
                    (isOneOf(node.text, {"operator[]", "operator*", "operator->", "at"}) ||
                     (node.flags & nodeFlags::memberCall) != 0)) {
                    return rootOf(children[0]);
                }
                return -1;
            default:
                return -1;
        }
    }

    // --- Statements --------------------------------------------------------

    int emit(std::string label, const Effects& effects, std::uint32_t index) {
        auto number = static_cast<int>(statements.size());
        Statement statement;
        statement.label = std::move(label);
        statement.defines = effects.defines;
        statement.defines.insert(statement.defines.end(), effects.replaces.begin(),
                                 effects.replaces.end());
        statement.uses = effects.uses;
        statement.control = control;
        statement.begin = at(index).begin;
        statement.end = at(index).end;
        for (int v : statement.uses) {
            for (int d : reaching[v]) statement.sources.push_back(d);
            for (auto& loop : loops) {
                if (loop.replaced.count(v) == 0) loop.reads.emplace_back(number, v);
            }
        }
        for (int v : effects.defines) {
            auto& definers = reaching[v];
            if (std::find(definers.begin(), definers.end(), number) == definers.end()) {
                definers.push_back(number);
            }
        }
        for (int v : effects.replaces) {
            reaching[v] = {number};
            // Replaced in the body itself, before any later read of it: the
            // value of the time before does not reach that read.
            for (auto& loop : loops) {
                if (loop.statement == control) loop.replaced.insert(v);
            }
        }
        statements.push_back(std::move(statement));
        return number;
    }

    // Statements that may or may not run: what they define adds to what
    // reaches past them.
    template <typename Visit>
    void conditionally(int parent, const Visit& visit) {
        Reaching before = reaching;
        under(parent, visit);
        merge(reaching, before);
    }

    // A loop's body: what it defines also reaches what it reads on the next
    // time round, the loop's own condition too, and it may never run.
    template <typename Visit>
    void repeatedly(int loop, const Visit& visit) {
        Reaching before = reaching;
        loops.push_back({loop, {}, {}});
        for (int v : statements[static_cast<std::size_t>(loop)].uses) {
            loops.back().reads.emplace_back(loop, v);
        }
        under(loop, visit);
        merge(reaching, loops.back().left);
        for (const auto& [statement, v] : loops.back().reads) {
            auto& sources = statements[static_cast<std::size_t>(statement)].sources;
            for (int d : reaching[v]) {
                if (std::find(sources.begin(), sources.end(), d) == sources.end())
                    sources.push_back(d);
            }
        }
        loops.pop_back();
        merge(reaching, before);
    }

    void body(std::uint32_t function) {
        for (std::uint32_t child : kids(function)) {
            if (at(child).kind == NodeKind::Block) statement(child);
        }
    }

    // Runs `visit` with `parent` as the control of the statements it emits.
    template <typename Visit>
    void under(int parent, const Visit& visit) {
        int saved = control;
        control = parent;
        visit();
        control = saved;
    }

    static NodeKind lastStatement(const SyntaxTree& syntax, std::uint32_t index) {
        const SyntaxNode& node = syntax.nodes[index];
        std::vector<std::uint32_t> children = syntax.children(index);
        if (node.kind == NodeKind::Block && !children.empty())
            return lastStatement(syntax, children.back());
        return node.kind;
    }

    // The definitions that reach a break or a continue reach past the loop;
    // those that reach a helper's return reach its caller.
    void leftTo(NodeKind exit, const Reaching& taken) {
        bool loopExit = exit == NodeKind::Break || exit == NodeKind::Continue;
        if (loopExit && !loops.empty()) merge(loops.back().left, taken);
        if (exit == NodeKind::Return && frames.size() > 1) merge(frames.back().returned, taken);
    }

    static bool exits(const SyntaxTree& syntax, std::uint32_t index) {
        const SyntaxNode& node = syntax.nodes[index];
        if (node.kind == NodeKind::Return || node.kind == NodeKind::Break ||
            node.kind == NodeKind::Continue || node.kind == NodeKind::Throw) {
            return true;
        }
        if (node.kind == NodeKind::Block) {
            std::vector<std::uint32_t> children = syntax.children(index);
            return !children.empty() && exits(syntax, children.back());
        }
        return false;
    }

    void statement(std::uint32_t index) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = kids(index);
        switch (node.kind) {
            case NodeKind::Block:
                block(children);
                return;
            case NodeKind::Declarations:
                for (std::uint32_t child : children) {
                    if (at(child).kind == NodeKind::Other) {
                        decomposition(child);
                    } else {
                        variable(child);
                    }
                }
                return;
            case NodeKind::Variable:
                variable(index);
                return;
            case NodeKind::If:
                ifStatement(index);
                return;
            case NodeKind::For:
                if (sortedByHand(index)) return;
                forLoop(index);
                return;
            case NodeKind::RangeFor:
                rangeLoop(index);
                return;
            case NodeKind::While:
                if (sortedByHand(index)) return;
                whileLoop(index, children.empty() ? index : children[0],
                          children.size() > 1 ? children[1] : index);
                return;
            case NodeKind::Do:
                if (sortedByHand(index)) return;
                whileLoop(index, children.size() > 1 ? children[1] : index,
                          children.empty() ? index : children[0]);
                return;
            case NodeKind::Switch: {
                if (children.empty()) return;
                Effects effects;
                std::string condition = expression(children[0], effects, 0);
                int chosen = emit("switch:" + condition, effects, index);
                conditionally(chosen, [&] {
                    for (std::size_t i = 1; i < children.size(); ++i) statement(children[i]);
                });
                return;
            }
            case NodeKind::Case:
                for (std::uint32_t child : children) {
                    if (!isLiteral(at(child).kind)) statement(child);
                }
                return;
            case NodeKind::Break:
                emit("break", {}, index);
                return;
            case NodeKind::Continue:
                emit("continue", {}, index);
                return;
            case NodeKind::Return:
                if (handsOn(index)) return;
                returnStatement(index);
                return;
            case NodeKind::Empty:
            case NodeKind::Record:
            case NodeKind::Function:
                return;
            default:
                expressionStatement(index);
                return;
        }
    }

    // A loop nest that sorts a sequence by hand reads as std::sort does.
    bool sortedByHand(std::uint32_t index) {
        std::int64_t found = handSortedSequence(tree, index, [&](const SyntaxNode& call) {
            return call.text == "operator()" ||
                   (call.refers >= 0 &&
                    (functions.count(call.refers) > 0 || lambdas.count(call.refers) > 0));
        });
        if (found < 0) return false;
        auto sequence = static_cast<std::uint32_t>(found);
        Effects effects;
        expression(sequence, effects, 1);
        int root = rootOf(sequence);
        if (root >= 0) effects.defines.push_back(root);
        emit(classOf(at(sequence).type) + ".sort()", effects, index);
        return true;
    }

    void block(const std::vector<std::uint32_t>& children) {
        int saved = control;
        for (std::uint32_t child : children) {
            int emitted = ifStatement(child);
            // What follows `if (c) return ...;` runs only when c does not
            // hold, as if it stood in an else.
            if (emitted >= 0) control = emitted;
        }
        control = saved;
    }

    // An if statement, when `index` is one; the statement it emitted when its
    // branch always leaves the block and it has no else, or -1.
    int ifStatement(std::uint32_t index) {
        if (at(index).kind != NodeKind::If) {
            statement(index);
            return -1;
        }
        std::vector<std::uint32_t> children = kids(index);
        // `if (T x = e; c)` is `T x = e;` before `if (c)`.
        if (children.size() >= 3 && at(children[0]).kind == NodeKind::Declarations) {
            statement(children[0]);
            children.erase(children.begin());
        }
        if (children.size() < 2) return -1;
        // A branch that can never run is no part of what the query does.
        int constant = constantCondition(children[0]);
        if (constant >= 0) {
            std::size_t taken = constant == 1 ? 1 : 2;
            if (taken < children.size()) statement(children[taken]);
            return -1;
        }
        std::int64_t inserted = insertionTested(children[0]);
        Effects effects, adding;
        std::string condition, added;
        if (inserted >= 0) {
            added = expression(static_cast<std::uint32_t>(inserted), adding, 0);
            effects.uses = adding.uses;
            std::size_t method = added.find(".add(");
            condition = method == std::string::npos
                            ? added
                            : added.substr(0, method) + ".has(" + added.substr(method + 5);
        } else {
            condition = expression(children[0], effects, 0);
        }
        int branch = emit("if:" + condition, effects, children[0]);
        Reaching before = reaching;
        under(branch, [&] {
            if (inserted >= 0) emit(added, adding, static_cast<std::uint32_t>(inserted));
            statement(children[1]);
        });
        Reaching taken = std::move(reaching);
        reaching = std::move(before);
        if (children.size() > 2) under(branch, [&] { statement(children[2]); });
        bool leaves = children.size() == 2 && exits(tree, children[1]);
        // A branch that leaves the block hands nothing to what follows, but
        // what it set reaches where it goes.
        if (!leaves) merge(reaching, taken);
        if (leaves) leftTo(exitOf(children[1]), taken);
        return leaves ? branch : -1;
    }

    // How a branch that always leaves does: in a tail loop, its call of
    // itself goes round again, as a continue does.
    NodeKind exitOf(std::uint32_t branch) const {
        std::int64_t tail = frames.back().tail;
        if (tail >= 0 && goesRound(static_cast<std::uint32_t>(tail), branch))
            return NodeKind::Continue;
        return lastStatement(tree, branch);
    }

    // `if (s.insert(x).second)` with s a set tests and adds at once, as
    // `if (!s.count(x)) { s.insert(x); ... }` does: the insertion, or -1.
    std::int64_t insertionTested(std::uint32_t condition) const {
        std::uint32_t tested = converted(condition);
        std::vector<std::uint32_t> parts = kids(tested);
        if (at(tested).kind != NodeKind::Member || at(tested).text != "second" || parts.size() != 1)
            return -1;
        std::uint32_t call = converted(parts[0]);
        std::vector<std::uint32_t> object = kids(call);
        bool insertion = at(call).kind == NodeKind::Call &&
                         (at(call).flags & nodeFlags::memberCall) != 0 &&
                         isOneOf(at(call).text, {"insert", "emplace"}) && object.size() == 2;
        if (!insertion || classOf(at(object[0]).type).rfind("set<", 0) != 0) return -1;
        return call;
    }

    // 1 for a condition that always holds, 0 for one that never does, -1
    // when it depends.
    int constantCondition(std::uint32_t index) const {
        const SyntaxNode& node = at(index);
        if (node.kind == NodeKind::Boolean) return node.text == "true" ? 1 : 0;
        if (node.kind == NodeKind::Integer) return node.text == "0" ? 0 : 1;
        if (node.kind == NodeKind::Cast && kids(index).size() == 1) {
            return constantCondition(kids(index)[0]);
        }
        return -1;
    }

    void variable(std::uint32_t index) {
        const SyntaxNode& node = at(index);
        if (node.kind != NodeKind::Variable) return;
        std::vector<std::uint32_t> children = kids(index);
        std::int64_t lambda = children.empty() ? -1 : lambdaIn(children[0]);
        if (lambda >= 0) {
            lambdas[node.declares] = static_cast<std::uint32_t>(lambda);
            return;
        }
        Effects effects;
        std::string value = children.empty() ? "" : expression(children[0], effects, 0);
        int declared = declare(node.declares, node.type);
        // A work list made with its first items is made empty and given them.
        bool workStart = workLists.count(node.declares) > 0 && !effects.uses.empty();
        // A position set at the start: index 0 and begin() alike.
        bool position = positions.count(declared) > 0 || isIteratorType(node.type);
        bool atStart = value == "0" ||
                       (value.size() > 8 && value.compare(value.size() - 8, 8, ".begin()") == 0);
        if (position && atStart && !workStart) {
            std::int64_t home =
                children.empty() ? -1 : collectionOf(children[0], {"begin", "cbegin"});
            if (home >= 0) homes[declared] = rootOf(static_cast<std::uint32_t>(home));
            value = "begin";
            effects = {};
        }
        // And one set past the last: its size and end() alike.
        auto endsWith = [&](const std::string& tail) {
            return value.size() > tail.size() &&
                   value.compare(value.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (position && !workStart && (endsWith(".end()") || endsWith(".size()"))) value = "end";
        bool copy = !workStart && (isCopy(value, effects) ||
                                   (!children.empty() && copiesWhole(index, children[0])));
        effects.replaces.push_back(declared);
        std::string label =
            "def:" + types[static_cast<std::size_t>(declared)] + (value.empty() ? "" : "=" + value);
        int emitted = emit(workStart ? "work.add" : label, effects, index);
        statements[static_cast<std::size_t>(emitted)].copy = copy;
    }

    // `std::vector<Album> v(c.begin(), c.end())` with c a sequence too: v is
    // c as it stands, as `v = c` would make it.
    bool copiesWhole(std::uint32_t declaration, std::uint32_t value) const {
        std::vector<std::uint32_t> range = arguments(value);
        if (at(value).kind != NodeKind::Call || range.size() != 2) return false;
        std::int64_t first = collectionOf(range[0], {"begin", "cbegin"});
        std::int64_t last = collectionOf(range[1], {"end", "cend"});
        if (first < 0 || last < 0) return false;
        const SyntaxNode& from = at(static_cast<std::uint32_t>(first));
        const SyntaxNode& to = at(static_cast<std::uint32_t>(last));
        return from.refers >= 0 && from.refers == to.refers && from.kind == to.kind &&
               classOf(from.type) == classOf(at(declaration).type) &&
               classOf(from.type).rfind("seq<", 0) == 0;
    }

    // `auto [a, b] = e;`: one variable that holds e, whose parts the names
    // are.
    void decomposition(std::uint32_t index) {
        std::vector<std::uint32_t> children = kids(index);
        if (children.empty() || at(children.back()).declares >= 0) return;
        Effects effects;
        std::string value = expression(children.back(), effects, 0);
        int declared = declare(-1, at(index).type);
        bindParts(index, declared);
        effects.replaces.push_back(declared);
        emit("def:" + types[static_cast<std::size_t>(declared)] + "=" + value, effects, index);
    }

    // The names a structured binding declares read as the parts of
    // `whole`: `.first` and `.second` of a pair, as `p.first` reads.
    void bindParts(std::uint32_t declaration, int whole) {
        int part = 0;
        for (std::uint32_t child : kids(declaration)) {
            if (at(child).kind != NodeKind::Other || at(child).declares < 0) continue;
            bindings[at(child).declares] = {whole, part++};
        }
    }

    // A value that is one variable read as it stands: an inlined call's
    // result too, whose object the copy hands on with it.
    static bool isCopy(const std::string& value, const Effects& effects) {
        return value.rfind("v:", 0) == 0 && value.find('(') == std::string::npos &&
               !effects.uses.empty() && effects.defines.empty() && effects.replaces.empty();
    }

    // A lambda that `index` is, or that a std::function is made of.
    std::int64_t lambdaIn(std::uint32_t index) const {
        for (std::uint32_t i = index; i <= tree.nodes[index].last; ++i) {
            if (tree.nodes[i].kind == NodeKind::Lambda) return i;
            if (tree.nodes[i].kind != NodeKind::Call && tree.nodes[i].kind != NodeKind::Cast &&
                tree.nodes[i].kind != NodeKind::Other) {
                return -1;
            }
        }
        return -1;
    }

    void returnStatement(std::uint32_t index) {
        std::vector<std::uint32_t> children = kids(index);
        Effects effects;
        std::string value = children.empty() ? "" : expression(children[0], effects, 0);
        if (frames.back().work >= 0 && value.empty()) {
            emit("continue", {}, index);
            return;
        }
        if (frames.size() > 1) {
            bool copy = isCopy(value, effects);
            effects.defines.push_back(frames.back().result);
            int emitted = emit("ret:" + value, effects, index);
            statements[static_cast<std::size_t>(emitted)].copy = copy;
            return;
        }
        int emitted = emit("ret:" + value, effects, index);
        statements[static_cast<std::size_t>(emitted)].returns = true;
    }

    void expressionStatement(std::uint32_t index) {
        // `a = x, b = y;` is two statements.
        if (at(index).kind == NodeKind::Binary && at(index).text == ",") {
            for (std::uint32_t part : kids(index)) statement(part);
            return;
        }
        if (swapsTwo(index) || guardedUpdate(index)) return;
        Effects effects;
        std::string label = expression(index, effects, 0);
        if (effects.defines.empty() && effects.uses.empty() && label.empty()) return;
        emit(label, effects, index);
    }

    // `s += c ? e : 0;` and `s = c ? s + e : s;` are `if (c) s += e;`.
    bool guardedUpdate(std::uint32_t index) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> sides = kids(index);
        if (node.kind != NodeKind::Assign || sides.size() != 2) return false;
        std::uint32_t choice = converted(sides[1]);
        std::vector<std::uint32_t> parts = kids(choice);
        if (at(choice).kind != NodeKind::Conditional || parts.size() != 3) return false;
        int kept = at(sides[0]).kind == NodeKind::Name ? rootOf(sides[0]) : -1;
        if (node.text == "=" && kept >= 0 &&
            (plainVariable(converted(parts[1])) == kept ||
             plainVariable(converted(parts[2])) == kept)) {
            handOn(kept, sides[1]);
            return true;
        }
        if (!isOneOf(node.text, {"+=", "-="})) return false;
        const SyntaxNode& otherwise = at(converted(parts[2]));
        if (otherwise.kind != NodeKind::Integer || otherwise.text != "0") return false;
        Effects tested;
        std::string condition = expression(parts[0], tested, 0);
        int branch = emit("if:" + condition, tested, parts[0]);
        conditionally(branch, [&] {
            Effects effects;
            std::string label = update(sides[0], node.text, parts[1], effects, 0);
            emit(label, effects, index);
        });
        return true;
    }

    // `std::swap(a, b)` is `t = a; a = b; b = t;` as a hand-written sort
    // writes it, the copy into t aside.
    bool swapsTwo(std::uint32_t index) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> sides = kids(index);
        bool swap = node.kind == NodeKind::Call && node.text == "swap" &&
                    (node.flags & nodeFlags::library) != 0 &&
                    (node.flags & nodeFlags::memberCall) == 0 && sides.size() == 2;
        if (!swap) return false;
        for (std::size_t side = 0; side < 2; ++side) {
            Effects effects;
            std::string label = update(sides[side], "=", sides[1 - side], effects, 0);
            emit(label, effects, index);
        }
        return true;
    }

    // --- Loops -------------------------------------------------------------

    // The collection that `index` begins or ends (`x.begin()`, `begin(x)`,
    // `x.size()`): its node, or -1.
    std::int64_t collectionOf(std::uint32_t index, std::initializer_list<const char*> names) const {
        index = converted(index);
        const SyntaxNode& node = tree.nodes[index];
        if (node.kind != NodeKind::Call || !isOneOf(node.text, names)) return -1;
        std::vector<std::uint32_t> children = tree.children(index);
        if (children.empty() || tree.nodes[children[0]].kind == NodeKind::Empty) return -1;
        return children[0];
    }

    // The value a cast, a library's converting constructor (an iterator made
    // a const one), a library's conversion operator (a vector<bool>'s element
    // read as a bool) or std::move is made of.
    std::uint32_t converted(std::uint32_t index) const {
        for (;;) {
            const SyntaxNode& node = tree.nodes[index];
            std::vector<std::uint32_t> children = tree.children(index);
            bool call = node.kind == NodeKind::Call && (node.flags & nodeFlags::memberCall) == 0;
            bool moved = call && (node.flags & nodeFlags::library) != 0 &&
                         isOneOf(node.text, {"move", "forward"});
            bool operatorOf = node.kind == NodeKind::Call && !call &&
                              (node.flags & nodeFlags::library) != 0 &&
                              node.text.rfind("operator ", 0) == 0;
            // A constructor the source writes does work of its own: it is inlined.
            bool ownConstructor = node.refers >= 0 && functions.count(node.refers) > 0;
            bool conversion = node.kind == NodeKind::Cast || moved || operatorOf ||
                              (call && constructs(node) && !ownConstructor);
            if (!conversion || children.size() != 1) return index;
            index = children[0];
        }
    }

    // `v` against the end or the size of a collection: the collection's node.
    std::int64_t boundedBy(std::uint32_t condition, std::int32_t induction) const {
        const SyntaxNode& node = tree.nodes[condition];
        if (!isComparison(node.text)) return -1;
        std::vector<std::uint32_t> sides = tree.children(condition);
        if (sides.size() != 2) return -1;
        for (int side = 0; side < 2; ++side) {
            const SyntaxNode& mine = tree.nodes[converted(sides[static_cast<std::size_t>(side)])];
            if (mine.kind != NodeKind::Name || mine.refers != induction) continue;
            std::uint32_t other = sides[static_cast<std::size_t>(1 - side)];
            std::int64_t found = collectionOf(other, {"end", "cend", "size"});
            if (found >= 0) return found;
            const SyntaxNode& bound = tree.nodes[converted(other)];
            auto holder = sizeHolders.find(bound.refers);
            if (bound.kind == NodeKind::Name && holder != sizeHolders.end()) return holder->second;
        }
        return -1;
    }

    // A loop that walks a collection with `v`: one statement that defines v
    // from the collection, as a range-for does; the steps of v are dropped.
    int walk(std::uint32_t loop, std::uint32_t collection, std::int32_t induction,
             const std::string& type) {
        Effects effects;
        // A bound kept aside (`n = names.size()`) says how far, not what: an
        // index into one sequence walks that one.
        bool heldAside = collection < loop || collection > at(loop).last;
        auto indexed = positionSequence.find(induction);
        if (heldAside && indexed != positionSequence.end() && indexed->second >= 0) {
            int sequence = variableOf(indexed->second, "");
            effects.uses.push_back(sequence);
            return walkingLoop(loop, effects, induction, type,
                               "loop:" + types[static_cast<std::size_t>(sequence)]);
        }
        expression(collection, effects, 0);
        return walkingLoop(loop, effects, induction, type, "loop:" + classOf(at(collection).type));
    }

    // The statement of a loop that defines its walker `v` from what
    // `effects` reads; the steps of v are dropped.
    int walkingLoop(std::uint32_t loop, Effects effects, std::int32_t induction,
                    const std::string& type, const std::string& label) {
        int walker = declare(induction, type);
        walkers.insert(walker);
        effects.replaces.push_back(walker);
        return emit(label, effects, loop);
    }

    // What `v` is compared with in `condition`: its node, or -1.
    std::int64_t otherSide(std::uint32_t condition, std::int32_t induction) const {
        std::vector<std::uint32_t> sides = kids(condition);
        if (!isComparison(at(condition).text) || sides.size() != 2) return -1;
        for (std::size_t side = 0; side < 2; ++side) {
            const SyntaxNode& mine = at(converted(sides[side]));
            if (mine.kind == NodeKind::Name && mine.refers == induction) return sides[1 - side];
        }
        return -1;
    }

    // Whether `step` moves `v` one forward (`++v`, `v++`).
    bool steps(std::uint32_t step, std::int32_t induction) const {
        const SyntaxNode& node = at(step);
        std::vector<std::uint32_t> operands = kids(step);
        bool increments = (node.kind == NodeKind::Unary && node.text == "++") ||
                          (node.kind == NodeKind::Call && node.text == "operator++");
        if (!increments || operands.empty()) return false;
        const SyntaxNode& moved = at(converted(operands[0]));
        return moved.kind == NodeKind::Name && moved.refers == induction;
    }

    // A loop that walks the iterators from one end of a range to the other
    // (`for (it = r.first; it != r.second; ++it)`), as an algorithm given
    // the two does: one statement that defines the walker from both ends.
    int rangeWalk(std::uint32_t loop, std::array<std::uint32_t, 2> ends, std::int32_t induction,
                  const std::string& type) {
        Effects effects;
        for (std::uint32_t end : ends) expression(end, effects, 0);
        // An index into a sequence walks its elements, as an iterator does;
        // index 0 is the sequence's begin().
        auto position = positionClass.find(induction);
        auto sequence = positionSequence.find(induction);
        const SyntaxNode& from = at(converted(ends[0]));
        if (sequence != positionSequence.end() && sequence->second >= 0 &&
            from.kind == NodeKind::Integer && from.text == "0") {
            effects.uses.push_back(variableOf(sequence->second, ""));
        }
        std::string label = position == positionClass.end()
                                ? rangeLabel(type)
                                : "loop:range<" + position->second + ">";
        return walkingLoop(loop, effects, induction, type, label);
    }

    std::string rangeLabel(const std::string& iteratorType) const {
        return "loop:range<" + classOf(iteratorType) + ">";
    }

    // `for (auto [b, e] = r; b != e; ++b)`: a walk of the range that r
    // holds, as with `b` and `e` declared apart; false when it is not one.
    bool decomposedWalk(std::uint32_t index, std::uint32_t start, std::uint32_t condition,
                        std::uint32_t step, std::uint32_t loopBody) {
        if (at(start).kind != NodeKind::Declarations || kids(start).size() != 1) return false;
        std::uint32_t decomposed = kids(start)[0];
        std::vector<std::uint32_t> names;
        for (std::uint32_t child : kids(decomposed)) {
            if (at(child).kind == NodeKind::Other && at(child).declares >= 0)
                names.push_back(child);
        }
        if (at(decomposed).kind != NodeKind::Other || names.size() != 2) return false;
        std::int32_t walked = at(names[0]).declares;
        std::int64_t bound = otherSide(condition, walked);
        if (bound < 0 ||
            at(converted(static_cast<std::uint32_t>(bound))).refers != at(names[1]).declares ||
            !isIteratorType(at(names[0]).type) || !steps(step, walked)) {
            return false;
        }
        decomposition(decomposed);
        Effects effects;
        auto whole = bindings.find(walked);
        if (whole != bindings.end()) {
            effects.uses.push_back(whole->second.first);
            bindings.erase(whole);
        }
        const std::string& type = at(names[0]).type;
        int loop = walkingLoop(index, effects, walked, type, rangeLabel(type));
        repeatedly(loop, [&] { statement(loopBody); });
        return true;
    }

    void forLoop(std::uint32_t index) {
        std::vector<std::uint32_t> parts = kids(index);
        if (parts.size() != 4) return;
        std::uint32_t start = parts[0], condition = parts[1], step = parts[2], loopBody = parts[3];
        if (decomposedWalk(index, start, condition, step, loopBody)) return;
        // The induction variable and where it starts.
        std::int32_t induction = -1;
        std::string type;
        std::int64_t started = -1;
        if (at(start).kind == NodeKind::Declarations && kids(start).size() == 1) {
            std::uint32_t declared = kids(start)[0];
            induction = at(declared).declares;
            type = at(declared).type;
            std::vector<std::uint32_t> init = kids(declared);
            if (!init.empty()) started = static_cast<std::int64_t>(init[0]);
        }
        // `for (i = 0; ...)` over an i declared before the loop.
        std::vector<std::uint32_t> assigned = kids(start);
        if (at(start).kind == NodeKind::Assign && at(start).text == "=" && assigned.size() == 2 &&
            at(converted(assigned[0])).kind == NodeKind::Name) {
            const SyntaxNode& variable = at(converted(assigned[0]));
            induction = variable.refers;
            type = variable.type;
            started = static_cast<std::int64_t>(assigned[1]);
        }
        if (induction >= 0 && started >= 0 && at(condition).kind != NodeKind::Empty) {
            std::uint32_t from = static_cast<std::uint32_t>(started);
            bool fromBegin =
                collectionOf(from, {"begin", "cbegin"}) >= 0 ||
                (at(converted(from)).kind == NodeKind::Integer && at(converted(from)).text == "0");
            std::int64_t collection = boundedBy(condition, induction);
            auto isElement = [&](std::uint32_t added) {
                std::vector<std::uint32_t> inner = kids(added);
                bool dereferenced =
                    (at(added).kind == NodeKind::Unary && at(added).text == "*") ||
                    (at(added).kind == NodeKind::Call && at(added).text == "operator*");
                bool indexed = at(added).kind == NodeKind::Subscript ||
                               (at(added).kind == NodeKind::Call && at(added).text == "operator[]");
                std::size_t position = indexed ? 1 : 0;
                if ((!dereferenced && !indexed) || inner.size() != position + 1) return false;
                const SyntaxNode& walker = at(converted(inner[position]));
                bool sameCollection =
                    !indexed || (at(converted(inner[0])).refers ==
                                     at(converted(static_cast<std::uint32_t>(collection))).refers &&
                                 at(converted(inner[0])).kind == NodeKind::Name);
                return walker.kind == NodeKind::Name && walker.refers == induction &&
                       sameCollection;
            };
            if (fromBegin && collection >= 0 &&
                copiesEach(index, static_cast<std::uint32_t>(collection), loopBody, isElement)) {
                return;
            }
            if (fromBegin && collection >= 0) {
                int loop = walk(index, static_cast<std::uint32_t>(collection), induction, type);
                repeatedly(loop, [&] { statement(loopBody); });
                return;
            }
            std::int64_t bound = otherSide(condition, induction);
            bool positional = isIteratorType(type) || positionClass.count(induction) > 0;
            if (collection < 0 && bound >= 0 && positional && steps(step, induction)) {
                int loop =
                    rangeWalk(index, {from, static_cast<std::uint32_t>(bound)}, induction, type);
                repeatedly(loop, [&] { statement(loopBody); });
                return;
            }
        }
        statement(start);
        loopOver(index, condition, [&] {
            statement(loopBody);
            statement(step);
        });
    }

    void whileLoop(std::uint32_t index, std::uint32_t condition, std::uint32_t loopBody) {
        if (constantCondition(condition) == 0) {
            if (at(index).kind == NodeKind::Do) statement(loopBody);
            return;
        }
        auto work = workLoops.find(index);
        if (work != workLoops.end()) return workLoop(index, work->second, kids(loopBody));
        loopOver(index, condition, [&] { statement(loopBody); });
    }

    // The loop over a work list: one statement that takes the next item, as
    // the loop of a recursive function does (see inlineDefinition).
    void workLoop(std::uint32_t index, const WorkLoop& work,
                  const std::vector<std::uint32_t>& loopBody) {
        std::uint32_t declared = work.taken;
        if (at(declared).kind == NodeKind::Declarations) declared = kids(declared)[0];
        Effects taking;
        taking.uses.push_back(variableOf(work.list, ""));
        int item = declare(at(declared).declares, at(declared).type);
        taking.replaces.push_back(item);
        int loop = emit("loop:work", taking, index);
        repeatedly(loop, [&] {
            std::vector<std::uint32_t> rest;
            for (std::uint32_t child : loopBody) {
                if (child != work.taken && child != work.popped) rest.push_back(child);
            }
            block(rest);
        });
    }

    // A loop under `condition`: a walk when it holds a variable against the
    // end or the size of a collection.
    template <typename Body>
    void loopOver(std::uint32_t index, std::uint32_t condition, const Body& loopBody) {
        // `while (it != x.end())` over an iterator set before the loop.
        const SyntaxNode& test = at(condition);
        std::vector<std::uint32_t> sides = kids(condition);
        if (isComparison(test.text) && sides.size() == 2) {
            for (std::uint32_t written : sides) {
                std::uint32_t side = converted(written);
                if (at(side).kind != NodeKind::Name) continue;
                std::int64_t collection = boundedBy(condition, at(side).refers);
                if (collection < 0) continue;
                int loop = walk(index, static_cast<std::uint32_t>(collection), at(side).refers,
                                at(side).type);
                repeatedly(loop, loopBody);
                return;
            }
        }
        Effects effects;
        std::string label =
            at(condition).kind == NodeKind::Empty ? "" : expression(condition, effects, 0);
        int loop = emit("loop:" + label, effects, index);
        repeatedly(loop, loopBody);
    }

    void rangeLoop(std::uint32_t index) {
        std::vector<std::uint32_t> parts = kids(index);
        auto isElement = [&](std::uint32_t added) {
            return at(added).kind == NodeKind::Name && at(added).refers == at(parts[0]).declares;
        };
        if (parts.size() < 3 ||
            (parts.size() == 3 && copiesEach(index, parts[1], parts[2], isElement)))
            return;
        Effects effects;
        std::string range = expression(parts[1], effects, 0);
        int element = declare(at(parts[0]).declares, at(parts[0]).type);
        bindParts(parts[0], element);
        effects.replaces.push_back(element);
        int loop = emit("loop:" + classOf(at(parts[1]).type), effects, index);
        repeatedly(loop, [&] {
            for (std::size_t i = 2; i < parts.size(); ++i) statement(parts[i]);
        });
    }

    // `for (const auto& a : c) v.push_back(a);`, or the same by iterator or
    // index, into a v just made empty, of c's class: v is c as it stands, as
    // `v = c` or `v(c.begin(), c.end())` would make it. `isElement` tells the
    // element walked from any other value.
    template <typename IsElement>
    bool copiesEach(std::uint32_t index, std::uint32_t collection, std::uint32_t loopBody,
                    const IsElement& isElement) {
        std::uint32_t only = loopBody;
        if (at(only).kind == NodeKind::Block) {
            std::vector<std::uint32_t> inner = kids(only);
            if (inner.size() != 1) return false;
            only = inner[0];
        }
        const SyntaxNode& call = at(only);
        std::vector<std::uint32_t> sides = arguments(only);
        if (call.kind != NodeKind::Call || (call.flags & nodeFlags::memberCall) == 0 ||
            !isOneOf(call.text, {"push_back", "emplace_back"}) || sides.size() != 2) {
            return false;
        }
        std::uint32_t target = converted(sides[0]);
        std::string type = classOf(at(collection).type);
        int root = at(target).kind == NodeKind::Name ? rootOf(target) : -1;
        if (!isElement(converted(sides[1])) || root < 0 || type.rfind("seq<", 0) != 0 ||
            classOf(at(target).type) != type) {
            return false;
        }
        const std::vector<int>& made = reaching[root];
        if (made.size() != 1 || statements[static_cast<std::size_t>(made[0])].label !=
                                    "def:" + type + "=new:" + type + "()") {
            return false;
        }
        Effects effects;
        expression(collection, effects, 1);
        effects.replaces.push_back(root);
        int emitted = emit("def:" + type + "=v:" + type, effects, index);
        statements[static_cast<std::size_t>(emitted)].copy = true;
        return true;
    }

    // --- Expressions -------------------------------------------------------

    std::string expression(std::uint32_t index, Effects& effects, int depth) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = kids(index);
        if (isLiteral(node.kind)) return literalLabel(node);
        switch (node.kind) {
            case NodeKind::Name:
                return name(index, effects);
            case NodeKind::Member:
                return member(index, effects, depth);
            case NodeKind::Call:
                resolveOpenCall(index);
                return call(index, effects, depth);
            case NodeKind::Binary:
                return binary(node.text, children, effects, depth);
            case NodeKind::Assign:
                return assignment(index, effects, depth);
            case NodeKind::Unary:
                return unary(index, effects, depth);
            case NodeKind::Conditional: {
                std::vector<std::string> parts;
                for (std::uint32_t child : children)
                    parts.push_back(expression(child, effects, depth + 1));
                if (parts.size() == 3) std::sort(parts.begin() + 1, parts.end());
                return shortened("sel(" + joined(parts) + ")", node, depth);
            }
            case NodeKind::Subscript:
                if (children.size() != 2) return "v:" + classOf(node.type);
                return element(children[0], children[1], node, effects, depth);
            case NodeKind::Cast:
                return children.empty() ? "?" : expression(children.back(), effects, depth);
            case NodeKind::This:
                return "this";
            case NodeKind::Lambda:
                return "fn";
            case NodeKind::Empty:
                return "";
            default: {
                std::vector<std::string> parts;
                for (std::uint32_t child : children)
                    parts.push_back(expression(child, effects, depth + 1));
                return shortened("?(" + joined(parts) + ")", node, depth);
            }
        }
    }

    static std::string joined(const std::vector<std::string>& parts) {
        std::string text;
        for (const auto& part : parts) text += (text.empty() ? "" : ",") + part;
        return text;
    }

    // Deep inside a statement only the type of a part is kept: one detail
    // there does not make two statements differ.
    std::string shortened(std::string label, const SyntaxNode& node, int depth) const {
        if (depth < deepestLabel) return label;
        return "v:" + classOf(node.type);
    }

    // `x[i]`, `x.at(i)`: an element of x; in a walk over x by i, the element
    // the walk is at, as a range-for's variable is. Anywhere else it reads x
    // as it stands: the middle of a vector sorted by hand is the sort's.
    std::string element(std::uint32_t container, std::uint32_t position, const SyntaxNode& node,
                        Effects& effects, int depth) {
        Effects located;
        expression(position, located, depth + 1);
        int walker = rootOf(position);
        bool walked =
            at(position).kind == NodeKind::Name && walker >= 0 && walkers.count(walker) > 0;
        if (!walked) expression(container, effects, depth + 1);
        effects.add(located);
        std::string found = classOf(node.type);
        // An element a template's open types leave untyped is of the
        // collection's.
        if (found == "?") found = elementOf(classOf(at(container).type));
        return "v:" + found;
    }

    // What a collection's class holds: T of seq<T>, V of assoc<K,V>.
    static std::string elementOf(const std::string& collection) {
        std::size_t open = collection.find('<');
        if (open == std::string::npos || collection.back() != '>') return "?";
        std::string inside = collection.substr(open + 1, collection.size() - open - 2);
        if (collection.rfind("assoc<", 0) != 0) return inside;
        std::size_t key = partEnd(inside, 0);
        return key < inside.size() ? inside.substr(key + 1) : "?";
    }

    std::string name(std::uint32_t index, Effects& effects) {
        const SyntaxNode& node = at(index);
        if (node.refers < 0) return "v:" + classOf(node.type);
        auto bound = bindings.find(node.refers);
        if (bound != bindings.end()) {
            auto [whole, part] = bound->second;
            effects.uses.push_back(whole);
            const std::string& type = types[static_cast<std::size_t>(whole)];
            if (type.rfind("pair<", 0) != 0 || part > 1) return "v:" + classOf(node.type);
            return "v:" + type + (part == 0 ? ".first" : ".second");
        }
        if ((node.flags & nodeFlags::library) != 0 && classOf(node.type) == "int") return "k";
        if (functions.count(node.refers) > 0 || lambdas.count(node.refers) > 0) return "fn";
        int variable = variableOf(node.refers, node.type);
        effects.uses.push_back(variable);
        return "v:" + classOfNamed(index);
    }

    std::string member(std::uint32_t index, Effects& effects, int depth) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = kids(index);
        if (children.empty() || at(children[0]).kind == NodeKind::This) {
            effects.uses.push_back(ownField(node));
            return "v:" + classOf(node.type);
        }
        std::string object = expression(children[0], effects, depth + 1);
        // The parts of a pair keep their names; any other member is its type.
        if (isOneOf(node.text, {"first", "second"})) {
            return shortened(object + "." + node.text, node, depth);
        }
        return "v:" + classOf(node.type);
    }

    std::string binary(const std::string& op, const std::vector<std::uint32_t>& children,
                       Effects& effects, int depth) {
        std::string canonical = canonicalOperator(op);
        if (canonical == "-" && children.size() == 2 && isWalkOffset(children[1], children[0])) {
            return expression(children[0], effects, depth);
        }
        std::vector<std::string> parts;
        for (std::uint32_t child : children) parts.push_back(expression(child, effects, depth + 1));
        if (commutes(canonical)) std::sort(parts.begin(), parts.end());
        std::string label = canonical + "(" + joined(parts) + ")";
        if (depth >= deepestLabel) return canonical;
        return label;
    }

    // `it - x.begin()` or `std::distance(x.begin(), it)` with `it` walking x:
    // the position the walk is at, which an index loop reads as its index.
    bool isWalkOffset(std::uint32_t start, std::uint32_t walked) {
        if (collectionOf(start, {"begin", "cbegin"}) < 0) return false;
        std::uint32_t named = converted(walked);
        if (at(named).kind != NodeKind::Name) return false;
        int walker = rootOf(named);
        return walker >= 0 && walkers.count(walker) > 0;
    }

    // A variable given a new value whole reads as one declared with it, so
    // that one declared in a loop and one declared before it and set in it
    // are alike.
    static std::string replaced(const std::string& type, const std::string& value) {
        return "def:" + type + "=" + value;
    }

    // `x = e`, `x op= e`, and their calls of operator=: what x comes to hold.
    std::string update(std::uint32_t target, const std::string& op, std::uint32_t value,
                       Effects& effects, int depth) {
        if (op == "=" && keptBest(target, value)) return "";
        Effects right;
        std::string rhs = expression(value, right, depth + 1);
        Effects left;
        std::string lhs = expression(target, left, depth + 1);
        int root = rootOf(target);
        effects.add(right);
        // An element or a part of x changes x and keeps the rest of it.
        bool whole = at(target).kind == NodeKind::Name;
        for (int use : left.uses) {
            if (use != root || !whole) effects.uses.push_back(use);
        }
        if (root >= 0 && whole && op == "=") {
            effects.replaces.push_back(root);
        } else if (root >= 0) {
            effects.defines.push_back(root);
        }
        if (root >= 0 && op != "=") effects.uses.push_back(root);
        std::string type = classOfNamed(target);
        if (op != "=")
            return "upd:" + type + ":" + canonicalOperator(op.substr(0, op.size() - 1)) + "(" +
                   rhs + ")";
        // x = x + e reads as x += e.
        const SyntaxNode& valueNode = at(value);
        if (valueNode.kind == NodeKind::Binary && root >= 0 &&
            std::find(right.uses.begin(), right.uses.end(), root) != right.uses.end()) {
            std::vector<std::uint32_t> operands = kids(value);
            for (std::size_t side = 0; side < operands.size() && operands.size() == 2; ++side) {
                if (rootOf(operands[side]) != root || at(operands[side]).kind != NodeKind::Name)
                    continue;
                Effects ignored;
                std::string other = expression(operands[1 - side], ignored, depth + 1);
                return "upd:" + type + ":" + canonicalOperator(valueNode.text) + "(" + other + ")";
            }
        }
        if (whole && lhs.rfind("v:", 0) == 0) return replaced(lhs.substr(2), rhs);
        return "set:" + lhs + "=" + rhs;
    }

    // `x = std::max(x, e)` is `if (e > x) x = e;`, as a hand loop writes it;
    // false, and nothing done, for any other assignment.
    bool keptBest(std::uint32_t target, std::uint32_t value) {
        return at(target).kind == NodeKind::Name &&
               keptBest(rootOf(target), classOf(at(target).type), value);
    }

    // The same for the variable `root`, of the class `type`.
    bool keptBest(int root, const std::string& type, std::uint32_t value) {
        const SyntaxNode& chosen = at(value);
        std::vector<std::uint32_t> operands = arguments(value);
        if (chosen.kind != NodeKind::Call || (chosen.flags & nodeFlags::library) == 0 ||
            !isOneOf(chosen.text, {"max", "min"}) || operands.size() != 2 || root < 0) {
            return false;
        }
        std::size_t kept = plainVariable(operands[0]) == root ? 0 : 1;
        if (plainVariable(operands[kept]) != root) return false;
        Effects test;
        std::string other = expression(operands[1 - kept], test, 1);
        std::vector<int> otherUses = test.uses;
        test.uses.push_back(root);
        std::vector<std::string> sides{"v:" + type, other};
        std::sort(sides.begin(), sides.end());
        int branch = emit("if:cmp(" + joined(sides) + ")", test, value);
        conditionally(branch, [&] {
            Effects set;
            set.uses = otherUses;
            set.replaces.push_back(root);
            emit(replaced(type, other), set, value);
        });
        return true;
    }

    // Sorting a collection, by std::sort or by its own sort(): one
    // statement that changes it, with the order its comparison sets. Putting
    // the middle in place (nth_element, partial_sort) reads as sorting: the
    // element read there is the sorted one.
    bool ordering(std::uint32_t index, Effects& effects, std::string& label) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> parts = arguments(index);
        bool member = (node.flags & nodeFlags::memberCall) != 0;
        if ((node.flags & nodeFlags::library) == 0 || parts.empty() ||
            !isOneOf(node.text,
                     {"sort", "stable_sort", "reverse", "nth_element", "partial_sort"})) {
            return false;
        }
        std::int64_t collection = member ? static_cast<std::int64_t>(parts[0])
                                         : collectionOf(parts[0], {"begin", "cbegin"});
        bool throughMiddle = isOneOf(node.text, {"nth_element", "partial_sort"});
        std::size_t comparator = member ? 1 : throughMiddle ? 3 : 2;
        if (collection < 0 || (!member && parts.size() < 2)) return false;
        auto sorted = static_cast<std::uint32_t>(collection);
        std::string type = classOf(at(sorted).type);
        expression(sorted, effects, 1);
        int root = rootOf(sorted);
        if (root >= 0) effects.defines.push_back(root);
        std::string order;
        if (parts.size() > comparator) {
            std::int64_t definition = callableAt(parts[comparator]);
            if (definition >= 0) {
                std::string element = member ? "" : at(parts[0]).type;
                int first = newVariable(element), second = newVariable(element);
                SyntaxNode site = at(parts[comparator]);
                site.type = "bool";
                site.mutableArguments = 0;
                order = inlineDefinition(static_cast<std::uint32_t>(definition), {},
                                         {first, second}, site, effects);
            } else {
                order = expression(parts[comparator], effects, 1);
            }
        }
        std::string name = node.text == "reverse" ? "reverse" : "sort";
        label = type + "." + name + "(" + order + ")";
        return true;
    }

    std::string assignment(std::uint32_t index, Effects& effects, int depth) {
        std::vector<std::uint32_t> children = kids(index);
        if (children.size() != 2) return "?";
        return update(children[0], at(index).text, children[1], effects, depth);
    }

    std::string unary(std::uint32_t index, Effects& effects, int depth) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = kids(index);
        if (children.empty()) return "?";
        if (isOneOf(node.text, {"++", "--"})) return step(children[0], node.text, effects, depth);
        std::string operand = expression(children[0], effects, depth);
        // A negation is erased with the branches it would swap.
        if (isOneOf(node.text, {"!", "not", "+"})) return operand;
        if (node.text == "-" && isLiteral(at(children[0]).kind)) return "-" + operand;
        if (node.text == "*") readsHome(children[0], effects);
        if (node.text == "*" || node.text == "&") return "v:" + classOf(node.type);
        return node.text + operand;
    }

    // What an iterator outside a walk points at is read from its collection
    // as it stands, as `x[i]` reads x.
    void readsHome(std::uint32_t iterator, Effects& effects) {
        if (at(iterator).kind != NodeKind::Name) return;
        int variable = rootOf(iterator);
        auto home = homes.find(variable);
        if (home != homes.end() && home->second >= 0 && walkers.count(variable) == 0) {
            effects.uses.push_back(home->second);
        }
    }

    // x++, ++x, x += 1 and x = x + 1 alike. Inside an expression it is a
    // statement of its own, as if written before it, and the expression
    // reads x.
    std::string step(std::uint32_t target, const std::string& op, Effects& effects, int depth) {
        int root = rootOf(target);
        Effects stepping;
        expression(target, stepping, 1);
        if (root >= 0) stepping.defines.push_back(root);
        std::string label = "upd:" + classOfNamed(target) + ":" + op.substr(0, 1) + "(1)";
        if (depth == 0) {
            effects.add(stepping);
            return label;
        }
        emit(label, stepping, target);
        if (root >= 0) effects.uses.push_back(root);
        return "v:" + classOf(at(target).type);
    }

    std::string call(std::uint32_t index, Effects& effects, int depth) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = arguments(index);
        bool member = (node.flags & nodeFlags::memberCall) != 0;
        const std::string& called = node.text;
        if (converted(index) != index && children.size() == 1) {
            return expression(children[0], effects, depth);
        }
        if (children.size() == 2 && (called == "operator[]" || (member && called == "at"))) {
            return element(children[0], children[1], node, effects, depth);
        }
        // x.empty() is x.size() == 0.
        if (member && called == "empty" && children.size() == 1 &&
            (node.flags & nodeFlags::library) != 0) {
            Effects sizing;
            std::string object = expression(children[0], sizing, depth + 2);
            int size = newVariable("int");
            sizing.replaces.push_back(size);
            emit("def:int=" + typeOfObject(object) + ".size()", sizing, index);
            effects.uses.push_back(size);
            return "cmp(0,v:int)";
        }
        // `it - v.begin()` is the position it holds, as std::distance is.
        if (called == "operator-" && children.size() == 2 &&
            (node.flags & nodeFlags::library) != 0 && isIteratorType(at(children[0]).type) &&
            collectionOf(children[1], {"begin", "cbegin"}) >= 0) {
            return expression(children[0], effects, depth);
        }
        // Operators on class types read as the built-in ones.
        if (!member && children.size() == 2 && isComparison(called)) {
            return binary(called, children, effects, depth);
        }
        if (!member && isOneOf(called, {"operator=", "operator+=", "operator-=", "operator*="}) &&
            children.size() == 2) {
            return update(children[0], called.substr(8), children[1], effects, depth);
        }
        if (!member && isOneOf(called, {"operator++", "operator--"}) && !children.empty()) {
            return step(children[0], called.substr(8), effects, depth);
        }
        if (!member && isOneOf(called, {"operator*", "operator->"}) && children.size() == 1) {
            expression(children[0], effects, depth + 1);
            readsHome(children[0], effects);
            return "v:" + classOf(node.type);
        }
        if (!member &&
            isOneOf(called, {"operator+", "operator-", "operator*", "operator/", "operator%",
                             "operator&&", "operator||"}) &&
            children.size() == 2) {
            return binary(called.substr(8), children, effects, depth);
        }
        bool known = node.refers >= 0 &&
                     (functions.count(node.refers) > 0 || lambdas.count(node.refers) > 0);
        if (called == "operator()" || (!member && known)) {
            std::string inlined;
            if (inlineCall(index, effects, inlined)) return inlined;
        }
        if (member && node.refers >= 0 && functions.count(node.refers) > 0) {
            std::string inlined;
            if (inlineCall(index, effects, inlined)) return inlined;
        }
        if (!member && (node.flags & nodeFlags::library) != 0 && called == "distance" &&
            children.size() == 2 && isWalkOffset(children[0], children[1])) {
            return expression(children[1], effects, depth);
        }
        std::string expanded;
        if (ordering(index, effects, expanded)) return expanded;
        if ((node.flags & nodeFlags::library) != 0 && !member) {
            if (algorithm(index, effects, expanded)) return expanded;
        }
        // A constructor of the type it makes: a copy is the value copied.
        if (constructs(node) && children.size() == 1 &&
            classOf(at(children[0]).type) == classOf(node.type)) {
            return expression(children[0], effects, depth);
        }
        Effects own;
        std::string label;
        if (constructs(node)) {
            std::vector<std::string> parts;
            for (std::uint32_t child : children) parts.push_back(expression(child, own, depth + 1));
            label = "new:" + classOf(node.type) + "(" + joined(parts) + ")";
        } else {
            label = plainCall(index, own, depth);
        }
        return hoisted(label, own, index, effects, depth);
    }

    // A call inside an expression is a statement of its own that computes a
    // value the expression reads, as if the student had named it: a value
    // named or not reads alike.
    std::string hoisted(const std::string& label, const Effects& own, std::uint32_t index,
                        Effects& effects, int depth) {
        const SyntaxNode& node = at(index);
        bool walking = isOneOf(node.text, {"begin", "end", "cbegin", "cend", "rbegin", "rend"});
        if (depth == 0 || walking || classOf(node.type) == "void") {
            effects.add(own);
            return depth == 0 ? label : shortened(label, node, depth);
        }
        Effects computing = own;
        int value = newVariable(node.type);
        computing.replaces.push_back(value);
        emit("def:" + types[static_cast<std::size_t>(value)] + "=" + label, computing, index);
        effects.uses.push_back(value);
        return "v:" + types[static_cast<std::size_t>(value)];
    }

    // A call's children without the default arguments it did not write.
    std::vector<std::uint32_t> arguments(std::uint32_t index) const {
        std::vector<std::uint32_t> children = kids(index);
        while (!children.empty() && at(children.back()).kind == NodeKind::Other &&
               at(children.back()).last == children.back()) {
            children.pop_back();
        }
        return children;
    }

    static bool constructs(const SyntaxNode& node) {
        std::string type = typeName(node.type);
        std::size_t open = type.find('<');
        std::string base = type.substr(0, open);
        std::size_t colon = base.rfind("::");
        if (colon != std::string::npos) base = base.substr(colon + 2);
        return !node.text.empty() && base == node.text;
    }

    std::string plainCall(std::uint32_t index, Effects& effects, int depth) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = arguments(index);
        bool member = (node.flags & nodeFlags::memberCall) != 0;
        std::vector<std::string> parts;
        std::string object;
        for (std::size_t i = 0; i < children.size(); ++i) {
            std::uint32_t child = children[i];
            Effects part;
            std::string label = expression(child, part, depth + 1);
            effects.add(part);
            bool isObject = member && i == 0;
            if (isObject) {
                object = label;
                if ((node.flags & nodeFlags::constMethod) == 0 && !onlyReads(node.text)) {
                    int root = rootOf(child);
                    if (root >= 0) effects.defines.push_back(root);
                }
                continue;
            }
            std::size_t argument = member ? i - 1 : i;
            bool mutableArgument = argument < 32 && (node.mutableArguments >> argument & 1u) != 0 &&
                                   !(argument == 0 && onlyReads(node.text));
            // A library algorithm changes what its plain iterators point into,
            // unless it only moves along them or searches.
            bool changesThrough = (node.flags & nodeFlags::library) != 0 && !member &&
                                  isIteratorType(at(child).type) &&
                                  at(child).type.find("const") == std::string::npos &&
                                  !searchesOnly(node.text);
            if (mutableArgument || changesThrough) {
                int root = rootOf(child);
                // `v.begin()` handed to an algorithm changes v; a temporary
                // handed to a `T&&` changes nothing that lives on.
                if (root < 0 && changesThrough && at(child).kind == NodeKind::Call &&
                    !kids(child).empty()) {
                    root = rootOf(kids(child)[0]);
                }
                if (root >= 0) effects.defines.push_back(root);
            }
            parts.push_back(label);
        }
        // A function of the source's own that was not inlined is no name of
        // the library's: what the student called it says nothing.
        std::string name = (node.flags & nodeFlags::library) == 0 ? "call"
                           : member                               ? canonicalMethod(node.text)
                                                                  : node.text;
        std::string prefix = member ? typeOfObject(object) + "." : "";
        if (member && name == "add" && !children.empty() &&
            at(children[0]).kind == NodeKind::Name && workLists.count(at(children[0]).refers) > 0) {
            return "work.add";
        }
        return prefix + name + "(" + joined(parts) + ")";
    }

    static std::string typeOfObject(const std::string& objectLabel) {
        return objectLabel.rfind("v:", 0) == 0 ? objectLabel.substr(2) : objectLabel;
    }

    // --- Inlining ----------------------------------------------------------

    // The definition that the callable at `index` stands for: a lambda, a
    // variable holding one, a local functor's operator() or a function.
    std::int64_t callableAt(std::uint32_t index) const {
        const SyntaxNode& node = tree.nodes[index];
        if (node.kind == NodeKind::Lambda) return index;
        if (node.kind == NodeKind::Cast ||
            (node.kind == NodeKind::Call && node.text != "operator()" &&
             tree.children(index).size() == 1 && !functions.count(node.refers))) {
            std::vector<std::uint32_t> inner = tree.children(index);
            if (!inner.empty()) {
                std::int64_t found = callableAt(inner.back());
                if (found >= 0) return found;
            }
        }
        if (node.kind == NodeKind::Name && node.refers >= 0) {
            auto lambda = lambdas.find(node.refers);
            if (lambda != lambdas.end()) return lambda->second;
            auto function = functions.find(node.refers);
            if (function != functions.end()) return function->second;
        }
        auto functor = functors.find(typeName(node.type));
        if (functor != functors.end()) return functor->second;
        return -1;
    }

    // Inlines the call at `index`: its arguments bound to the definition's
    // parameters, its body's statements emitted here.
    bool inlineCall(std::uint32_t index, Effects& effects, std::string& label) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> children = kids(index);
        bool member = (node.flags & nodeFlags::memberCall) != 0;
        std::int64_t definition = -1;
        std::size_t firstArgument = member ? 1 : 0;
        auto function = node.refers >= 0 ? functions.find(node.refers) : functions.end();
        if (function != functions.end()) {
            definition = function->second;
            // An operator() written as a call of an object: the object first.
            if (!member && node.text == "operator()" && !children.empty()) firstArgument = 1;
        } else if (node.text == "operator()" && !children.empty()) {
            definition = callableAt(children[0]);
            firstArgument = 1;
        } else if (node.refers >= 0 && lambdas.count(node.refers) > 0) {
            // A parameter that was handed a callable, called by its name.
            definition = lambdas.at(node.refers);
        }
        if (definition < 0) return false;
        std::vector<std::uint32_t> arguments(
            children.begin() +
                static_cast<std::ptrdiff_t>(std::min(firstArgument, children.size())),
            children.end());
        int self = -1;
        if (member && !children.empty() && at(children[0]).kind != NodeKind::Empty) {
            std::size_t before = effects.uses.size();
            expression(children[0], effects, 1);
            self = rootOf(children[0]);
            // An object made for the call (`T(x).f()`) is the value it was made into.
            if (self < 0 && effects.uses.size() > before) self = effects.uses.back();
        }
        label = inlineDefinition(static_cast<std::uint32_t>(definition), arguments, {}, node,
                                 effects, self);
        return true;
    }

    // Binds each parameter to its argument: an argument that lives in a
    // variable is that variable; any other is computed into the parameter.
    // `given` holds variables that stand for arguments with no node (an
    // algorithm's element).
    std::string inlineDefinition(std::uint32_t definition,
                                 const std::vector<std::uint32_t>& arguments,
                                 const std::vector<int>& given, const SyntaxNode& site,
                                 Effects& effects, int self = -1) {
        std::vector<std::uint32_t> parameters;
        for (std::uint32_t child : kids(definition)) {
            if (at(child).kind == NodeKind::Parameter) parameters.push_back(child);
        }
        int result = newVariable(site.type);
        // A call from inside its own definition recurses; one from a callable
        // handed to it (a template that walks, called again from its own
        // lambda) is inlined once more.
        const SyntaxNode& defined = at(definition);
        auto open = std::count(inlining.begin(), inlining.end(), definition);
        bool recursive =
            open >= 2 || (open == 1 && defined.begin <= site.begin && site.begin < defined.end);
        auto opened = std::find(inlining.begin(), inlining.end(), definition);
        if (recursive && opened != inlining.end()) {
            const Frame& caller = frames[static_cast<std::size_t>(opened - inlining.begin())];
            if (caller.work >= 0) return addedWork(arguments, caller, definition);
        }
        if (recursive || inlining.size() > deepestInlining) {
            Effects recursion;
            for (std::uint32_t argument : arguments) {
                expression(argument, recursion, 1);
                int root = rootOf(argument);
                if (root >= 0 && (site.mutableArguments != 0 || isContainer(root))) {
                    recursion.defines.push_back(root);
                }
            }
            recursion.uses.insert(recursion.uses.end(), given.begin(), given.end());
            recursion.replaces.push_back(result);
            emit("recur", recursion, definition);
            effects.uses.push_back(result);
            return "v:" + classOf(site.type);
        }
        Frame frame;
        frame.result = result;
        // A constructor fills the object it makes, made first as a plain
        // declaration of it is.
        frame.self = self;
        if (constructs(site)) {
            Effects made;
            made.replaces.push_back(result);
            const std::string& type = types[static_cast<std::size_t>(result)];
            emit("def:" + type + "=new:" + type + "()", made, definition);
            frame.self = result;
        }
        std::vector<std::pair<std::int32_t, int>> bound;
        // The sizes its parameters are handed hold only while it runs.
        auto sizesBefore = sizeHolders;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const SyntaxNode& parameter = at(parameters[i]);
            // A template's parameter takes its types from what is handed in.
            std::string generic = classOf(parameter.type);
            bool templated = generic.find(typeParameter) != std::string::npos;
            if (i < given.size()) {
                if (templated) {
                    bindTypes(generic, types[static_cast<std::size_t>(given[i])],
                              frame.typeArguments);
                }
                bound.emplace_back(parameter.declares, given[i]);
                continue;
            }
            std::size_t k = i - given.size();
            if (k >= arguments.size()) continue;
            if (templated) bindTypes(generic, classOf(at(arguments[k]).type), frame.typeArguments);
            // A callable handed in is called where the parameter is.
            std::int64_t callable = callableAt(arguments[k]);
            if (callable >= 0 && parameter.declares >= 0) {
                lambdas[parameter.declares] = static_cast<std::uint32_t>(callable);
                continue;
            }
            // What std::move hands on is the variable itself.
            int root = plainVariable(converted(arguments[k]));
            if (root >= 0) {
                bound.emplace_back(parameter.declares, root);
                handSize(parameter.declares, arguments[k]);
                continue;
            }
            Effects argument;
            std::string value = expression(arguments[k], argument, 0);
            int variable = newVariable(parameter.type);
            bool copy = isCopy(value, argument);
            // A work list handed its first items is made empty and given them.
            bool workStart = workLists.count(parameter.declares) > 0 && !argument.uses.empty();
            if (workLists.count(parameter.declares) > 0) workVariables.insert(variable);
            argument.replaces.push_back(variable);
            std::string label = "def:" + types[static_cast<std::size_t>(variable)] + "=" + value;
            int emitted = emit(workStart ? "work.add" : label, argument, arguments[k]);
            statements[static_cast<std::size_t>(emitted)].copy = copy;
            bound.emplace_back(parameter.declares, variable);
        }
        for (const auto& [declaration, variable] : bound) frame.variables[declaration] = variable;
        bool asWork = classOf(site.type) == "void" && callsItself(definition);
        if (asWork) frame.work = startWork(frame, parameters, definition);
        std::int64_t loopEnd = asWork ? -1 : tailLoopEnd(definition);
        if (loopEnd >= 0) frame.tail = definition;
        frames.push_back(std::move(frame));
        inlining.push_back(definition);
        if (asWork) {
            workBody(frames.back(), definition);
            inlining.pop_back();
            frames.pop_back();
            sizeHolders = std::move(sizesBefore);
            return "";
        }
        // A definition that only returns an expression is that expression.
        std::int64_t returned = loopEnd >= 0 ? -1 : onlyReturned(definition);
        std::string label = "v:" + classOf(site.type);
        if (returned >= 0 && guardsFold(definition, static_cast<std::uint32_t>(returned))) {
            int sum = fold.first;
            fold = {-1, -1};
            handOn(sum, static_cast<std::uint32_t>(returned));
        } else if (returned >= 0) {
            label = expression(static_cast<std::uint32_t>(returned), effects, 1);
        } else {
            if (loopEnd >= 0) {
                tailLoop(definition, static_cast<std::uint32_t>(loopEnd));
            } else {
                body(definition);
            }
            merge(reaching, frames.back().returned);
            effects.uses.push_back(result);
        }
        inlining.pop_back();
        frames.pop_back();
        sizeHolders = std::move(sizesBefore);
        return label;
    }

    // A parameter handed a kept size (`leader(names, n)` with `n = v.size()`)
    // keeps it while the helper runs, if the helper leaves it alone.
    void handSize(std::int32_t parameter, std::uint32_t argument) {
        if (parameter < 0) return;
        const SyntaxNode& handed = at(converted(argument));
        auto size = sizeHolders.find(handed.refers);
        if (handed.kind == NodeKind::Name && size != sizeHolders.end() &&
            changedVariables.count(parameter) == 0) {
            sizeHolders[parameter] = size->second;
        } else {
            sizeHolders.erase(parameter);
        }
    }

    // A function that calls itself, read as an explicit work list: its
    // first call adds the work, the loop takes each item into the
    // parameters that are no collection (those passed on are shared), and
    // each call of itself adds more (see addedWork).
    int startWork(Frame& frame, const std::vector<std::uint32_t>& parameters,
                  std::uint32_t definition) {
        int work = newVariable("work");
        Effects adding;
        for (std::uint32_t parameter : parameters) {
            auto bound = frame.variables.find(at(parameter).declares);
            if (bound == frame.variables.end() || isContainer(bound->second)) continue;
            adding.uses.push_back(bound->second);
        }
        adding.defines.push_back(work);
        emit("work.add", adding, definition);
        return work;
    }

    void workBody(Frame& frame, std::uint32_t definition) {
        Effects taking;
        taking.uses.push_back(frame.work);
        for (std::uint32_t child : kids(definition)) {
            if (at(child).kind != NodeKind::Parameter) continue;
            auto bound = frame.variables.find(at(child).declares);
            if (bound == frame.variables.end() || isContainer(bound->second)) continue;
            int item = newVariable(at(child).type);
            bound->second = item;
            taking.replaces.push_back(item);
        }
        int loop = emit("loop:work", taking, definition);
        repeatedly(loop, [&] { body(definition); });
    }

    // The step of a std::accumulate being inlined that returns
    // `c ? s + e : s` or `std::max(s, e)`: it reads as `if (c) s += e` or
    // as the best kept by hand, as the hand loop writes it.
    bool guardsFold(std::uint32_t definition, std::uint32_t returned) {
        if (fold.first < 0 || fold.second != definition) return false;
        std::uint32_t value = converted(returned);
        const SyntaxNode& node = at(value);
        std::vector<std::uint32_t> parts = kids(value);
        if (node.kind == NodeKind::Conditional && parts.size() == 3) {
            return plainVariable(converted(parts[1])) == fold.first ||
                   plainVariable(converted(parts[2])) == fold.first;
        }
        std::vector<std::uint32_t> operands = arguments(value);
        return node.kind == NodeKind::Call && (node.flags & nodeFlags::library) != 0 &&
               isOneOf(node.text, {"max", "min"}) && operands.size() == 2 &&
               (plainVariable(operands[0]) == fold.first ||
                plainVariable(operands[1]) == fold.first);
    }

    // A function that calls itself only as what it returns, read as the loop
    // a student writes instead: while its opening `if (c) return e;` does
    // not hold, the rest runs and its calls of itself hand the next values
    // to the parameters; then e is the result.
    void tailLoop(std::uint32_t definition, std::uint32_t end) {
        std::vector<std::uint32_t> rest = tailLoopRest(definition, end);
        std::vector<std::uint32_t> ending = kids(end);
        bool round = goesRound(definition, ending[1]);
        std::vector<std::uint32_t> each = rest;
        if (round) {
            each = at(ending[1]).kind == NodeKind::Block ? kids(ending[1])
                                                         : std::vector<std::uint32_t>{ending[1]};
        }
        auto work = workLoops.find(end);
        if (work != workLoops.end()) {
            workLoop(end, work->second, each);
        } else {
            loopOver(end, ending[0], [&] { block(each); });
        }
        if (round) {
            block(rest);
        } else {
            statement(ending[1]);
        }
    }

    // `return f(...)` inside a tail loop of f: the values of the next round,
    // each parameter that another argument reads given its value last.
    bool handsOn(std::uint32_t index) {
        const Frame& frame = frames.back();
        std::vector<std::uint32_t> value = kids(index);
        if (frame.tail < 0 || value.size() != 1) return false;
        auto definition = static_cast<std::uint32_t>(frame.tail);
        std::int64_t call = selfCall(definition, value[0]);
        if (call < 0) return false;
        std::vector<std::uint32_t> arguments = kids(static_cast<std::uint32_t>(call));
        // A member function's object, and the object a lambda is called through.
        const SyntaxNode& called = at(static_cast<std::uint32_t>(call));
        bool object = (called.flags & nodeFlags::memberCall) != 0 || called.text == "operator()";
        if (object && !arguments.empty()) arguments.erase(arguments.begin());
        std::vector<std::pair<int, std::uint32_t>> early, late;
        std::size_t k = 0;
        for (std::uint32_t child : kids(definition)) {
            if (at(child).kind != NodeKind::Parameter || k >= arguments.size()) continue;
            std::uint32_t argument = arguments[k++];
            auto bound = frame.variables.find(at(child).declares);
            if (bound == frame.variables.end()) continue;
            bool readElsewhere = false;
            for (std::uint32_t other : arguments) {
                if (other != argument && reads(other, at(child).declares)) readElsewhere = true;
            }
            (readElsewhere ? late : early).emplace_back(bound->second, argument);
        }
        early.insert(early.end(), late.begin(), late.end());
        for (const auto& [variable, argument] : early) handOn(variable, argument);
        return true;
    }

    bool reads(std::uint32_t index, std::int32_t declaration) const {
        for (std::uint32_t i = index; i <= at(index).last; ++i) {
            if (at(i).kind == NodeKind::Name && at(i).refers == declaration) return true;
        }
        return false;
    }

    // One parameter's value for the next round of a tail loop, as the loop
    // would write it: `acc + e` as `acc += e`, and `c ? acc + e : acc` as
    // `if (c) acc += e`. A parameter handed itself is left as it is.
    void handOn(int variable, std::uint32_t argument) {
        std::uint32_t value = converted(argument);
        if (plainVariable(value) == variable) return;
        std::string type = types[static_cast<std::size_t>(variable)];
        if (keptBest(variable, type, value)) return;
        std::vector<std::uint32_t> parts = kids(value);
        if (at(value).kind == NodeKind::Conditional && parts.size() == 3) {
            for (std::size_t kept : {1, 2}) {
                if (plainVariable(converted(parts[kept])) != variable) continue;
                Effects tested;
                std::string condition = expression(parts[0], tested, 0);
                int branch = emit("if:" + condition, tested, parts[0]);
                conditionally(branch, [&] { handOn(variable, parts[3 - kept]); });
                return;
            }
        }
        Effects effects;
        std::string label;
        std::vector<std::uint32_t> operands = kids(value);
        for (std::size_t side = 0; side < 2 && operands.size() == 2 && label.empty(); ++side) {
            if (at(value).kind != NodeKind::Binary ||
                at(converted(operands[side])).kind != NodeKind::Name ||
                plainVariable(operands[side]) != variable) {
                continue;
            }
            std::string other = expression(operands[1 - side], effects, 1);
            effects.uses.push_back(variable);
            effects.defines.push_back(variable);
            label = "upd:" + type + ":" + canonicalOperator(at(value).text) + "(" + other + ")";
        }
        if (label.empty()) {
            label = replaced(type, expression(value, effects, 1));
            effects.replaces.push_back(variable);
        }
        emit(label, effects, argument);
    }

    // A call of itself inside its work loop: the arguments of the parameters
    // that take each item are added to the work.
    std::string addedWork(const std::vector<std::uint32_t>& arguments, const Frame& frame,
                          std::uint32_t definition) {
        int work = frame.work;
        Effects adding;
        std::size_t k = 0;
        for (std::uint32_t child : kids(definition)) {
            if (at(child).kind != NodeKind::Parameter) continue;
            if (k >= arguments.size()) break;
            std::uint32_t argument = arguments[k++];
            auto bound = frame.variables.find(at(child).declares);
            if (bound != frame.variables.end() && isContainer(bound->second)) continue;
            expression(argument, adding, 1);
        }
        adding.uses.push_back(work);
        adding.defines.push_back(work);
        emit("work.add", adding, definition);
        return "";
    }

    std::int64_t onlyReturned(std::uint32_t definition) const {
        for (std::uint32_t child : kids(definition)) {
            if (at(child).kind != NodeKind::Block) continue;
            std::vector<std::uint32_t> statementsOf = kids(child);
            if (statementsOf.size() != 1 || at(statementsOf[0]).kind != NodeKind::Return) return -1;
            std::vector<std::uint32_t> value = kids(statementsOf[0]);
            return value.size() == 1 ? static_cast<std::int64_t>(value[0]) : -1;
        }
        return -1;
    }

    bool isContainer(int variable) const {
        const std::string& type = types[static_cast<std::size_t>(variable)];
        return type.rfind("seq<", 0) == 0 || type.rfind("set<", 0) == 0 ||
               type.rfind("assoc<", 0) == 0;
    }

    // The variable an argument plainly is (`x`, `this->x`), or -1.
    int plainVariable(std::uint32_t index) {
        const SyntaxNode& node = at(index);
        if (node.kind == NodeKind::Cast && kids(index).size() == 1)
            return plainVariable(kids(index)[0]);
        if (node.kind == NodeKind::Name || node.kind == NodeKind::Member) {
            if (node.kind == NodeKind::Member && !kids(index).empty() &&
                at(kids(index)[0]).kind != NodeKind::This) {
                return -1;
            }
            if (node.refers < 0 || functions.count(node.refers) > 0 ||
                lambdas.count(node.refers) > 0) {
                return -1;
            }
            return rootOf(index);
        }
        return -1;
    }

    // --- The standard algorithms as their loops ----------------------------

    bool algorithm(std::uint32_t index, Effects& effects, std::string& label) {
        const SyntaxNode& node = at(index);
        std::vector<std::uint32_t> arguments = kids(index);
        const std::string& name = node.text;
        if (!isOneOf(name, {"count_if", "count", "accumulate", "for_each", "transform",
                            "max_element", "min_element", "find_if", "find", "any_of", "all_of",
                            "none_of", "copy", "copy_if", "distance"}) ||
            arguments.size() < 2) {
            return false;
        }
        // Over a whole collection, or between two iterators of some range.
        std::int64_t begun = collectionOf(arguments[0], {"begin", "cbegin"});
        bool range = begun < 0 && isIteratorType(at(arguments[0]).type) &&
                     isIteratorType(at(arguments[1]).type);
        if (begun < 0 && !range) return false;
        // `std::distance(v.begin(), it)` with `it` found before: the position
        // it holds, which an index kept by hand holds as well.
        if (name == "distance" && !range && collectionOf(arguments[1], {"end", "cend"}) < 0) {
            label = expression(arguments[1], effects, 1);
            return true;
        }
        std::string elementType = at(arguments[0]).type;

        // What the algorithm builds, set before the loop as a hand loop sets it.
        int result = -1;
        std::string resultType = classOf(node.type);
        auto start = [&](const std::string& value, std::vector<int> uses) {
            result = newVariable(node.type);
            Effects made;
            made.uses = std::move(uses);
            made.replaces.push_back(result);
            emit("def:" + resultType + (value.empty() ? "" : "=" + value), made, index);
        };
        if (isOneOf(name, {"count_if", "count", "distance"})) start("0", {});
        if (name == "accumulate" && arguments.size() >= 3) {
            Effects initial;
            std::string value = expression(arguments[2], initial, 1);
            start(value, initial.uses);
        }
        // The best so far starts at the first element, as a hand loop's
        // position starts at 0.
        if (isOneOf(name, {"max_element", "min_element"})) start(range ? "" : "begin", {});
        if (isOneOf(name, {"find_if", "find", "any_of", "all_of", "none_of"})) start("", {});

        Effects walked;
        std::string walkLabel = rangeLabel(elementType);
        if (range) {
            expression(arguments[0], walked, 1);
            expression(arguments[1], walked, 1);
        } else {
            std::uint32_t collection = static_cast<std::uint32_t>(begun);
            expression(collection, walked, 1);
            walkLabel = "loop:" + classOf(at(collection).type);
        }
        int element = newVariable(elementType);
        walked.replaces.push_back(element);
        int loop = emit(walkLabel, walked, index);
        repeatedly(loop, [&] { algorithmBody(index, arguments, element, result, elementType); });
        if (result >= 0) {
            effects.uses.push_back(result);
            label = "v:" + resultType;
        } else {
            label = "";
        }
        return true;
    }

    // A fold's step `s = op(s, e)`: `s op= e` when op is + or * and one side
    // is of the sum's type, as the hand loop writes it.
    static std::string foldStep(const std::string& type, const std::string& value) {
        std::string whole = replaced(type, value);
        if (value.size() < 4 || (value[0] != '+' && value[0] != '*') || value[1] != '(' ||
            value.back() != ')') {
            return whole;
        }
        std::string inside = value.substr(2, value.size() - 3);
        int depth = 0;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            if (inside[i] == '(' || inside[i] == '<') ++depth;
            if (inside[i] == ')' || inside[i] == '>') --depth;
            if (inside[i] != ',' || depth != 0) continue;
            std::string left = inside.substr(0, i), right = inside.substr(i + 1);
            std::string sum = "v:" + type;
            if (left != sum && right != sum) return whole;
            return "upd:" + type + ":" + value[0] + "(" + (left == sum ? right : left) + ")";
        }
        return whole;
    }

    // The body of the loop an algorithm stands for, over `element`.
    void algorithmBody(std::uint32_t index, const std::vector<std::uint32_t>& arguments,
                       int element, int result, const std::string& elementType) {
        const SyntaxNode& node = at(index);
        const std::string& name = node.text;
        std::string elementLabel = "v:" + classOf(elementType);
        // The callable applied to `given`: what its value depends on, and
        // its label in `value`.
        auto applied = [&](std::uint32_t callable, const std::vector<int>& given,
                           std::string& value) {
            std::int64_t definition = callableAt(callable);
            Effects effects;
            if (definition < 0) {
                value = "apply:" + expression(callable, effects, 1);
                effects.uses.insert(effects.uses.end(), given.begin(), given.end());
                return effects;
            }
            SyntaxNode site = at(callable);
            site.type = node.type;
            site.mutableArguments = 0;
            value =
                inlineDefinition(static_cast<std::uint32_t>(definition), {}, given, site, effects);
            return effects;
        };
        auto counted = [&](const Effects& condition, const std::string& label) {
            int branch = emit("if:" + label, condition, index);
            conditionally(branch, [&] {
                Effects counting;
                counting.uses.push_back(result);
                counting.defines.push_back(result);
                emit("upd:int:+(1)", counting, index);
            });
        };
        auto added = [&](std::uint32_t out, const Effects& value, const std::string& label) {
            Effects adding = value;
            std::uint32_t target = out;
            const SyntaxNode& outNode = at(out);
            // The collection written through `back_inserter(v)` or `v.begin()`.
            std::int64_t written = collectionOf(out, {"begin"});
            if (outNode.kind == NodeKind::Call && outNode.text == "back_inserter" &&
                !kids(out).empty()) {
                target = kids(out)[0];
            } else if (written >= 0) {
                target = static_cast<std::uint32_t>(written);
            }
            int root = rootOf(target);
            if (root < 0 && at(target).kind == NodeKind::Call && !kids(target).empty()) {
                root = rootOf(kids(target)[0]);
            }
            if (root >= 0) {
                adding.uses.push_back(root);
                adding.defines.push_back(root);
            }
            emit(classOf(at(target).type) + ".add(" + label + ")", adding, index);
        };
        auto equalTo = [&](std::uint32_t against, Effects& compared) {
            std::vector<std::string> sides{elementLabel, expression(against, compared, 1)};
            std::sort(sides.begin(), sides.end());
            compared.uses.push_back(element);
            return "cmp(" + joined(sides) + ")";
        };
        Effects elementOnly;
        elementOnly.uses.push_back(element);
        std::string value;
        if (name == "distance") {
            Effects counting;
            counting.uses.push_back(result);
            counting.defines.push_back(result);
            emit("upd:int:+(1)", counting, index);
        } else if (name == "count_if" && arguments.size() >= 3) {
            Effects condition = applied(arguments[2], {element}, value);
            counted(condition, value);
        } else if (name == "count" && arguments.size() >= 3) {
            Effects compared;
            std::string label = equalTo(arguments[2], compared);
            counted(compared, label);
        } else if (name == "accumulate" && arguments.size() >= 3) {
            Effects summing;
            std::string label = "upd:" + classOf(node.type) + ":+(" + elementLabel + ")";
            summing.uses = {element};
            if (arguments.size() >= 4) {
                fold = {result, callableAt(arguments[3])};
                summing = applied(arguments[3], {result, element}, value);
                bool guarded = fold.first < 0;
                fold = {-1, -1};
                if (guarded) return;
                label = foldStep(classOf(node.type), value);
            }
            summing.uses.push_back(result);
            summing.defines.push_back(result);
            emit(label, summing, index);
        } else if (name == "for_each" && arguments.size() >= 3) {
            applied(arguments[2], {element}, value);
        } else if (name == "transform" && arguments.size() >= 4) {
            Effects made = applied(arguments.back(), {element}, value);
            added(arguments[2], made, value);
        } else if (isOneOf(name, {"copy", "copy_if"}) && arguments.size() >= 3) {
            if (name == "copy_if" && arguments.size() >= 4) {
                Effects condition = applied(arguments[3], {element}, value);
                int branch = emit("if:" + value, condition, index);
                conditionally(branch, [&] { added(arguments[2], elementOnly, elementLabel); });
            } else {
                added(arguments[2], elementOnly, elementLabel);
            }
        } else if (isOneOf(name, {"max_element", "min_element"})) {
            std::string test = "cmp(" + elementLabel + "," + elementLabel + ")";
            Effects compared;
            compared.uses = {element, result};
            if (arguments.size() >= 3) {
                compared = applied(arguments[2], {element, result}, value);
                test = value;
            }
            // The best so far is read from the collection, as `v[best]` is.
            std::int64_t over = collectionOf(arguments[0], {"begin", "cbegin"});
            int home = over >= 0 ? rootOf(static_cast<std::uint32_t>(over)) : -1;
            if (home >= 0) compared.uses.push_back(home);
            int branch = emit("if:" + test, compared, index);
            conditionally(branch, [&] {
                Effects chosen = elementOnly;
                chosen.replaces.push_back(result);
                emit(replaced(classOf(elementType), elementLabel), chosen, index);
            });
        } else {
            // find, find_if, any_of, all_of, none_of: the first that holds.
            Effects test = elementOnly;
            std::string label;
            if (name == "find" && arguments.size() >= 3) {
                label = equalTo(arguments[2], test);
            } else if (arguments.size() >= 3) {
                test = applied(arguments[2], {element}, label);
            }
            int branch = emit("if:" + label, test, index);
            conditionally(branch, [&] {
                Effects found = elementOnly;
                found.replaces.push_back(result);
                emit(replaced(classOf(node.type), elementLabel), found, index);
                emit("break", {}, index);
            });
        }
    }

    // --- The graph ---------------------------------------------------------

    QueryGraph finished() {
        // The steps of a walk's variable belong to the walk.
        std::vector<bool> kept(statements.size(), true);
        for (std::size_t i = 0; i < statements.size(); ++i) {
            const Statement& statement = statements[i];
            bool walkerOnly = !statement.defines.empty() &&
                              std::all_of(statement.defines.begin(), statement.defines.end(),
                                          [&](int v) { return walkers.count(v) > 0; });
            if (walkerOnly && statement.label.rfind("loop:", 0) != 0) kept[i] = false;
        }
        for (std::size_t i = 0; i < statements.size(); ++i) {
            if (statements[i].copy) kept[i] = false;
            // A work list's own making and emptying belong to its loop.
            const Statement& statement = statements[i];
            bool workOnly = !statement.defines.empty() &&
                            std::all_of(statement.defines.begin(), statement.defines.end(),
                                        [&](int v) { return workVariables.count(v) > 0; });
            bool ownLabel =
                statement.label.rfind("work.add", 0) == 0 || statement.label.rfind("loop:", 0) == 0;
            if (workOnly && !ownLabel) kept[i] = false;
        }
        // A statement that is not kept hands on what reached it.
        std::function<void(int, std::set<int>&, std::set<int>&)> resolve =
            [&](int d, std::set<int>& sources, std::set<int>& seen) {
                if (!seen.insert(d).second) return;
                if (kept[static_cast<std::size_t>(d)]) {
                    sources.insert(d);
                    return;
                }
                for (int s : statements[static_cast<std::size_t>(d)].sources)
                    resolve(s, sources, seen);
            };
        std::vector<std::vector<std::pair<int, Dependence>>> incoming(statements.size());
        for (std::size_t i = 0; i < statements.size(); ++i) {
            if (!kept[i]) continue;
            std::set<int> sources, seen;
            for (int d : statements[i].sources) resolve(d, sources, seen);
            sources.erase(static_cast<int>(i));
            for (int d : sources) incoming[i].emplace_back(d, Dependence::Data);
            int parent = statements[i].control;
            while (parent >= 0 && !kept[static_cast<std::size_t>(parent)]) {
                parent = statements[static_cast<std::size_t>(parent)].control;
            }
            if (parent >= 0) incoming[i].emplace_back(parent, Dependence::Control);
        }
        // The backward slice from the query's returns.
        std::vector<bool> inSlice(statements.size(), false);
        std::vector<int> work;
        for (std::size_t i = 0; i < statements.size(); ++i) {
            if (kept[i] && statements[i].returns) {
                inSlice[i] = true;
                work.push_back(static_cast<int>(i));
            }
        }
        while (!work.empty()) {
            int next = work.back();
            work.pop_back();
            for (const auto& [from, kind] : incoming[static_cast<std::size_t>(next)]) {
                if (!inSlice[static_cast<std::size_t>(from)]) {
                    inSlice[static_cast<std::size_t>(from)] = true;
                    work.push_back(from);
                }
            }
        }
        // A break or continue goes with the loop it leaves.
        for (std::size_t i = 0; i < statements.size(); ++i) {
            bool jump = statements[i].label == "break" || statements[i].label == "continue";
            int parent = statements[i].control;
            if (jump && kept[i] && parent >= 0 && inSlice[static_cast<std::size_t>(parent)]) {
                inSlice[i] = true;
            }
        }
        QueryGraph graph;
        std::vector<int> number(statements.size(), -1);
        for (std::size_t i = 0; i < statements.size(); ++i) {
            if (!inSlice[i]) continue;
            number[i] = static_cast<int>(graph.labels.size());
            graph.labels.push_back(statements[i].label);
            graph.begins.push_back(statements[i].begin);
            graph.ends.push_back(statements[i].end);
        }
        for (std::size_t i = 0; i < statements.size(); ++i) {
            if (number[i] < 0) continue;
            for (const auto& [from, kind] : incoming[i]) {
                if (number[static_cast<std::size_t>(from)] < 0) continue;
                graph.edges.push_back(
                    {static_cast<std::uint32_t>(number[static_cast<std::size_t>(from)]),
                     static_cast<std::uint32_t>(number[i]), kind});
            }
        }
        return graph;
    }

    const SyntaxTree& tree;
    std::unordered_map<std::int32_t, std::uint32_t> functions;
    std::map<std::string, std::uint32_t> functors;
    std::unordered_map<std::int32_t, std::uint32_t> lambdas;
    std::unordered_map<std::int32_t, int> globals;
    // What a structured binding's names stand for: a variable and which part.
    std::unordered_map<std::int32_t, std::pair<int, int>> bindings;
    // The types the source defines itself.
    std::set<std::string> ownTypes;
    std::map<std::string, KnownMethod> knownMethods;
    std::unordered_map<std::uint32_t, SyntaxNode> resolvedCalls;
    std::vector<Frame> frames;
    std::vector<std::uint32_t> inlining;
    std::vector<Statement> statements;
    std::vector<std::string> types;
    std::set<int> walkers;
    // Integers that hold a position in a sequence: what each reads as, and
    // their variables.
    std::unordered_map<std::int32_t, std::string> positionClass;
    std::unordered_map<std::int32_t, std::int32_t> positionSequence;
    std::set<int> positions;
    // The collection each iterator set at its start points into.
    std::unordered_map<int, int> homes;
    // The loops over a work list, the lists' declarations and their variables.
    std::map<std::uint32_t, WorkLoop> workLoops;
    std::set<std::int32_t> workLists;
    // Variables that hold a collection's size, and the collection's node.
    std::unordered_map<std::int32_t, std::uint32_t> sizeHolders;
    std::set<std::int32_t> changedVariables;
    std::set<int> workVariables;
    int control = -1;
    Reaching reaching;
    // The loops being read, the variables read inside each before the body
    // replaced them, and where.
    struct OpenLoop {
        int statement;
        std::vector<std::pair<int, int>> reads;
        std::set<int> replaced;
        // What reaches a break or a continue: it flows on past the loop.
        Reaching left{};
    };
    std::vector<OpenLoop> loops;
    // The sum a std::accumulate folds into and its step's definition while
    // the step is inlined; -1 for none.
    std::pair<int, std::int64_t> fold{-1, -1};
};

}  // namespace

std::int64_t queryDefinition(const SyntaxTree& tree, int query) {
    std::string name = "metodo" + std::to_string(query);
    for (std::uint32_t root : tree.roots()) {
        const SyntaxNode& node = tree.nodes[root];
        if (node.kind == NodeKind::Function && node.text == name &&
            node.type == "ArchivioMusicale") {
            bool defined = false;
            for (std::uint32_t child : tree.children(root)) {
                defined = defined || tree.nodes[child].kind == NodeKind::Block;
            }
            if (defined) return root;
        }
    }
    return -1;
}

QueryGraph queryGraph(const SyntaxTree& tree, int query) {
    std::int64_t found = queryDefinition(tree, query);
    if (found < 0) return {};
    return Builder(tree).build(static_cast<std::uint32_t>(found));
}

std::vector<std::uint32_t> reachedDefinitions(const SyntaxTree& tree, std::uint32_t query) {
    return Builder(tree).reached(query);
}
