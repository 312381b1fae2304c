#include "assets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velor {
namespace {

const std::set<std::string> kKeys = {
    "/index.html",      "/app.js",      "/app.css", "/calc-widgets/kalkulyator-bazi.html",
    "/docs/index.html", "/привет.html", "/a b.js",
};

std::string resolve(const std::string& uri) {
  return resolveAssetKey(uri, [](const std::string& key) { return kKeys.count(key) > 0; });
}

struct ResolveCase {
  const char* uri;
  const char* key;
};

TEST(ResolveAssetKey, LookupOrderAndNormalisation) {
  const ResolveCase cases[] = {
      {"velor://app/", "/index.html"},
      {"velor://app", "/index.html"},
      {"velor://app/index.html", "/index.html"},
      {"velor://app/app.js?v=25", "/app.js"},
      {"velor://app/app.css?v=10#top", "/app.css"},
      {"velor://app/calc-widgets/kalkulyator-bazi.html?t=1734000000000",
       "/calc-widgets/kalkulyator-bazi.html"},
      {"velor://app/calc-widgets/kalkulyator-bazi", "/calc-widgets/kalkulyator-bazi.html"},
      {"velor://app/docs/", "/docs/index.html"},
      {"velor://app/docs", "/docs/index.html"},
      {"velor://app/kalkulyator-bazi/", "/index.html"},
      {"velor://app/ai-synthesis.php", "/index.html"},
      {"velor://app/%D0%BF%D1%80%D0%B8%D0%B2%D0%B5%D1%82", "/привет.html"},
      {"velor://app/a%20b.js", "/a b.js"},
      // Only one trailing slash is removed.
      {"velor://app/app.js//", "/index.html"},
      // The slash is removed before decoding, so an encoded one stays.
      {"velor://app/app.js%2F", "/index.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(resolve(c.uri), c.key) << c.uri;
}

TEST(ResolveAssetKey, NothingWithoutIndex) {
  EXPECT_EQ(resolveAssetKey("velor://app/missing", [](const std::string&) { return false; }), "");
}

TEST(UriPath, StripsSchemeHostQueryAndFragment) {
  EXPECT_EQ(uriPath("velor://app/a/b.js?x=1#y"), "/a/b.js");
  EXPECT_EQ(uriPath("velor://app"), "/");
  EXPECT_EQ(uriPath("velor://app?x"), "/");
  EXPECT_EQ(uriPath("/plain/path?q"), "/plain/path");
}

TEST(PercentDecode, Utf8AndInvalidSequences) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"%D0%92%D0%B5%D0%BB%D0%BE%D1%80", "Велор"},
      {"a%2fb", "a/b"},
      {"100%", "100%"},
      {"%zz%4", "%zz%4"},
      {"%FF", "\xEF\xBF\xBD"},      // lone invalid byte -> U+FFFD
      {"x%D0y", "x\xEF\xBF\xBDy"},  // truncated sequence
      {"%E2%82%AC", "€"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(percentDecode(in), out) << in;
}

TEST(MimeTypeFor, KnownKindsAndFallbacks) {
  EXPECT_EQ(mimeTypeFor("/index.html", "<!doctype html>"), "text/html");
  EXPECT_EQ(mimeTypeFor("/engines/gua.js", "var a;"), "text/javascript");
  EXPECT_EQ(mimeTypeFor("/app.css", "body{}"), "text/css");
  EXPECT_EQ(mimeTypeFor("/icons/icon.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), "image/png");
  EXPECT_EQ(mimeTypeFor("/notes.txt", "plain words"), "text/plain");
  EXPECT_EQ(mimeTypeFor("/blob", std::string("\x01\x02\x03\xff\xfe", 5)), "application/octet-stream");
}

}  // namespace
}  // namespace velor
