#include "first_drawn.h"

#include <cstdio>

#include "gobject_ptr.h"

namespace velor {
namespace {

// A screen counts as drawn one animation frame after the mount element shows
// something other than the loading note (or, on a page without the mount,
// after the document has been parsed).
constexpr char kProbe[] = R"JS((function () {
  function report() {
    requestAnimationFrame(function () {
      window.webkit.messageHandlers.velorFirstDrawn.postMessage(performance.timeOrigin + performance.now());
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

const char* firstDrawnProbeSource() { return kProbe; }

void reportFirstDrawn(WebKitUserContentManager* manager) {
  WebKitUserScript* script =
      webkit_user_script_new(kProbe, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
  g_signal_connect(manager, "script-message-received::velorFirstDrawn", G_CALLBACK(onReport), nullptr);
  webkit_user_content_manager_register_script_message_handler(manager, "velorFirstDrawn");
}

}  // namespace velor
