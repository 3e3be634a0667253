#include "ui/guard.h"

#include <QtGlobal>
#include <cstdlib>

namespace ui {

void containedFault(const char* where, const char* what) noexcept {
  qCritical("Contained fault in %s: %s", where, what);
#ifdef ZUMBO_ABORT_ON_CONTAINED_FAULT
  std::abort();
#endif
}

}  // namespace ui
