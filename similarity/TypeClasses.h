// The class of a canonical C++ type that a copier may swap for another of
// the same class without changing what the code does: every integer type is
// `int`, a vector, a deque and a list of T are `seq<T>`, a map and an
// unordered map `assoc<K,V>`, an iterator over T is `T` itself (an element
// read through it is one), references and const are dropped, and the
// types a student defines read alike.
#pragma once

#include <set>
#include <string>

// `ownTypes` names the types the source itself defines: each reads as `rec`,
// whatever the student called it.
std::string typeClass(const std::string& canonicalType, const std::set<std::string>& ownTypes = {});

// Whether the type is an iterator (or a pointer) into some collection.
bool isIteratorType(const std::string& canonicalType);
