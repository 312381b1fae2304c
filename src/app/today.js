// The Today tab: the body drawn inside the frame, and the wiring of its
// buttons. The frame calls wireToday(root) after every drawing.

export function viewToday(p) {
  void p;
  return '<div id="today-root"></div>';
}

export function wireToday(root) {
  void root;
}
