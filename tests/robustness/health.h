#pragma once

#include <cstddef>
#include <string>

namespace skarnel::test {

// All of these are about the running game.

// Throws if there has been a fault.
void RequireNoFault();

// Active or not.
int CountObjects();
// The names that most objects have, to tell what piles up.
std::string CommonestObjects();

// Of the whole process.
std::size_t HeapBytes();

}  // namespace skarnel::test
