#include "application.h"

#include "assets.h"
#include "bridge.h"
#include "config.h"
#include "error.h"
#include "first_drawn.h"
#include "offline_guard.h"
#include "scheme.h"

namespace velor {
namespace {

constexpr char kIconResource[] = "/ru/velor/Velor/icon.png";

void forbidMaximise(GtkWidget* window) {
  // Removes the maximise control on window managers that honour it; the
  // state handler below undoes maximising requested by other means.
  g_signal_connect(window, "realize", G_CALLBACK(+[](GtkWidget* w, gpointer) {
                     GdkWindow* gdk = gtk_widget_get_window(w);
                     if (gdk) {
                       gdk_window_set_functions(gdk,
                                                static_cast<GdkWMFunction>(GDK_FUNC_ALL | GDK_FUNC_MAXIMIZE));
                     }
                   }),
                   nullptr);
  g_signal_connect(window, "window-state-event",
                   G_CALLBACK(+[](GtkWidget* w, GdkEventWindowState* event, gpointer) -> gboolean {
                     if (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) {
                       gtk_window_unmaximize(GTK_WINDOW(w));
                     }
                     return FALSE;
                   }),
                   nullptr);
}

void setIcon(GtkWidget* window) {
  GObjectPtr<GdkPixbuf> icon(gdk_pixbuf_new_from_resource(kIconResource, nullptr));
  if (!icon) return;
  gtk_window_set_default_icon(icon.get());
  gtk_window_set_icon(GTK_WINDOW(window), icon.get());
}

WebKitWebView* onAutomationCreateView(WebKitAutomationSession*, gpointer view) {
  return WEBKIT_WEB_VIEW(view);
}

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "velor");
  webkit_application_info_set_version(info, config::kVersionMajor, config::kVersionMinor,
                                      config::kVersionPatch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(onAutomationCreateView), view);
}

}  // namespace

Application::Application(LaunchOptions options) : options_(options) {}

Application::~Application() {
  if (window_) {
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(window_);
  }
}

bool Application::start(GErrorPtr& error) {
  dataDir_ = std::string(g_get_user_data_dir()) + "/" + config::kAppId;
  cacheDir_ = std::string(g_get_user_cache_dir()) + "/" + config::kAppId;
  if (g_mkdir_with_parents(dataDir_.c_str(), 0700) != 0 ||
      g_mkdir_with_parents(cacheDir_.c_str(), 0700) != 0) {
    error.reset(g_error_new(shellErrorQuark(), static_cast<int>(ShellError::kStartup),
                            "cannot create the data directory %s", dataDir_.c_str()));
    return false;
  }

  dataManager_.reset(webkit_website_data_manager_new("base-data-directory", dataDir_.c_str(),
                                                     "base-cache-directory", cacheDir_.c_str(), nullptr));
  context_.reset(webkit_web_context_new_with_website_data_manager(dataManager_.get()));
  webkit_web_context_set_cache_model(context_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  registerAssetScheme(context_.get(), AssetTable::embedded());
  contentManager_.reset(webkit_user_content_manager_new());
  createWindow();
  installBridge(contentManager_.get(), view_);
  if (options_.reportFirstDrawn) reportFirstDrawn(contentManager_.get());
  if (options_.automation) {
    webkit_web_context_set_automation_allowed(context_.get(), TRUE);
    g_signal_connect(context_.get(), "automation-started", G_CALLBACK(onAutomationStarted), view_);
  }

  const std::string filterDir = cacheDir_ + "/content-filters";
  installOfflineFilter(contentManager_.get(), filterDir.c_str(),
                       [this](GError* failure) { onFilterReady(failure); });
  gtk_widget_show_all(window_);
  return true;
}

void Application::createWindow() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window_, "main");
  gtk_window_set_title(GTK_WINDOW(window_), config::kWindowTitle);
  gtk_window_set_default_size(GTK_WINDOW(window_), config::kWindowWidth, config::kWindowHeight);
  GdkGeometry hints{};
  hints.min_width = config::kWindowMinWidth;
  hints.min_height = config::kWindowMinHeight;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
  gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
  setIcon(window_);
  forbidMaximise(window_);
  g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     auto* app = static_cast<Application*>(self);
                     app->window_ = nullptr;
                     app->view_ = nullptr;
                     gtk_main_quit();
                   }),
                   this);

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(),
                                       "user-content-manager", contentManager_.get(),
                                       "is-controlled-by-automation", options_.automation, nullptr));
  if (options_.automation) {
    // Lets the end-to-end tests read page console output.
    webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view_), TRUE);
  }
  guardNavigation(view_);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

void Application::onFilterReady(GError* failure) {
  if (failure) {
    runError_.reset(failure);
    gtk_main_quit();
    return;
  }
  if (view_) webkit_web_view_load_uri(view_, config::kStartUri);
}

bool Application::run(GErrorPtr& error) {
  gtk_main();
  if (runError_) {
    error = std::move(runError_);
    return false;
  }
  return true;
}

}  // namespace velor
