#pragma once

// Precompiled for every source file, so a change to any of these rebuilds the whole project.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/flags.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
