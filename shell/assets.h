// The embedded asset table and how a request URI resolves to an asset.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "gobject_ptr.h"

namespace velor {

// One file of the web root: its path key ("/app.js") and Brotli bytes.
struct AssetEntry {
  const char* path;
  const unsigned char* data;
  std::size_t size;
  std::size_t rawSize;
};

// Defined by the generated table compiled into the executable, sorted by path.
extern const AssetEntry kAssetEntries[];
extern const std::size_t kAssetCount;

class AssetTable {
 public:
  AssetTable(const AssetEntry* entries, std::size_t count) : entries_(entries), count_(count) {}
  static const AssetTable& embedded();

  // Exact key lookup ("/index.html"); nullptr when absent.
  const AssetEntry* find(std::string_view key) const;
  const AssetEntry* begin() const { return entries_; }
  const AssetEntry* end() const { return entries_ + count_; }
  std::size_t size() const { return count_; }

 private:
  const AssetEntry* entries_;
  std::size_t count_;
};

// Path part of a URI, without query and fragment: "velor://app/a.js?v=2" -> "/a.js".
std::string uriPath(std::string_view uri);

// Percent-decodes as UTF-8; undecodable escapes stay literal and invalid
// UTF-8 sequences become U+FFFD.
std::string percentDecode(std::string_view text);

// The asset key a request URI is answered with, or "" when nothing matches.
// Lookup order: the path, path + ".html", path + "/index.html", "index.html".
std::string resolveAssetKey(std::string_view uri, const std::function<bool(const std::string&)>& exists);
std::string resolveAssetKey(std::string_view uri, const AssetTable& table);

// Content type: fixed for html/js/css, otherwise sniffed from the bytes, then
// from the extension, then application/octet-stream.
std::string mimeTypeFor(std::string_view key, std::string_view bytes);

// Decompresses one asset into a buffer of its own; null with `error` set
// (shell error domain) on failure.
GBytesPtr decompressAsset(const AssetEntry& entry, GErrorPtr& error);

// The bytes of `bytes` as text, without copying; valid while `bytes` lives.
std::string_view bytesView(GBytes* bytes);

}  // namespace velor
