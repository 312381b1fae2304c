// Serves the application's private origin from the embedded asset table.
#pragma once

#include <webkit2/webkit2.h>

namespace velor {

class AssetTable;

// Registers the scheme on `context` (secure and CORS-enabled) and answers
// every request on it from `table`, which must outlive the context.
void registerAssetScheme(WebKitWebContext* context, const AssetTable& table);

}  // namespace velor
