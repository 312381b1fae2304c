#include "bridge.h"

#include <cstring>
#include <string>

#include "config.h"
#include "gobject_ptr.h"
#include "notifier.h"

namespace velor {
namespace {

// The script around the message handler's name, which comes from the config.
constexpr char kBridgeScriptHead[] = R"JS((function () {
  'use strict';
  var handler = window.webkit && window.webkit.messageHandlers &&
      window.webkit.messageHandlers.)JS";
constexpr char kBridgeScriptBody[] = R"JS(;
  if (!handler) return;
  function ask(request) { return handler.postMessage(request); }

  var permission = 'default';
  function ShellNotification(title, options) {
    var request = Object.assign({}, options || {});
    request.title = title;
    Object.freeze(request);
    ask({ cmd: 'notify', title: request.title, body: request.body }).catch(function () {});
  }
  Object.defineProperty(ShellNotification, 'permission', {
    enumerable: true,
    get: function () { return permission; },
    set: function () { throw new Error('Readonly property'); }
  });
  ShellNotification.requestPermission = function () {
    return ask({ cmd: 'request-permission' }).then(function (answer) {
      permission = (answer === 'prompt' || answer === 'prompt-with-rationale') ? 'default' : answer;
      return answer;
    });
  };
  Object.defineProperty(window, 'Notification', {
    value: ShellNotification, writable: true, configurable: true, enumerable: false
  });

  var notification = Object.freeze({
    isPermissionGranted: function () {
      if (ShellNotification.permission !== 'default') {
        return Promise.resolve(ShellNotification.permission === 'granted');
      }
      return ask({ cmd: 'is-permission-granted' });
    },
    requestPermission: function () { return window.Notification.requestPermission(); },
    sendNotification: function (options) {
      if (typeof options === 'string') {
        new window.Notification(options);
      } else {
        var o = options || {};
        new window.Notification(o.title, o);
      }
    }
  });
  var shell = window.VelorShell || {};
  Object.defineProperty(shell, 'notification', {
    value: notification, writable: false, configurable: false, enumerable: true
  });
  Object.defineProperty(window, 'VelorShell', {
    value: shell, writable: false, configurable: false, enumerable: true
  });

  ask({ cmd: 'is-permission-granted' }).then(function (granted) {
    if (granted === true) permission = 'granted';
    else if (granted === false) permission = 'denied';
  }, function () {});
})();
)JS";

std::string stringProperty(JSCValue* object, const char* name, const std::string& fallback) {
  GObjectPtr<JSCValue> value(jsc_value_object_get_property(object, name));
  if (!value || !jsc_value_is_string(value.get())) return fallback;
  GCharPtr text(jsc_value_to_string(value.get()));
  return text ? std::string(text.get()) : fallback;
}

bool fromOwnOrigin(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  const std::string prefix = std::string(config::kOrigin) + "/";
  return uri && std::strncmp(uri, prefix.c_str(), prefix.size()) == 0;
}

gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                   gpointer userData) {
  auto* view = static_cast<WebKitWebView*>(userData);
  if (!fromOwnOrigin(view) || !jsc_value_is_object(message)) {
    webkit_script_message_reply_return_error_message(reply, "request refused");
    return TRUE;
  }
  JSCContext* context = jsc_value_get_context(message);
  const std::string command = stringProperty(message, "cmd", "");
  GObjectPtr<JSCValue> answer;
  if (command == "is-permission-granted") {
    answer.reset(jsc_value_new_boolean(context, TRUE));
  } else if (command == "request-permission") {
    answer.reset(jsc_value_new_string(context, "granted"));
  } else if (command == "notify") {
    sendNotificationInBackground(
        {stringProperty(message, "title", config::kProductName), stringProperty(message, "body", "")});
    answer.reset(jsc_value_new_boolean(context, TRUE));
  } else {
    webkit_script_message_reply_return_error_message(reply, "unknown request");
    return TRUE;
  }
  webkit_script_message_reply_return_value(reply, answer.get());
  return TRUE;
}

}  // namespace

const char* bridgeScriptSource() {
  static const std::string source =
      std::string(kBridgeScriptHead) + config::kBridgeHandler + kBridgeScriptBody;
  return source.c_str();
}

void installBridge(WebKitUserContentManager* manager, WebKitWebView* view) {
  WebKitUserScript* script =
      webkit_user_script_new(bridgeScriptSource(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);

  const std::string signal = std::string("script-message-with-reply-received::") + config::kBridgeHandler;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(onMessage), view);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, config::kBridgeHandler,
                                                                         nullptr);
}

}  // namespace velor
