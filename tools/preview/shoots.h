#pragma once

#include <vector>

#include "options.h"
#include "sheet.h"
#include "subject.h"

namespace preview {

/// The pictures of one subject, taken as suits its kind and the options. `isAlone` is false when it shares the sheet.
std::vector<Cell> Shoot(const Subject& subject, const Options& options, bool isAlone);

}  // namespace preview
