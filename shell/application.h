// The application: web context with persistent storage, the asset scheme,
// the page bridge and the one main window.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "gobject_ptr.h"

namespace velor {

struct LaunchOptions {
  // Only the WebDriver test build sets this: the view is then driven by
  // WebKit's automation session.
  bool automation = false;
  // Test build only: print when the first screen is drawn (benchmarks).
  bool reportFirstDrawn = false;
};

class Application {
 public:
  explicit Application(LaunchOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Builds everything and shows the window; false with `error` on failure.
  bool start(GErrorPtr& error);
  // Runs until the window is closed; false with `error` if the start page
  // could not be prepared.
  bool run(GErrorPtr& error);

 private:
  void createWindow();
  void onFilterReady(GError* error);

  LaunchOptions options_;
  std::string dataDir_;
  std::string cacheDir_;
  GObjectPtr<WebKitWebsiteDataManager> dataManager_;
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<WebKitUserContentManager> contentManager_;
  GtkWidget* window_ = nullptr;    // owned by GTK's toplevel list until destroyed
  WebKitWebView* view_ = nullptr;  // owned by window_
  GErrorPtr runError_;
};

}  // namespace velor
