// The shell's own error domain, used where its errors cross an API boundary.
#pragma once

#include <glib.h>

namespace velor {

enum class ShellError {
  kAssetNotFound = 1,
  kDecompression,
  kStartup,
};

GQuark shellErrorQuark();

}  // namespace velor
