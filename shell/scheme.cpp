#include "scheme.h"

#include <libsoup/soup.h>

#include <string>

#include "assets.h"
#include "config.h"
#include "error.h"
#include "gobject_ptr.h"

namespace velor {
namespace {

void finishNotFound(WebKitURISchemeRequest* request, const std::string& path) {
  GErrorPtr error(g_error_new(shellErrorQuark(), static_cast<int>(ShellError::kAssetNotFound),
                              "asset not found: %s", path.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

void handleRequest(WebKitURISchemeRequest* request, gpointer userData) {
  const auto& table = *static_cast<const AssetTable*>(userData);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const std::string key = resolveAssetKey(uri, table);
  const AssetEntry* entry = key.empty() ? nullptr : table.find(key);
  if (!entry) {
    finishNotFound(request, uriPath(uri));
    return;
  }

  GErrorPtr error;
  GBytesPtr body = decompressAsset(*entry, error);
  if (!body) {
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  const std::string mime = mimeTypeFor(key, bytesView(body.get()));
  // The stream shares the decompressed buffer; nothing is copied.
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(body.get()));
  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(body.get()))));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), mime.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime.c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", config::kOrigin);
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void registerAssetScheme(WebKitWebContext* context, const AssetTable& table) {
  webkit_web_context_register_uri_scheme(context, config::kScheme, handleRequest,
                                         const_cast<AssetTable*>(&table), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, config::kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, config::kScheme);
}

}  // namespace velor
