#include "first_drawn.h"

#include <cstdio>
#include <string>

#include "gobject_ptr.h"

namespace velor {
namespace {

constexpr char kHandler[] = "velorFirstDrawn";

// A screen counts as drawn one animation frame after the mount element shows
// something other than the loading note (or, on a page without the mount,
// after the document has been parsed). The handler's name goes between the
// two halves.
constexpr char kProbeHead[] = R"JS((function () {
  function report() {
    requestAnimationFrame(function () {
      window.webkit.messageHandlers.)JS";
constexpr char kProbeBody[] = R"JS(.postMessage(performance.timeOrigin + performance.now());
    });
  }
  document.addEventListener('DOMContentLoaded', function () {
    var mount = document.getElementById('app');
    var loading = function () { return mount.textContent.trim() === 'Загрузка…'; };
    if (!mount || !loading()) { report(); return; }
    var observer = new MutationObserver(function () {
      if (!loading()) { observer.disconnect(); report(); }
    });
    observer.observe(mount, { childList: true, subtree: true, characterData: true });
  });
})();)JS";

void onReport(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::printf("first-drawn-epoch-ms %.3f\n",
              jsc_value_to_double(webkit_javascript_result_get_js_value(result)));
  std::fflush(stdout);
}

}  // namespace

const char* firstDrawnProbeSource() {
  static const std::string source = std::string(kProbeHead) + kHandler + kProbeBody;
  return source.c_str();
}

void reportFirstDrawn(WebKitUserContentManager* manager) {
  WebKitUserScript* script =
      webkit_user_script_new(firstDrawnProbeSource(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
  const std::string signal = std::string("script-message-received::") + kHandler;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(onReport), nullptr);
  webkit_user_content_manager_register_script_message_handler(manager, kHandler);
}

}  // namespace velor
