#include "notifier.h"

#include <gtest/gtest.h>

namespace velor {
namespace {

TEST(NotifyArguments, MatchTheDesktopNotificationCall) {
  GVariantPtr args = notifyArguments("velor", {"Велор — прогноз дня", "Сегодня: гармония"});
  ASSERT_TRUE(g_variant_is_of_type(args.get(), G_VARIANT_TYPE("(susssasa{sv}i)")));
  GCharPtr text(g_variant_print(args.get(), FALSE));
  EXPECT_STREQ(text.get(), "('velor', 0, 'velor', 'Велор — прогноз дня', 'Сегодня: гармония', [], {}, -1)");
}

TEST(NotifyArguments, TextIsPassedVerbatim) {
  GVariantPtr args = notifyArguments("velor-webdriver", {"<b>&", "line 1\nline 2"});
  const char* summary = nullptr;
  const char* body = nullptr;
  const char* app = nullptr;
  g_variant_get_child(args.get(), 0, "&s", &app);
  g_variant_get_child(args.get(), 3, "&s", &summary);
  g_variant_get_child(args.get(), 4, "&s", &body);
  EXPECT_STREQ(app, "velor-webdriver");
  EXPECT_STREQ(summary, "<b>&");
  EXPECT_STREQ(body, "line 1\nline 2");
}

TEST(ExecutableName, IsTheRunningFileName) { EXPECT_EQ(executableName(), "shell_tests"); }

}  // namespace
}  // namespace velor
