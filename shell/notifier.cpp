#include "notifier.h"

#include <gio/gio.h>

#include <memory>

namespace velor {

GVariantPtr notifyArguments(const std::string& executableName, const NotificationRequest& request) {
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  GVariant* args = g_variant_new("(susssasa{sv}i)", executableName.c_str(), 0u, executableName.c_str(),
                                 request.title.c_str(), request.body.c_str(), &actions, &hints, -1);
  return GVariantPtr(g_variant_ref_sink(args));
}

std::string executableName() {
  static const std::string name = [] {
    GCharPtr target(g_file_read_link("/proc/self/exe", nullptr));
    if (!target) return std::string(g_get_prgname() ? g_get_prgname() : "velor");
    GCharPtr base(g_path_get_basename(target.get()));
    return std::string(base.get());
  }();
  return name;
}

namespace {

void deliver(GTask* task, gpointer, gpointer taskData, GCancellable*) {
  const auto* request = static_cast<const NotificationRequest*>(taskData);
  GErrorPtr error;
  GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, ErrorOut(error)));
  if (bus) {
    GVariantPtr args = notifyArguments(executableName(), *request);
    GVariantPtr reply(g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify", args.get(), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
        -1, nullptr, ErrorOut(error)));
  }
  // Delivery failures are deliberately silent: the page was already told "sent".
  g_task_return_boolean(task, TRUE);
}

}  // namespace

void sendNotificationInBackground(NotificationRequest request) {
  GObjectPtr<GTask> task(g_task_new(nullptr, nullptr, nullptr, nullptr));
  auto owned = std::make_unique<NotificationRequest>(std::move(request));
  g_task_set_task_data(task.get(), owned.release(),
                       [](gpointer p) { delete static_cast<NotificationRequest*>(p); });
  g_task_run_in_thread(task.get(), deliver);
}

}  // namespace velor
