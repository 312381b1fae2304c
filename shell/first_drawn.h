// Test build only: reports on stdout when the page has drawn its first screen
// (the start page's mount no longer shows the loading note), and the marks on
// the way there, for benchmarks.
#pragma once

#include <webkit2/webkit2.h>

namespace velor {

// The page-side probe; shared with the bare WebKit window of the benchmark.
const char* firstDrawnProbeSource();

// Injects the probe and prints "first-drawn-epoch-ms <ms>" once it fires,
// followed by the page's marks "startup-mark navigation-start <ms>" and
// "startup-mark dom-content-loaded <ms>" (epoch milliseconds).
void reportFirstDrawn(WebKitUserContentManager* manager);

// Prints "startup-mark <name> <epoch ms>" now.
void reportStartupMark(const char* name);

}  // namespace velor
