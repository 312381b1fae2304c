#!/usr/bin/python3
"""Test notification service: owns org.freedesktop.Notifications on the
session bus and appends every Notify call as one JSON line to a log file.

Usage: notification_service.py LOG_FILE   (prints "ready" once the name is owned)
"""
import json
import sys

from gi.repository import Gio, GLib

INTROSPECTION = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
  </interface>
</node>
"""

log_path = sys.argv[1]
next_id = [1]
loop = GLib.MainLoop()


def on_call(connection, sender, path, interface, method, params, invocation):
    if method == "Notify":
        app_name, replaces_id, app_icon, summary, body, actions, hints, expire = params.unpack()
        record = {
            "app_name": app_name, "replaces_id": replaces_id, "app_icon": app_icon,
            "summary": summary, "body": body, "actions": actions,
            "hints": sorted(hints.keys()), "expire_timeout": expire,
            "signature": params.get_type_string(),
        }
        with open(log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps(record, ensure_ascii=False) + "\n")
        invocation.return_value(GLib.Variant("(u)", (next_id[0],)))
        next_id[0] += 1
    elif method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["body"],)))
    elif method == "GetServerInformation":
        invocation.return_value(GLib.Variant("(ssss)", ("velor-test", "velor", "1", "1.2")))
    else:
        invocation.return_value(None)


def on_bus(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(INTROSPECTION)
    connection.register_object("/org/freedesktop/Notifications", node.interfaces[0], on_call, None, None)


def on_name(connection, name):
    print("ready", flush=True)


def on_lost(connection, name):
    print("name lost", file=sys.stderr, flush=True)
    loop.quit()


open(log_path, "a").close()
Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications",
                 Gio.BusNameOwnerFlags.DO_NOT_QUEUE, on_bus, on_name, on_lost)
loop.run()
