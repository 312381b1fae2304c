#include "error.h"

namespace velor {

GQuark shellErrorQuark() { return g_quark_from_static_string("velor-shell-error-quark"); }

}  // namespace velor
