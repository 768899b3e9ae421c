/*
 * Turns one C++ source, held in memory, into a flat syntax tree with libclang. A parse gives a
 * translation unit; Reader first lexes the main file into tokens, then walks the declarations
 * written there and appends a node for each construct it keeps. Nodes stand in depth-first order,
 * parent before children, and each records the index of the last node below it, so a subtree is
 * one unbroken run of the vector. The tokens must be read before the walk, because operators,
 * literals and the parts of a for header are found by their byte offsets in them. The common
 * headers can be parsed once into a precompiled file that later parses load through the setup.
 */
#include "ClangSyntax.h"

#include <algorithm>
#include <cctype>
#include <clang-c/Index.h>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace {

// No file has to exist under this name: parse hands libclang the text from memory. The folder
// matters only as the first place where the quoted include below is looked up, before the include
// folders of the setup.
const char* const headersName = "/submission/kit-headers.hpp";

// What a solution of this exam may include, with the kit's own header: read
// once into the precompiled header instead of once a source.
const char* const headersText = R"(#include "ArchivioMusicale.h"
#include <algorithm>
#include <array>
#include <bitset>
#include <cassert>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <queue>
#include <set>
#include <sstream>
#include <stack>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
)";

// An index must outlive the translation units made in it, so the functions below declare the index
// before the unit; destruction then runs in the reverse order.
struct IndexRelease {
    void operator()(void* index) const { clang_disposeIndex(index); }
};
// CXTranslationUnit is itself a pointer to CXTranslationUnitImpl, which is why Unit is a
// unique_ptr over the Impl type with this deleter.
struct UnitRelease {
    void operator()(CXTranslationUnit unit) const { clang_disposeTranslationUnit(unit); }
};
using Unit = std::unique_ptr<CXTranslationUnitImpl, UnitRelease>;

// Copies a libclang string and disposes of the original, so the argument must not be used
// afterwards. A null string becomes an empty one. `longest` counts bytes, not characters, and a
// cut may fall inside a multi-byte character.
std::string taken(CXString text, std::size_t longest) {
    const char* chars = clang_getCString(text);
    std::string result = chars != nullptr ? chars : "";
    clang_disposeString(text);
    if (result.size() > longest) result.resize(longest);
    return result;
}

// Builds the command line for both kinds of parse. The header and the sources share the language
// standard and the limits on purpose: a precompiled header is only of use to a source compiled
// with matching options, so an option added here should go to both.
std::vector<std::string> arguments(const ClangSetup& setup, bool header) {
    std::vector<std::string> list{"-x", header ? "c++-header" : "c++", "-std=c++17",
                                  "-fsyntax-only", "-w", "-ferror-limit=50",
                                  // Bounds on what a hostile source can make the
                                  // compiler do, far above what a solution needs.
                                  "-ftemplate-depth=128", "-fconstexpr-depth=128",
                                  "-fconstexpr-steps=1000000", "-fbracket-depth=256"};
    for (const auto& folder : setup.includeFolders) list.push_back("-I" + folder);
    // Only a source loads the precompiled header; the parse that makes it must not depend on it.
    // -Xclang passes the next argument to the compiler's front end, which then loads the file
    // without its usual check against the inputs and options it was built from. A stale file is
    // therefore not noticed here: whoever changes headersText or the options has to build it
    // again.
    if (!header && !setup.precompiled.empty()) {
        list.insert(list.end(),
                    {"-include-pch", setup.precompiled, "-Xclang", "-fno-validate-pch"});
    }
    return list;
}

// Parses `text` as if it were the file `name`, and throws std::runtime_error when libclang gives
// no unit at all. Errors in the source itself do not count as such a failure: they become
// diagnostics of the unit, and KeepGoing lets the parse continue even after a fatal one, so a
// source that does not compile can still give a partial tree.
Unit parse(void* index, const char* name, const std::string& text, const ClangSetup& setup,
           bool header, unsigned options) {
    std::vector<std::string> list = arguments(setup, header);
    // These pointers borrow the strings in `list`, so `list` must stay alive and unchanged until
    // the parse returns.
    std::vector<const char*> pointers;
    for (const auto& argument : list) pointers.push_back(argument.c_str());
    CXUnsavedFile file{name, text.data(), static_cast<unsigned long>(text.size())};
    CXTranslationUnit parsed = nullptr;
    CXErrorCode status =
        clang_parseTranslationUnit2(index, name, pointers.data(), static_cast<int>(pointers.size()),
                                    &file, 1, options | CXTranslationUnit_KeepGoing, &parsed);
    if (status != CXError_Success || parsed == nullptr) {
        throw std::runtime_error("libclang could not parse the source (error " +
                                 std::to_string(static_cast<int>(status)) + ")");
    }
    return Unit(parsed);
}

// Turns libclang's cursors of the main file into SyntaxNodes.
class Reader {
  public:
    // Keeps a bare handle to the unit and a reference to the text; both must outlive the Reader.
    // The text must be the one the unit was parsed from, since each offset is an offset into it.
    Reader(CXTranslationUnit parsedUnit, const std::string& text) : unit(parsedUnit), source(text) {
        readTokens();
    }

