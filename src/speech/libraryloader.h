#pragma once

#include <cstring>

namespace speech {

// Opens a shared library at run time, so that the program starts without it; nullptr when it
// is not installed.
void* openLibrary(const char* soname);

// The entry point `name` of an opened library as a function pointer, or nullptr.
void* librarySymbol(void* library, const char* name);

template <typename Function>
Function* entryPoint(void* library, const char* name) {
  void* address = librarySymbol(library, name);
  Function* function = nullptr;
  static_assert(sizeof function == sizeof address);
  std::memcpy(&function, &address, sizeof function);
  return function;
}

}  // namespace speech
