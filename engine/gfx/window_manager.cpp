/*
 * Asks the X server, through the SDL window's X11 handle, whether a window manager is running and
 * where a window sits on the screen. Both queries start at x11Of(); when it finds no X11 window,
 * windowManagerRuns() answers true and windowOnScreen() answers nothing.
 */
#include "engine/gfx/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace engine {

namespace {

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

std::optional<X11Window> x11Of(SDL_Window* window) {
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct's layout, so it must be filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// The window a _NET_SUPPORTING_WM_CHECK property on `of` names, or 0.
Window checkWindow(Display* display, Window of, Atom check) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = 0;
  // Xlib hands back format 32 items as longs, even where a long has 64 bits, so reading one as a
  // Window is right.
  if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    found = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return found;
}

std::string utf8Property(Display* display, Window of, const char* name) {
  const Atom property = XInternAtom(display, name, False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  // The length counts 32-bit units: 64 of them cap the name at 256 bytes.
  if (XGetWindowProperty(display, of, property, 0, 64, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      type == utf8 && format == 8 && data)
    text.assign(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return text;
}

}  // namespace

bool windowManagerRuns(SDL_Window* window, std::string* name) {
  const std::optional<X11Window> x = x11Of(window);
  if (!x) return true;
  const Atom check = XInternAtom(x->display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window root = DefaultRootWindow(x->display);
  const Window wm = checkWindow(x->display, root, check);
  // A manager that quit may leave the root's property behind; its own
  // window, naming itself, is the proof it is there.
  if (!wm) return false;
  // An error here (the window is gone) must not end the game: Xlib's
  // default handler exits.
  XSync(x->display, False);
  auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const bool alive = checkWindow(x->display, wm, check) == wm;
  if (alive && name) *name = utf8Property(x->display, wm, "_NET_WM_NAME");
  // Waits until errors from the requests above have reached the quiet handler; restoring the old
  // one first could let a late error end the process.
  XSync(x->display, False);
  XSetErrorHandler(previous);
  return alive;
}

std::optional<ScreenRect> windowOnScreen(SDL_Window* window) {
  const std::optional<X11Window> x = x11Of(window);
  if (!x) return std::nullopt;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x->display, x->window, &attributes)) return std::nullopt;
  int rootX = 0, rootY = 0;
  Window child = 0;
  // The attributes' own x and y are relative to the parent, which may be the manager's frame, so
  // the window's corner is translated to root coordinates instead.
  if (!XTranslateCoordinates(x->display, x->window, attributes.root, 0, 0, &rootX, &rootY, &child))
    return std::nullopt;
  return ScreenRect{rootX, rootY, attributes.width, attributes.height};
}

}  // namespace engine
