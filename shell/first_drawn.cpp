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
constexpr char kProbeBody[] = R"JS(.postMessage({
        drawn: performance.timeOrigin + performance.now(),
        navigationStart: performance.timeOrigin,
        domContentLoaded: performance.timing.domContentLoadedEventStart
      });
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

double numberProperty(JSCValue* object, const char* name) {
  GObjectPtr<JSCValue> value(jsc_value_object_get_property(object, name));
  return value ? jsc_value_to_double(value.get()) : 0;
}

void onReport(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  JSCValue* marks = webkit_javascript_result_get_js_value(result);
  std::printf("first-drawn-epoch-ms %.3f\n", numberProperty(marks, "drawn"));
  std::printf("startup-mark navigation-start %.3f\n", numberProperty(marks, "navigationStart"));
  std::printf("startup-mark dom-content-loaded %.3f\n", numberProperty(marks, "domContentLoaded"));
  std::fflush(stdout);
}

}  // namespace

void reportStartupMark(const char* name) {
  std::printf("startup-mark %s %.3f\n", name, static_cast<double>(g_get_real_time()) / 1000.0);
  std::fflush(stdout);
}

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