    // Good for one call: the nodes and tokens are moved out at the end. The unit's top level also
    // lists what the headers declare, so everything outside the main file is skipped before it
    // costs a node.
    SyntaxTree read() {
        for (CXCursor top : childrenOf(clang_getTranslationUnitCursor(unit))) {
            if (inMainFile(top)) topLevel(top);
        }
        SyntaxTree tree;
        tree.nodes = std::move(nodes);
        tree.tokens = std::move(tokens);
        return tree;
    }

  private:
    // Direct children only, in libclang's order: CXChildVisit_Continue goes on to the next sibling
    // without descending. The callback is a plain function pointer and can capture nothing, so the
    // vector travels through the data argument.
    static std::vector<CXCursor> childrenOf(CXCursor cursor) {
        std::vector<CXCursor> found;
        clang_visitChildren(
            cursor,
            [](CXCursor child, CXCursor, CXClientData data) {
                static_cast<std::vector<CXCursor>*>(data)->push_back(child);
                return CXChildVisit_Continue;
            },
            &found);
        return found;
    }

    // A null cursor has no location and gives false, the same answer as a declaration in a header.
    // Callers that read false as \"library\" therefore rule out null first.
    static bool inMainFile(CXCursor cursor) {
        return clang_Location_isFromMainFile(clang_getCursorLocation(cursor)) != 0;
    }

