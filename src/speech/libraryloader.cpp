/*
 * Wraps dlopen and dlsym; a null library yields nullptr instead of a global search.
 */
#include "speech/libraryloader.h"

#include <dlfcn.h>

namespace speech {

void* openLibrary(const char* soname) {
  return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

void* librarySymbol(void* library, const char* name) {
  return library ? dlsym(library, name) : nullptr;
}

}  // namespace speech
