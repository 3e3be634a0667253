#include "ui/guard.h"

#include <QtGlobal>
#include <cstdlib>

namespace ui {

void containedFault(const char* where, const char* what) noexcept {
  qCritical("Contained fault in %s: %s", where, what);
  // Read at each fault, so that a test can run both ways in one process.
  if (qEnvironmentVariableIntValue(abortOnContainedFaultVariable) == 1) std::abort();
}

}  // namespace ui