    // Fills `tokens` in source order, comments included, each with a half-open byte range [begin,
    // end). tokenAt, tokenBefore and forLoop search this vector by bisection and rely on that
    // order.
    void readTokens() {
        CXFile mainFile = clang_getFile(unit, parsedSourceName);
        auto size = static_cast<unsigned>(source.size());
        CXSourceRange whole = clang_getRange(clang_getLocationForOffset(unit, mainFile, 0),
                                             clang_getLocationForOffset(unit, mainFile, size));
        CXToken* lexed = nullptr;
        unsigned count = 0;
        clang_tokenize(unit, whole, &lexed, &count);
        tokens.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            CXSourceRange extent = clang_getTokenExtent(unit, lexed[i]);
            Token token;
            token.kind = tokenKind(clang_getTokenKind(lexed[i]));
            // A token is never longer than the source it comes from, so this limit cuts nothing;
            // the limits on text apply later, when a token's text goes into a node.
            token.text = taken(clang_getTokenSpelling(unit, lexed[i]), source.size());
            token.begin = offsetOf(clang_getRangeStart(extent));
            token.end = offsetOf(clang_getRangeEnd(extent));
            tokens.push_back(std::move(token));
        }
        clang_disposeTokens(unit, lexed, count);
    }

    static TokenKind tokenKind(CXTokenKind kind) {
        switch (kind) {
            case CXToken_Keyword:
                return TokenKind::Keyword;
            case CXToken_Identifier:
                return TokenKind::Identifier;
            case CXToken_Literal:
                return TokenKind::Literal;
            case CXToken_Comment:
                return TokenKind::Comment;
            case CXToken_Punctuation:
                break;
        }
        // Reached by punctuation, and by a value the switch does not name, so the function returns
        // on each path.
        return TokenKind::Punctuation;
    }

    // Where a location stands in the main file; a macro's expansion counts
    // where the macro is used.
    std::size_t offsetOf(CXSourceLocation location) const {
        // A location outside the main file gives 0, which looks the same as the very start of the
        // file; open copes with ranges that come out reversed because of it. The result is capped
        // at the source's size and so can serve as a bound into the text.
        CXFile file = nullptr;
        unsigned offset = 0;
        clang_getExpansionLocation(location, &file, nullptr, nullptr, &offset);
        if (clang_Location_isFromMainFile(location) == 0) return 0;
        return std::min<std::size_t>(offset, source.size());
    }

    // Numbers declarations from 0 in the order they are first met, so that a use and its
    // declaration can be matched by comparing integers. The canonical cursor makes redeclarations
    // share a number: `void f();` and a later `void f() {}` both get the id of the first. A null
    // or invalid cursor gives -1. The numbers mean something only within one Reader's tree.
    std::int32_t idOf(CXCursor declaration) {
        if (clang_Cursor_isNull(declaration) || clang_isInvalid(clang_getCursorKind(declaration))) {
            return -1;
        }
        // A call of a template's instance names the template itself.
        CXCursor generic = clang_getSpecializedCursorTemplate(declaration);
        if (clang_Cursor_isNull(generic) == 0) declaration = generic;
        CXCursor canonical = clang_getCanonicalCursor(declaration);
        // Different cursors can have the same hash, so each hash keeps a list and
        // clang_equalCursors decides.
        auto& bucket = ids[clang_hashCursor(canonical)];
        for (const auto& [known, id] : bucket) {
            if (clang_equalCursors(known, canonical) != 0) return id;
        }
        auto id = static_cast<std::int32_t>(nextId++);
        bucket.emplace_back(canonical, id);
        return id;
    }

    // A node for `cursor`; its children come after it.
    std::size_t open(NodeKind kind, CXCursor cursor) {
        SyntaxNode node;
        node.kind = kind;
        CXSourceRange extent = clang_getCursorExtent(cursor);
        node.begin = static_cast<std::uint32_t>(offsetOf(clang_getRangeStart(extent)));
        node.end = static_cast<std::uint32_t>(offsetOf(clang_getRangeEnd(extent)));
        // When only the end lies outside the main file, offsetOf gives 0 for it: begin 40 and end
        // 0 become the empty range [40, 40), so end is never below begin.
        if (node.end < node.begin) node.end = node.begin;
        // The canonical type sees through typedefs and aliases, so two spellings of one type give
        // the same text. Statements have no type and keep the field's default.
        CXType type = clang_getCanonicalType(clang_getCursorType(cursor));
        if (type.kind != CXType_Invalid) {
            node.type = taken(clang_getTypeSpelling(type), longestType);
        }
        nodes.push_back(std::move(node));
        // Callers get an index, not a reference: adding the children can make the vector move its
        // elements. That is why the code below writes nodes[at] anew each time.
        return nodes.size() - 1;
    }

    // Call it after the last child and before the next sibling is opened. With a node at 5 and
    // three nodes below it the vector holds 9, so `last` becomes 8; a node without children gets
    // its own index.
    void close(std::size_t at) { nodes[at].last = static_cast<std::uint32_t>(nodes.size() - 1); }

    // A placeholder for a part that is missing, so that the parts after it keep their position
    // among the children. It is a leaf: the size before the push is its own index, which is what
    // `last` must hold.
    void empty() {
        SyntaxNode node;
        node.kind = NodeKind::Empty;
        node.last = static_cast<std::uint32_t>(nodes.size());
        nodes.push_back(node);
    }

    // Tested on entry to node, so once the limit is reached the walk adds no further constructs
    // and unwinds, and each open node is still closed. Placeholders from empty do not pass this
    // test and can go slightly beyond the limit.
    bool full() const { return nodes.size() >= largestTree; }

    // Namespaces and linkage blocks are entered but get no node, so a function inside a namespace
    // stands at the top of the tree like any other. Of the rest only functions, records and
    // variables are kept; an enum, alias or using directive at this level leaves no trace.
    void topLevel(CXCursor cursor) {
        switch (clang_getCursorKind(cursor)) {
            case CXCursor_Namespace:
            case CXCursor_LinkageSpec:
            case CXCursor_UnexposedDecl:
                for (CXCursor child : childrenOf(cursor)) {
                    if (inMainFile(child)) topLevel(child);
                }
                return;
            default:
                break;
        }
        if (isFunction(cursor) || isRecord(cursor) ||
            clang_getCursorKind(cursor) == CXCursor_VarDecl) {
            node(cursor, 0);
        }
    }

    // A function template counts as a function and is read from its generic body, not once for
    // each instance. Lambdas are expressions to libclang and have their own case in node.
    static bool isFunction(CXCursor cursor) {
        switch (clang_getCursorKind(cursor)) {
            case CXCursor_FunctionDecl:
            case CXCursor_CXXMethod:
            case CXCursor_Constructor:
            case CXCursor_Destructor:
            case CXCursor_ConversionFunction:
            case CXCursor_FunctionTemplate:
                return true;
            default:
                return false;
        }
    }

    static bool isRecord(CXCursor cursor) {
        switch (clang_getCursorKind(cursor)) {
            case CXCursor_StructDecl:
            case CXCursor_ClassDecl:
            case CXCursor_UnionDecl:
            case CXCursor_ClassTemplate:
                return true;
            default:
                return false;
        }
    }

    // Broader than its name: besides mentions of types, templates and namespaces it drops fields,
    // aliases, enums, template parameters, access specifiers and attributes. A kind added here
    // vanishes from each node whose children go through meaningful, with everything below it. The
    // range tests rely on libclang numbering references and attributes in unbroken blocks.
    static bool isReference(CXCursorKind kind) {
        return (kind >= CXCursor_FirstRef && kind <= CXCursor_LastRef) ||
               kind == CXCursor_CXXAccessSpecifier || kind == CXCursor_FieldDecl ||
               kind == CXCursor_TypedefDecl || kind == CXCursor_TypeAliasDecl ||
               kind == CXCursor_UsingDirective || kind == CXCursor_UsingDeclaration ||
               kind == CXCursor_StaticAssert || kind == CXCursor_TemplateTypeParameter ||
               kind == CXCursor_NonTypeTemplateParameter || kind == CXCursor_EnumDecl ||
               (kind >= CXCursor_FirstAttr && kind <= CXCursor_LastAttr);
    }

    // The children that say something: no mentions of types, templates or
    // namespaces.
    static std::vector<CXCursor> meaningful(CXCursor cursor) {
        std::vector<CXCursor> kept;
        for (CXCursor child : childrenOf(cursor)) {
            if (!isReference(clang_getCursorKind(child))) kept.push_back(child);
        }
        return kept;
    }

    // The expression inside parentheses and the implicit conversions that
    // libclang does not name.
    static CXCursor unwrapped(CXCursor cursor) {
        // `((a))` takes two steps down to the name `a`. A wrapper with no meaningful child, or
        // with several, is returned as it is, since no single child could stand for it. Stopping
        // after 64 steps loses nothing: node then makes an Other node of the wrapper and unwraps
        // further from its child.
        for (int depth = 0; depth < 64; ++depth) {
            CXCursorKind kind = clang_getCursorKind(cursor);
            if (kind != CXCursor_ParenExpr && kind != CXCursor_UnexposedExpr) return cursor;
            std::vector<CXCursor> inner = meaningful(cursor);
            if (inner.size() != 1) return cursor;
            cursor = inner.front();
        }
        return cursor;
    }

    // Takes the depth of the parent and adds the one level itself.
    void children(const std::vector<CXCursor>& list, int depth) {
        for (CXCursor child : list) node(child, depth + 1);
    }

    // The text of the first token in [from, to).
    std::string tokenAt(std::size_t from, std::size_t to) const {
        // Finds the first token that begins at or after `from`. In `a + b` with `a` ending at 1,
        // the search from 1 gives the `+` at 2. The result is empty when no token begins before
        // `to`.
        auto found =
            std::lower_bound(tokens.begin(), tokens.end(), from,
                             [](const Token& token, std::size_t at) { return token.begin < at; });
        if (found == tokens.end() || found->begin >= to) return "";
        return found->text;
    }
    std::string tokenBefore(std::size_t to) const {
        // Finds the token that ends exactly at `to`, or gives an empty text. Tokens do not
        // overlap, so their ends ascend like their begins and bisection works here too. In `i++`
        // at offset 10, tokenBefore(13) is `++`, which covers [11, 13).
        auto found =
            std::lower_bound(tokens.begin(), tokens.end(), to,
                             [](const Token& token, std::size_t at) { return token.end < at; });
        if (found == tokens.end() || found->end != to) return "";
        return found->text;
    }

    // Bounds the recursion, and so the call stack, on deeply nested input. A construct at depth
    // 201 is still recorded, but as an Other node without children.
    static constexpr int deepest = 200;

    // The one way into the tree for a construct, which is why the limits on size and depth are
    // tested here and not in the methods it calls. Those open a node, come back here for the
    // children and close it. Parentheses are peeled off first, so `(a + b)` and `a + b` give the
    // same kinds of nodes.
    void node(CXCursor cursor, int depth) {
        if (full()) return;
        cursor = unwrapped(cursor);
        if (depth > deepest) {
            std::size_t at = open(NodeKind::Other, cursor);
            close(at);
            return;
        }
        CXCursorKind kind = clang_getCursorKind(cursor);
        // Tested ahead of the switch because each of these groups covers several cursor kinds.
        // Both methods add nothing for a mere declaration, so a call of node does not guarantee a
        // node.
        if (isFunction(cursor)) return function(cursor, depth);
        if (isRecord(cursor)) return record(cursor, depth);
        switch (kind) {
            case CXCursor_LambdaExpr:
                return withChildren(NodeKind::Lambda, cursor, meaningfulExceptCaptures(cursor),
                                    depth);
            case CXCursor_ParmDecl:
            case CXCursor_VarDecl:
                return declaration(cursor, depth);
            case CXCursor_CompoundStmt:
                return withChildren(NodeKind::Block, cursor, meaningful(cursor), depth);
            case CXCursor_DeclStmt:
                return withChildren(NodeKind::Declarations, cursor, meaningful(cursor), depth);
            // Unlike a for loop, an if has no placeholders: without an else it simply has one
            // child fewer.
            case CXCursor_IfStmt:
                return withChildren(NodeKind::If, cursor, meaningful(cursor), depth);
            case CXCursor_ForStmt:
                return forLoop(cursor, depth);
            case CXCursor_CXXForRangeStmt:
                return withChildren(NodeKind::RangeFor, cursor, meaningful(cursor), depth);
            case CXCursor_WhileStmt:
                return withChildren(NodeKind::While, cursor, meaningful(cursor), depth);
            case CXCursor_DoStmt:
                return withChildren(NodeKind::Do, cursor, meaningful(cursor), depth);
            case CXCursor_SwitchStmt:
                return withChildren(NodeKind::Switch, cursor, meaningful(cursor), depth);
            // Both labels share one kind. A `case` has its value before its statement, a `default`
            // only the statement. Just the first statement after a label belongs to it; those that
            // follow are its siblings in the block.
            case CXCursor_CaseStmt:
            case CXCursor_DefaultStmt:
                return withChildren(NodeKind::Case, cursor, meaningful(cursor), depth);
            case CXCursor_BreakStmt:
                return withChildren(NodeKind::Break, cursor, {}, depth);
            case CXCursor_ContinueStmt:
                return withChildren(NodeKind::Continue, cursor, {}, depth);
            case CXCursor_ReturnStmt:
                return withChildren(NodeKind::Return, cursor, meaningful(cursor), depth);
            case CXCursor_CallExpr:
                return call(cursor, depth);
            case CXCursor_MemberRefExpr:
                return named(NodeKind::Member, cursor, depth);
            case CXCursor_DeclRefExpr:
                return named(NodeKind::Name, cursor, depth);
            // Compound assignments go the same way as other binary operators; binary tells them
            // apart by the operator's token.
            case CXCursor_BinaryOperator:
            case CXCursor_CompoundAssignOperator:
                return binary(cursor, depth);
            case CXCursor_UnaryOperator:
                return unary(cursor, depth);
            case CXCursor_ConditionalOperator:
                return withChildren(NodeKind::Conditional, cursor, meaningful(cursor), depth);
            case CXCursor_ArraySubscriptExpr:
                return withChildren(NodeKind::Subscript, cursor, meaningful(cursor), depth);
            case CXCursor_IntegerLiteral:
                return literal(NodeKind::Integer, cursor);
            case CXCursor_FloatingLiteral:
                return literal(NodeKind::Real, cursor);
            case CXCursor_StringLiteral:
                return literal(NodeKind::String, cursor);
            case CXCursor_CharacterLiteral:
                return literal(NodeKind::Character, cursor);
            case CXCursor_CXXBoolLiteralExpr:
                return literal(NodeKind::Boolean, cursor);
            case CXCursor_CXXNullPtrLiteralExpr:
                return literal(NodeKind::Null, cursor);
            // One kind for every way to write a cast, so `(int)x` and `static_cast<int>(x)` give
            // equal kinds.
            case CXCursor_CStyleCastExpr:
            case CXCursor_CXXStaticCastExpr:
            case CXCursor_CXXFunctionalCastExpr:
            case CXCursor_CXXConstCastExpr:
            case CXCursor_CXXReinterpretCastExpr:
            case CXCursor_CXXDynamicCastExpr:
                return withChildren(NodeKind::Cast, cursor, meaningful(cursor), depth);
            case CXCursor_InitListExpr:
                return withChildren(NodeKind::InitList, cursor, meaningful(cursor), depth);
            case CXCursor_CXXThisExpr:
                return withChildren(NodeKind::This, cursor, {}, depth);
            case CXCursor_CXXThrowExpr:
                return withChildren(NodeKind::Throw, cursor, meaningful(cursor), depth);
            case CXCursor_CXXNewExpr:
                return withChildren(NodeKind::New, cursor, meaningful(cursor), depth);
            case CXCursor_CXXDeleteExpr:
                return withChildren(NodeKind::Delete, cursor, meaningful(cursor), depth);
            default:
                return other(cursor, depth);
        }
    }

    // Anything else; a declaration the kinds above do not name (a
    // structured binding's names) still declares what its uses refer to.
    void other(CXCursor cursor, int depth) {
        std::size_t at = open(NodeKind::Other, cursor);
        if (clang_isDeclaration(clang_getCursorKind(cursor)) != 0) {
            nodes[at].declares = idOf(cursor);
        }
        children(meaningful(cursor), depth);
        close(at);
    }

    // The common shape of a node: open, children, close. Children left out of `list` by the caller
    // leave no mark in the tree.
    void withChildren(NodeKind kind, CXCursor cursor, const std::vector<CXCursor>& list,
                      int depth) {
        std::size_t at = open(kind, cursor);
        children(list, depth);
        close(at);
    }

    // Keeps a lambda's parameters and its body. What stands in the capture list gets no node; a
    // captured variable still shows up where the body uses it.
    static std::vector<CXCursor> meaningfulExceptCaptures(CXCursor cursor) {
        std::vector<CXCursor> kept;
        for (CXCursor child : meaningful(cursor)) {
            CXCursorKind kind = clang_getCursorKind(child);
            if (kind == CXCursor_ParmDecl || kind == CXCursor_CompoundStmt) kept.push_back(child);
        }
        return kept;
    }

    // Adds a node for a definition only, so a function declared first and defined later appears
    // once, and calls of either lead to the same id.
    void function(CXCursor cursor, int depth) {
        if (clang_isCursorDefinition(cursor) == 0) return;
        std::size_t at = open(NodeKind::Function, cursor);
        nodes[at].text = taken(clang_getCursorSpelling(cursor), longestText);
        nodes[at].declares = idOf(cursor);
        CXCursor parent = clang_getCursorSemanticParent(cursor);
        // Replaces the function type that open stored with the name of the enclosing record, or
        // with an empty text for a free function. The semantic parent is the class even when a
        // method is defined outside it: `int A::size() {}` gets \"A\".
        nodes[at].type =
            isRecord(parent) ? taken(clang_getCursorSpelling(parent), longestText) : "";
        for (CXCursor child : meaningful(cursor)) {
            CXCursorKind kind = clang_getCursorKind(child);
            // Parameters and body only: a constructor's member initializers get no nodes.
            if (kind == CXCursor_ParmDecl || kind == CXCursor_CompoundStmt) node(child, depth + 1);
        }
        close(at);
    }

    // A forward declaration adds nothing. Of the members only functions and nested records are
    // visited, and function in turn skips those without a body here; a method defined outside the
    // class gets its node where its definition stands.
    void record(CXCursor cursor, int depth) {
        if (clang_isCursorDefinition(cursor) == 0) return;
        std::size_t at = open(NodeKind::Record, cursor);
        nodes[at].text = taken(clang_getCursorSpelling(cursor), longestText);
        nodes[at].declares = idOf(cursor);
        for (CXCursor child : meaningful(cursor)) {
            if (isFunction(child) || isRecord(child)) node(child, depth + 1);
        }
        close(at);
    }

    // A parameter and a variable differ only in their kind. What is left below them is, for
    // example, an initializer or a default argument.
    void declaration(CXCursor cursor, int depth) {
        bool parameter = clang_getCursorKind(cursor) == CXCursor_ParmDecl;
        std::size_t at = open(parameter ? NodeKind::Parameter : NodeKind::Variable, cursor);
        nodes[at].text = taken(clang_getCursorSpelling(cursor), longestText);
        nodes[at].declares = idOf(cursor);
        // A variable of a function type names the parameters of that type:
        // they are no part of its value.
        for (CXCursor child : meaningful(cursor)) {
            if (clang_getCursorKind(child) != CXCursor_ParmDecl) node(child, depth + 1);
        }
        close(at);
    }

    // Always four children: the start, the condition, the step and the body,
    // each Empty when missing. Which is which is told by where each begins
    // against the two semicolons and the closing parenthesis of the header.
    void forLoop(CXCursor cursor, int depth) {
        std::size_t at = open(NodeKind::For, cursor);
        std::size_t begin = nodes[at].begin;
        std::size_t end = nodes[at].end;
        // For `for (int i = 0; i < n; ++i) s += i;` at offset 0 the bounds are 14, 21 and 26: the
        // two semicolons and the closing parenthesis. The parts begin at 5, 16, 23 and 28 and so
        // fall into slots 0, 1, 2 and 3.
        std::vector<std::size_t> bounds;
        // The header's own parenthesis brings this to 1, so a semicolon inside a lambda in the
        // header, at a deeper level, is not taken for one of the header's. The return to 0 ends
        // the scan before the body.
        int nesting = 0;
        auto first = std::lower_bound(
            tokens.begin(), tokens.end(), begin,
            [](const Token& token, std::size_t from) { return token.begin < from; });
        for (auto token = first; token != tokens.end() && token->begin < end; ++token) {
            if (token->text == "(" || token->text == "[" || token->text == "{") ++nesting;
            bool closes = token->text == ")" || token->text == "]" || token->text == "}";
            if (closes && --nesting == 0) {
                bounds.push_back(token->begin);
                break;
            }
            if (token->text == ";" && nesting == 1) bounds.push_back(token->begin);
        }
        std::vector<CXCursor> slots(4, clang_getNullCursor());
        for (CXCursor part : meaningful(cursor)) {
            std::size_t start = offsetOf(clang_getRangeStart(clang_getCursorExtent(part)));
            // Without exactly three bounds, as when a macro supplies the header, the parts cannot
            // be told apart: all aim at the body's slot, and the first one takes it.
            std::size_t slot = 3;
            if (bounds.size() == 3) {
                slot = 0;
                while (slot < 3 && start >= bounds[slot]) ++slot;
            }
            // The first part to reach a slot keeps it; a later one is not added to the tree.
            if (clang_Cursor_isNull(slots[slot]) != 0) slots[slot] = part;
        }
        // Written in slot order, whatever the order of libclang's children. `for (;;) {}` gives
        // three Empty nodes and a Block.
        for (CXCursor slot : slots) {
            if (clang_Cursor_isNull(slot) != 0) {
                empty();
            } else {
                node(slot, depth + 1);
            }
        }
        close(at);
    }

    // The children are the object, for a member call, and then the arguments. The callee itself
    // gets no node: its name is in `text` and its declaration in `refers`.
    void call(CXCursor cursor, int depth) {
        std::size_t at = open(NodeKind::Call, cursor);
        CXCursor callee = clang_getCursorReferenced(cursor);
        nodes[at].text = taken(clang_getCursorSpelling(cursor), longestText);
        nodes[at].refers = idOf(callee);
        bool method = clang_getCursorKind(callee) == CXCursor_CXXMethod;
        if (method && clang_CXXMethod_isConst(callee) != 0)
            nodes[at].flags |= nodeFlags::constMethod;
        // Library here means declared outside the main file, so the kit's own header counts too. A
        // callee that could not be resolved is null and gets no flag.
        if (!clang_Cursor_isNull(callee) && !inMainFile(callee))
            nodes[at].flags |= nodeFlags::library;
        // A member call names its object through the callee.
        std::vector<CXCursor> parts = meaningful(cursor);
        CXCursor object = clang_getNullCursor();
        bool member = false;
        // Fills the name only when the spelling above came out empty.
        openCallName(cursor, at);
        if (!parts.empty()) {
            CXCursor first = unwrapped(parts.front());
            // The callee itself, not an argument that is a member.
            if (clang_getCursorKind(first) == CXCursor_MemberRefExpr &&
                clang_equalCursors(clang_getCursorReferenced(first), callee) != 0) {
                member = true;
                std::vector<CXCursor> base = meaningful(first);
                // In `a.b.size()` the object is `a.b`. In a plain `size()` inside a method the
                // object is the implicit `this`, which has no child, so it stays null and becomes
                // an Empty node below.
                if (!base.empty()) object = base.front();
            }
        }
        int count = clang_Cursor_getNumArguments(cursor);
        CXType calleeType = clang_getCursorType(callee);
        int parameters = clang_getNumArgTypes(calleeType);
        // An operator that is a method takes its object as its first argument.
        int shift = (method && !member && count == parameters + 1) ? 1 : 0;
        if (member) {
            // A memberCall has its object, or the Empty in its place, as first child, so its
            // arguments begin at the second.
            nodes[at].flags |= nodeFlags::memberCall;
            if (clang_Cursor_isNull(object) != 0) {
                empty();
            } else {
                node(object, depth + 1);
            }
        }
        // mutableArguments has 32 bits, one for each argument, which sets this bound; later
        // arguments get neither a bit nor a node. Bit 0 is the first argument, not the object of a
        // member call. When an operator takes its object as argument 0, that object has no
        // parameter to check, so the operator not being const marks it as mutable.
        for (int i = 0; i < count && i < 32; ++i) {
            CXCursor argument = clang_Cursor_getArgument(cursor, static_cast<unsigned>(i));
            if (mutableParameter(calleeType, i - shift, argument) ||
                (shift == 1 && i == 0 && clang_CXXMethod_isConst(callee) == 0)) {
                nodes[at].mutableArguments |= std::uint32_t{1} << i;
            }
            node(argument, depth + 1);
        }
        close(at);
    }

    // A call that a template's types leave open names what it calls only
    // in its tokens: an operator (`a < b` on `auto`) between its two
    // operands, a function or a method (`std::swap(a, b)`, `x.getPrezzo()`
    // with x a generic lambda's `auto`) in the last token of its callee.
    void openCallName(CXCursor cursor, std::size_t at) {
        if (!nodes[at].text.empty()) return;
        int count = clang_Cursor_getNumArguments(cursor);
        auto startOf = [&](CXCursor part) {
            return offsetOf(clang_getRangeStart(clang_getCursorExtent(part)));
        };
        auto endOf = [&](CXCursor part) {
            return offsetOf(clang_getRangeEnd(clang_getCursorExtent(part)));
        };
        // In `a < b` the token between the operands is `<`, which gives \"operator<\"; in `a[b]`
        // it is `[`, which gives \"operator[]\". In `f(a, b)` it is the comma, which
        // isOpenOperator does not know, so the search goes on with the callee.
        if (count == 2) {
            CXCursor left = clang_Cursor_getArgument(cursor, 0);
            CXCursor right = clang_Cursor_getArgument(cursor, 1);
            std::string op = tokenAt(endOf(left), startOf(right));
            if (isOpenOperator(op)) {
                nodes[at].text = "operator" + op + (op == "[" ? "]" : "");
                return;
            }
        }
        // The unfiltered list is needed: if meaningful dropped the callee, an argument would move
        // to the front and be taken for it.
        std::vector<CXCursor> all = childrenOf(cursor);
        if (all.empty()) return;
        std::size_t calleeEnd = endOf(all.front());
        // The callee stands before the arguments; a first child that is one is none.
        if (count > 0 && calleeEnd > startOf(clang_Cursor_getArgument(cursor, 0))) return;
        // In `x.getPrezzo()` at offset 0 the callee ends at 11, and the token that ends there is
        // `getPrezzo`. A callee that ends in something else, such as the `]` of `table[0](x)`,
        // leaves the text empty. The cast is needed because isalpha is undefined for negative char
        // values.
        std::string name = tokenBefore(calleeEnd);
        bool identifier =
            !name.empty() &&
            (std::isalpha(static_cast<unsigned char>(name[0])) != 0 || name[0] == '_');
        if (identifier) nodes[at].text = name.substr(0, longestText);
    }

    static bool isOpenOperator(const std::string& op) {
        for (const char* known :
             {"<", ">", "<=", ">=", "==", "!=", "+", "-", "*", "/", "%", "&&", "||", "["}) {
            if (op == known) return true;
        }
        return false;
    }

    // An rvalue reference changes only what std::move hands it: anything
    // else bound to one is a temporary (`v.push_back(i)` with i converted).
    static bool mutableParameter(CXType function, int index, CXCursor argument) {
        // Tells whether the callee could change the caller's value through this parameter.
        // `std::vector<int>&` and `int*` can, `const std::string&`, `const int*` and a plain `int`
        // cannot. An index of -1, the object of an operator, gives false, as does an argument past
        // the declared parameters of a variadic function.
        if (index < 0 || index >= clang_getNumArgTypes(function)) return false;
        CXType parameter =
            clang_getCanonicalType(clang_getArgType(function, static_cast<unsigned>(index)));
        if (parameter.kind != CXType_LValueReference && parameter.kind != CXType_RValueReference &&
            parameter.kind != CXType_Pointer) {
            return false;
        }
        if (parameter.kind == CXType_RValueReference) {
            CXCursor value = unwrapped(argument);
            if (clang_getCursorKind(value) != CXCursor_CallExpr) return false;
            // Compared by name alone, without a look at the namespace.
            std::string called = taken(clang_getCursorSpelling(value), longestText);
            if (called != "move" && called != "forward") return false;
        }
        return clang_isConstQualifiedType(clang_getPointeeType(parameter)) == 0;
    }

    // Serves both a plain name and a member access. `refers` tells apart two variables of the same
    // name in different scopes, which the text cannot. The child of a Member is the object it is
    // taken from, when one is written.
    void named(NodeKind kind, CXCursor cursor, int depth) {
        std::size_t at = open(kind, cursor);
        CXCursor declaration = clang_getCursorReferenced(cursor);
        nodes[at].text = taken(clang_getCursorSpelling(cursor), longestText);
        nodes[at].refers = idOf(declaration);
        if (!clang_Cursor_isNull(declaration) && !inMainFile(declaration)) {
            nodes[at].flags |= nodeFlags::library;
        }
        children(meaningful(cursor), depth);
        close(at);
    }

    void binary(CXCursor cursor, int depth) {
        std::vector<CXCursor> parts = meaningful(cursor);
        std::size_t at = open(NodeKind::Binary, cursor);
        if (!parts.empty()) {
            // Measured on the operand as written, with its parentheses: in `(a) + b` the left side
            // ends at 3, and the next token is the `+`. The unwrapped operand would end at 2, and
            // the next token would be the closing parenthesis.
            std::size_t leftEnd = offsetOf(clang_getRangeEnd(clang_getCursorExtent(parts.front())));
            nodes[at].text = tokenAt(leftEnd, nodes[at].end);
        }
        // This reference points into `nodes`, so it may be used only until children adds nodes and
        // possibly moves the vector. The test makes `=`, `+=` and `<<=` an Assign, while `==`,
        // `!=`, `<=` and `>=` stay Binary.
        const std::string& op = nodes[at].text;
        if (op == "=" || (op.size() >= 2 && op.back() == '=' && op != "==" && op != "!=" &&
                          op != "<=" && op != ">=")) {
            nodes[at].kind = NodeKind::Assign;
        }
        children(parts, depth);
        close(at);
    }

    void unary(CXCursor cursor, int depth) {
        std::size_t at = open(NodeKind::Unary, cursor);
        std::string first = tokenAt(nodes[at].begin, nodes[at].end);
        // The first token decides: a postfix operator binds tighter than a prefix one, so an
        // expression with a postfix operator at its top cannot begin with a prefix operator. `-x`
        // begins with `-`; `i++` begins with `i`, so its operator is taken from the end and the
        // postfix flag is set. An operator written `not` keeps that spelling.
        static const char* const prefixes[] = {"++", "--", "!", "-", "+", "~", "*", "&", "not"};
        bool prefix = std::any_of(std::begin(prefixes), std::end(prefixes),
                                  [&](const char* op) { return first == op; });
        if (prefix) {
            nodes[at].text = first;
        } else {
            nodes[at].text = tokenBefore(nodes[at].end);
            nodes[at].flags |= nodeFlags::postfix;
        }
        children(meaningful(cursor), depth);
        close(at);
    }

    void literal(NodeKind kind, CXCursor cursor) {
        std::size_t at = open(kind, cursor);
        // The text is as written in the source, so `10u` keeps its suffix, a string keeps its
        // quotes, and a literal that comes from a macro shows the macro's name. Of adjacent
        // strings joined by the compiler only the first is taken. The added 1 lets a token at
        // `begin` be found even when the node's range is empty.
        nodes[at].text = tokenAt(nodes[at].begin, nodes[at].end + 1);
        if (nodes[at].text.size() > longestText) nodes[at].text.resize(longestText);
        close(at);
    }

    CXTranslationUnit unit;
    const std::string& source;
    std::vector<Token> tokens;
    std::vector<SyntaxNode> nodes;
    // Keyed by libclang's cursor hash; see idOf for how entries with the same hash are told apart.
    std::unordered_map<unsigned, std::vector<std::pair<CXCursor, std::int32_t>>> ids;
    std::size_t nextId = 0;
};

}  // namespace

