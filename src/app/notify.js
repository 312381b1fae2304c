// Shows one desktop notification: through the shell bridge when there is
// one, otherwise through the standard API, otherwise an alert.
export const NO_NOTIFICATIONS_ALERT = 'Уведомления доступны в установленном приложении.';

export function fdNotify(title, body) {
  const shell = globalThis.VelorShell;
  const bridge = shell && shell.notification;
  if (bridge && typeof bridge.sendNotification === 'function') {
    (async () => {
      let granted = (await bridge.isPermissionGranted()) === true;
      if (!granted) granted = (await bridge.requestPermission()) === 'granted';
      if (granted) bridge.sendNotification({ title, body });
    })().catch(() => {
      /* delivery failures are silent */
    });
    return;
  }
  const Api = globalThis.Notification;
  if (typeof Api !== 'function') {
    globalThis.alert(NO_NOTIFICATIONS_ALERT);
    return;
  }
  Promise.resolve()
    .then(() => Api.requestPermission())
    .then((perm) => {
      if (perm === 'granted') new Api(title, { body });
    })
    .catch(() => {
      /* delivery failures are silent */
    });
}
