// The page bridge: the injected `VelorShell` object and the replacement
// `Notification` constructor, and the native side of their requests.
#pragma once

#include <webkit2/webkit2.h>

namespace velor {

// The script injected into the top frame of every page before its own scripts.
const char* bridgeScriptSource();

// Adds the bridge script and its message handler to `manager`. Requests are
// honoured only while `view` shows a page of the application's own origin.
void installBridge(WebKitUserContentManager* manager, WebKitWebView* view);

}  // namespace velor
