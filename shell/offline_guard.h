// Keeps every load on the application's own origin: nothing is fetched from
// a network, no page of another origin is shown, no second window opens.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string_view>

namespace velor {

// True for URIs the web view may load: the application origin and the local
// data:, blob: and about: schemes.
bool isAllowedUri(std::string_view uri);

// Content-blocker rules (WebKit content extension JSON) refusing every
// sub-resource outside the allowed URIs.
const char* offlineFilterRules();

// Refuses navigations elsewhere and new windows on `view`.
void guardNavigation(WebKitWebView* view);

// Compiles the rules into `storeDirectory` and adds them to `manager`, then
// calls `done` with null on success or the error (owned by the callee).
void installOfflineFilter(WebKitUserContentManager* manager, const char* storeDirectory,
                          std::function<void(GError*)> done);

}  // namespace velor
