// Test build only: reports on stdout when the page has drawn its first screen
// (the start page's mount no longer shows the loading note), for benchmarks.
#pragma once

#include <webkit2/webkit2.h>

namespace velor {

// The page-side probe; shared with the bare WebKit window of the benchmark.
const char* firstDrawnProbeSource();

// Injects the probe and prints "first-drawn-epoch-ms <ms>" once it fires.
void reportFirstDrawn(WebKitUserContentManager* manager);

}  // namespace velor