// Throws std::runtime_error when libclang gives no unit. The tree owns copies of all its text, so
// it stays valid after the unit and the index are released here.
SyntaxTree parseWithClang(const std::string& source, const ClangSetup& setup) {
    // The first 0 keeps the precompiled header's declarations visible in the walk, where
    // inMainFile then drops them; the second keeps libclang from printing diagnostics.
    std::unique_ptr<void, IndexRelease> index(clang_createIndex(0, 0));
    Unit unit = parse(index.get(), parsedSourceName, source, setup, false, 0);
    return Reader(unit.get(), source).read();
}

// Writes to `path` a file that can serve as setup.precompiled for later sources. Any value already
// in that field is ignored for this parse. Both a failed parse and a failed save are reported as
// false, so the caller sees no std::runtime_error from here.
bool precompileHeaders(const ClangSetup& setup, const std::string& path) {
    try {
        std::unique_ptr<void, IndexRelease> index(clang_createIndex(0, 0));
        // The library's function bodies are left out: a source's calls are
        // typed by their declarations alone, and nothing of the library is
        // instantiated again for each source.
        Unit unit = parse(index.get(), headersName, headersText, setup, true,
                          CXTranslationUnit_ForSerialization | CXTranslationUnit_Incomplete |
                              CXTranslationUnit_SkipFunctionBodies);
        return clang_saveTranslationUnit(unit.get(), path.c_str(), 0) == CXSaveError_None;
    } catch (const std::runtime_error&) {
        return false;
    }
}
