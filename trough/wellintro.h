#pragma once
// The introduction page: what the program does and the fixed units, printed in
// four parts with a key prompt after each. The page's scale counts x roughly in
// character columns and y in text lines.
#include "common/surface.h"

#include <functional>

namespace trough {

void ScaleIntroduction(qm::Surface& page);

// `hitAnyKey` waits for the student and returns false once the program has
// ended; so does this, which then stops printing.
bool PrintIntroduction(qm::Surface& page, const std::function<bool()>& hitAnyKey);

} // namespace trough
