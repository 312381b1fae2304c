// Programmatic changes of form fields are followed by bubbling input and
// change events, so that engines react as if the user had typed.

/** Fires `input`, then `change` on `el`; a failure of either is ignored. */
export function fireInputEvents(el) {
  const view = el && el.ownerDocument && el.ownerDocument.defaultView;
  const EventCtor = (view && view.Event) || Event;
  for (const type of ['input', 'change']) {
    try {
      el.dispatchEvent(new EventCtor(type, { bubbles: true }));
    } catch (_) {
      /* a field that refuses events keeps its value */
    }
  }
}

/** Sets `el`'s value as typing would: the value, then the two events. */
export function setFieldValue(el, value) {
  el.value = String(value);
  fireInputEvents(el);
}
