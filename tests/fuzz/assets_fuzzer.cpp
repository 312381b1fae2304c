// Fuzzes how the asset scheme reads a request: the path of a URI, the
// percent-decoder and the resolution to an asset key, with hostile input.
// Built with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer;
// run by tests/fuzz/run-assets-fuzzer (ctest, short) and bench/fuzz-assets.
//
// Each input must give an answer without a crash or a read outside the
// table, and the answers must hold these properties:
//   - the decoded text is valid UTF-8 and at most 3 bytes per input byte
//     (an undecodable byte becomes U+FFFD);
//   - decoding an input written wholly as %XX escapes gives the input itself,
//     made valid UTF-8 (so every escape is read, and nothing else is);
//   - text without '%' decodes to itself, made valid;
//   - the path of a URI never holds its query or fragment;
//   - with /index.html in the table every URI resolves to a key of the table,
//     and without it a URI resolves to a key of the table or to nothing.
#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets.h"
#include "gobject_ptr.h"

// The fuzzer links the resolver without the embedded web root: an empty
// table stands in for it (AssetTable::embedded() is never called here).
namespace velor {
extern const AssetEntry kAssetEntries[] = {{"", nullptr, 0, 0}};
extern const std::size_t kAssetCount = 0;
}  // namespace velor

namespace {

[[noreturn]] void broken(const char* property, std::string_view input) {
  std::fprintf(stderr, "property broken: %s (input of %zu bytes)\n", property, input.size());
  std::abort();
}

// A table of its own whose entries and keys live in heap blocks of exactly
// their size, so that any read past an entry, past the last entry or past a
// key's terminator is an AddressSanitizer error. Sorted, as the embedded one.
class HeapTable {
 public:
  explicit HeapTable(const std::vector<std::string>& keys) : count_(keys.size()) {
    entries_ = std::make_unique<velor::AssetEntry[]>(count_);
    for (std::size_t i = 0; i < count_; ++i) {
      auto key = std::make_unique<char[]>(keys[i].size() + 1);
      std::memcpy(key.get(), keys[i].c_str(), keys[i].size() + 1);
      entries_[i] = velor::AssetEntry{key.get(), nullptr, 0, 0};
      keys_.push_back(std::move(key));
    }
  }
  velor::AssetTable table() const { return velor::AssetTable(entries_.get(), count_); }

 private:
  std::size_t count_;
  std::unique_ptr<velor::AssetEntry[]> entries_;
  std::vector<std::unique_ptr<char[]>> keys_;
};

const std::vector<std::string> kKeys = {
    "/a b.js",          "/app.css",          "/app.js",     "/calc-widgets/kalkulyator-bazi.html",
    "/docs/index.html", "/engines/natal.js", "/index.html", "/lib/bazi.bundle.js",
    "/привет.html",
};

bool isValidUtf8(const std::string& s) { return g_utf8_validate_len(s.data(), s.size(), nullptr); }

std::string madeValid(std::string_view s) {
  velor::GCharPtr valid(g_utf8_make_valid(s.data(), static_cast<gssize>(s.size())));
  return valid.get();
}

std::string escapedWhole(std::string_view s, bool upper) {
  static const char kLower[] = "0123456789abcdef";
  static const char kUpper[] = "0123456789ABCDEF";
  const char* digits = upper ? kUpper : kLower;
  std::string out;
  for (const char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
  return out;
}

void checkDecoder(std::string_view input) {
  const std::string decoded = velor::percentDecode(input);
  if (!isValidUtf8(decoded)) broken("decoded text is valid UTF-8", input);
  if (decoded.size() > 3 * input.size()) broken("decoded text is at most 3 bytes per input byte", input);
  if (input.find('%') == std::string_view::npos && decoded != madeValid(input)) {
    broken("text without escapes decodes to itself", input);
  }
  const std::string expected = madeValid(input);
  if (velor::percentDecode(escapedWhole(input, input.size() % 2 == 0)) != expected) {
    broken("a wholly escaped input decodes to itself", input);
  }
}

void checkResolver(std::string_view input, const velor::AssetTable& withIndex,
                   const velor::AssetTable& withoutIndex) {
  const std::string path = velor::uriPath(input);
  if (path.find_first_of("?#") != std::string::npos) broken("the path holds no query or fragment", input);

  for (const std::string& uri : {std::string(input), "velor://app/" + std::string(input)}) {
    const std::string key = velor::resolveAssetKey(uri, withIndex);
    if (key.empty() || !withIndex.find(key)) broken("every URI resolves to a key of the table", input);
    const std::string other = velor::resolveAssetKey(uri, withoutIndex);
    if (!other.empty() && !withoutIndex.find(other)) broken("an answer is a key of the table", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const HeapTable withIndex(kKeys);
  static const HeapTable withoutIndex([] {
    std::vector<std::string> keys = kKeys;
    keys.erase(keys.begin() + 6);  // "/index.html"
    return keys;
  }());
  // libFuzzer's block has exactly the input's size: no terminator to lean on.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  checkDecoder(input);
  checkResolver(input, withIndex.table(), withoutIndex.table());
  return 0;
}
