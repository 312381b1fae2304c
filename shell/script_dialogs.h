// The page's alert, confirm and prompt dialogs as the application's own:
// titled with the product name, Russian buttons, modal to the main window.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace velor {

// Labels of the dialog buttons.
inline constexpr char kDialogAccept[] = "ОК";  // Cyrillic, as Russian desktops write it
inline constexpr char kDialogCancel[] = "Отмена";
inline constexpr char kDialogLeave[] = "Покинуть";
inline constexpr char kDialogStay[] = "Остаться";
// Shown for a page's request to confirm leaving it.
inline constexpr char kLeaveQuestion[] = "Покинуть страницу? Введённые данные могут не сохраниться.";

// Shows every script dialog of `view` as a dialog of `parent`. With
// `describe` (test build only), each dialog shown is also printed to stdout as
// one line "script-dialog {json}" read back from its widgets.
void installScriptDialogs(WebKitWebView* view, GtkWindow* parent, bool describe);

}  // namespace velor
