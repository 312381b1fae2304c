// Checks the table that the build embedded from the web root.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "assets.h"

namespace velor {
namespace {

TEST(EmbeddedAssets, SortedCompleteAndDecompressible) {
  const AssetTable& table = AssetTable::embedded();
  ASSERT_NE(table.find("/index.html"), nullptr);
  std::string previous;
  for (const AssetEntry& entry : table) {
    EXPECT_LT(previous, entry.path);
    previous = entry.path;
    GErrorPtr error;
    GBytesPtr body = decompressAsset(entry, error);
    ASSERT_TRUE(body) << entry.path;
    EXPECT_EQ(g_bytes_get_size(body.get()), entry.rawSize) << entry.path;
  }
}

TEST(EmbeddedAssets, StartPageCarriesTheApplicationScriptAndStylesheet) {
  const auto text = [](const char* path) {
    const AssetEntry* entry = AssetTable::embedded().find(path);
    EXPECT_NE(entry, nullptr) << path;
    if (!entry) return std::string();
    GErrorPtr error;
    GBytesPtr body = decompressAsset(*entry, error);
    EXPECT_TRUE(body) << path;
    return body ? std::string(bytesView(body.get())) : std::string();
  };
  const std::string html = text("/index.html");
  // Both are written into the page, so the first screen waits for no request;
  // both are still served at their own paths.
  EXPECT_NE(html.find("<script>" + text("/app.js") + "</script>"), std::string::npos);
  EXPECT_NE(html.find("<style>" + text("/app.css") + "</style>"), std::string::npos);
  // The application script loads the four-pillars engine and the city picker
  // itself, once the first screen is drawn: the page loads no script.
  EXPECT_EQ(html.find("<script src="), std::string::npos);
  for (const char* script : {"/lib/bazi.bundle.js", "/engines/city-picker.js"}) {
    EXPECT_NE(AssetTable::embedded().find(script), nullptr) << script;
  }
  EXPECT_NE(html.find("<html lang=\"ru\">"), std::string::npos);
  EXPECT_NE(html.find("<div id=\"app\">"), std::string::npos);
}

TEST(EmbeddedAssets, FourPillarsEngineStoredOnceUnderTwoPaths) {
  const AssetTable& table = AssetTable::embedded();
  const AssetEntry* lib = table.find("/lib/bazi.bundle.js");
  const AssetEntry* engines = table.find("/engines/bazi.bundle.js");
  if (!lib) GTEST_SKIP() << "the four-pillars engine is not in this build";
  ASSERT_NE(engines, nullptr);
  EXPECT_EQ(lib->data, engines->data);
  EXPECT_EQ(lib->size, engines->size);
}

TEST(EmbeddedAssets, CorruptBlobIsAnErrorNotACrash) {
  static const unsigned char garbage[] = {0x1b, 0xff, 0x00, 0x13, 0x37};
  const AssetEntry entry{"/broken.js", garbage, sizeof garbage, 100};
  GErrorPtr error;
  EXPECT_FALSE(decompressAsset(entry, error));
  ASSERT_TRUE(error);
  EXPECT_NE(std::string(error->message).find("/broken.js"), std::string::npos);
}

}  // namespace
}  // namespace velor
