// Keeps every load on the application's own origin: nothing is fetched from
// a network, no page of another origin is shown, no second window opens.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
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

// Where the filter that was added came from.
enum class FilterOrigin {
  kStored,    // compiled by an earlier start and loaded from the store
  kCompiled,  // compiled now (none stored, or its rules changed)
};

// Adds the rules to `manager` as a content filter kept compiled in
// `storeDirectory` under `name` and the rules' digest: a stored filter of
// these rules is loaded, otherwise the rules are compiled and stored (and
// filters of earlier rules removed). Then calls `done` with null on success
// or the error (owned by the callee), and where the filter came from.
void installContentFilter(WebKitUserContentManager* manager, const char* storeDirectory,
                          const std::string& name, const std::string& rules,
                          std::function<void(GError*, FilterOrigin)> done);

// The offline rules as the content filter "velor-offline".
void installOfflineFilter(WebKitUserContentManager* manager, const char* storeDirectory,
                          std::function<void(GError*, FilterOrigin)> done);

}  // namespace velor
