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

TEST(EmbeddedAssets, StartPageLoadsItsScriptsInOrder) {
  const AssetEntry* index = AssetTable::embedded().find("/index.html");
  ASSERT_NE(index, nullptr);
  GErrorPtr error;
  GBytesPtr body = decompressAsset(*index, error);
  ASSERT_TRUE(body);
  const std::string_view html = bytesView(body.get());
  const auto bazi = html.find("src=\"/lib/bazi.bundle.js\"");
  const auto picker = html.find("src=\"/engines/city-picker.js?v=1\"");
  const auto app = html.find("src=\"/app.js?v=25\"");
  ASSERT_NE(bazi, std::string::npos);
  ASSERT_NE(picker, std::string::npos);
  ASSERT_NE(app, std::string::npos);
  EXPECT_LT(bazi, picker);
  EXPECT_LT(picker, app);
  EXPECT_NE(html.find("<html lang=\"ru\">"), std::string::npos);
  EXPECT_NE(html.find("href=\"/app.css?v=10\""), std::string::npos);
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
