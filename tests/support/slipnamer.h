#pragma once

#include "framework/mistakeline.h"
#include "grammar/feedbacktexts.h"
#include "grammar/slips.h"

namespace testsupport {

// A namer for the window tests that names accent and capital slips alone and no rule: they check
// what a window does with a name, the grammar's own tests how the grammar names.
inline framework::PhraseMistakeName nameSlipsOnly(const QStringList& accepted,
                                                  const QString& answer) {
  const std::optional<grammar::Slip> slip = grammar::surfaceSlip(answer, accepted);
  return {slip ? grammar::slipLine(*slip) : QString(), {}};
}

}  // namespace testsupport
