#include "offline_guard.h"

#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gobject_ptr.h"

namespace velor {
namespace {

TEST(IsAllowedUri, OnlyTheAppOriginAndLocalSchemes) {
  const std::pair<const char*, bool> cases[] = {
      {"velor://app/index.html", true},        {"velor://app", true},
      {"velor://app/kalkulyator-bazi/", true}, {"data:text/plain,hi", true},
      {"blob:velor://app/1234", true},         {"about:blank", true},
      {"velor://application/", false},         {"velor://other/", false},
      {"http://127.0.0.1:8080/", false},       {"https://example.org/", false},
      {"file:///etc/passwd", false},           {"ws://localhost/", false},
  };
  for (const auto& [uri, allowed] : cases) EXPECT_EQ(isAllowedUri(uri), allowed) << uri;
}

// Runs installContentFilter to its end in a main loop of its own.
FilterOrigin install(WebKitUserContentManager* manager, const std::string& dir, const std::string& rules) {
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  FilterOrigin origin{};
  bool failed = false;
  installContentFilter(manager, dir.c_str(), "test-filter", rules, [&](GError* error, FilterOrigin o) {
    failed = error != nullptr;
    if (error) g_error_free(error);
    origin = o;
    g_main_loop_quit(loop);
  });
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
  EXPECT_FALSE(failed);
  return origin;
}

void removeDir(const std::string& dir) {
  GDir* d = g_dir_open(dir.c_str(), 0, nullptr);
  for (const char* name = d ? g_dir_read_name(d) : nullptr; name; name = g_dir_read_name(d)) {
    g_remove((dir + "/" + name).c_str());
  }
  if (d) g_dir_close(d);
  g_rmdir(dir.c_str());
}

std::set<std::string> storedIdentifiers(const std::string& dir) {
  std::set<std::string> out;
  GDir* d = g_dir_open(dir.c_str(), 0, nullptr);
  for (const char* name = d ? g_dir_read_name(d) : nullptr; name; name = g_dir_read_name(d)) out.insert(name);
  if (d) g_dir_close(d);
  return out;
}

TEST(ContentFilterStore, CompiledOnceThenLoadedAndCompiledAgainWhenTheRulesChange) {
  GCharPtr dir(g_dir_make_tmp("velor-filter-XXXXXX", nullptr));
  ASSERT_TRUE(dir);
  GObjectPtr<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  const std::string first = R"([{"trigger": {"url-filter": ".*"}, "action": {"type": "block"}}])";
  const std::string second = R"([{"trigger": {"url-filter": "^http:"}, "action": {"type": "block"}}])";

  EXPECT_EQ(install(manager.get(), dir.get(), first), FilterOrigin::kCompiled);
  EXPECT_EQ(install(manager.get(), dir.get(), first), FilterOrigin::kStored);
  const std::set<std::string> before = storedIdentifiers(dir.get());
  EXPECT_EQ(install(manager.get(), dir.get(), second), FilterOrigin::kCompiled);
  EXPECT_EQ(install(manager.get(), dir.get(), second), FilterOrigin::kStored);
  // The filter of the first rules is swept away once the second is stored.
  const auto swept = [&] {
    const std::set<std::string> now = storedIdentifiers(dir.get());
    return now.size() == 1 && now != before;
  };
  for (int i = 0; i < 5000 && !swept(); ++i) {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    g_usleep(1000);
  }
  const std::set<std::string> after = storedIdentifiers(dir.get());
  EXPECT_EQ(after.size(), 1u);
  EXPECT_EQ(before.size(), 1u);
  EXPECT_NE(after, before);
  removeDir(dir.get());
}

TEST(ContentFilterStore, TheOfflineRulesCompile) {
  GCharPtr dir(g_dir_make_tmp("velor-filter-XXXXXX", nullptr));
  GObjectPtr<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  EXPECT_EQ(install(manager.get(), dir.get(), offlineFilterRules()), FilterOrigin::kCompiled);
  removeDir(dir.get());
}

}  // namespace
}  // namespace velor
