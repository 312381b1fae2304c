#include "offline_guard.h"

#include <cstring>
#include <memory>
#include <string>

#include "config.h"
#include "gobject_ptr.h"

namespace velor {
namespace {

constexpr char kFilterId[] = "velor-offline";

// Block everything, then let through the allowed URIs; the application's own
// origin goes between the two halves.
constexpr char kRulesHead[] = R"JSON([
  {"trigger": {"url-filter": ".*"}, "action": {"type": "block"}},
  {"trigger": {"url-filter": "^)JSON";
constexpr char kRulesTail[] = R"JSON(/"}, "action": {"type": "ignore-previous-rules"}},
  {"trigger": {"url-filter": "^data:"}, "action": {"type": "ignore-previous-rules"}},
  {"trigger": {"url-filter": "^blob:"}, "action": {"type": "ignore-previous-rules"}},
  {"trigger": {"url-filter": "^about:"}, "action": {"type": "ignore-previous-rules"}}
])JSON";

// `text` as a literal inside a url-filter regex, written as a JSON string body.
std::string literalPattern(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != '\0' && std::strchr(".*+?^$|()[]{}\\", c)) out += "\\\\";  // regex escape, JSON-escaped
    if (c == '"' || c == '\\') out += '\\';                             // JSON escape
    out += c;
  }
  return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!uri || !isAllowedUri(uri)) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
  }
  return FALSE;
}

GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

struct FilterJob {
  GObjectPtr<WebKitUserContentManager> manager;
  std::function<void(GError*)> done;
};

void onFilterSaved(GObject* source, GAsyncResult* result, gpointer userData) {
  std::unique_ptr<FilterJob> job(static_cast<FilterJob*>(userData));
  GErrorPtr error;
  WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
      WEBKIT_USER_CONTENT_FILTER_STORE(source), result, ErrorOut(error));
  if (filter) {
    webkit_user_content_manager_add_filter(job->manager.get(), filter);
    webkit_user_content_filter_unref(filter);
  }
  job->done(error.release());
}

}  // namespace

bool isAllowedUri(std::string_view uri) {
  const std::string origin = config::kOrigin;
  return uri == origin || startsWith(uri, origin + "/") || startsWith(uri, "data:") ||
         startsWith(uri, "blob:") || startsWith(uri, "about:");
}

const char* offlineFilterRules() {
  static const std::string rules = kRulesHead + literalPattern(config::kOrigin) + kRulesTail;
  return rules.c_str();
}

void guardNavigation(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(onCreate), nullptr);
}

void installOfflineFilter(WebKitUserContentManager* manager, const char* storeDirectory,
                          std::function<void(GError*)> done) {
  GObjectPtr<WebKitUserContentFilterStore> store(webkit_user_content_filter_store_new(storeDirectory));
  const char* source = offlineFilterRules();
  GBytesPtr rules(g_bytes_new_static(source, std::strlen(source)));
  auto job = std::make_unique<FilterJob>(
      FilterJob{GObjectPtr<WebKitUserContentManager>(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(manager))),
                std::move(done)});
  // The callback takes the job over.
  webkit_user_content_filter_store_save(store.get(), kFilterId, rules.get(), nullptr, onFilterSaved,
                                        job.release());
}

}  // namespace velor
