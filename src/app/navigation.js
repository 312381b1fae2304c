// The one way a view asks for the screen to be drawn again after it changed
// the navigation state: views call navigate(), the screens module supplies
// the drawing. Keeps views from importing the router they are drawn by.
let redraw = null;

export function setRedraw(fn) {
  redraw = fn;
}

export function navigate() {
  if (redraw) redraw();
}
