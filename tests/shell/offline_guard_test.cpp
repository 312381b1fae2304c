#include "offline_guard.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velor
