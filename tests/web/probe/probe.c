// A stand-in for the game behind the page: it prints its command line and the
// files it was handed, sizes the canvas as SDL does (its CSS size times the
// device pixel ratio, on each resize), opens an AudioContext, draws a frame
// per animation callback and prints each touch and mouse event it gets. The
// page's tests run against it, so they do not wait for the game's build.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>
#include <stdlib.h>

static int frames;

static EM_BOOL onResize(int type, const EmscriptenUiEvent* e, void* user) {
  double w, h;
  emscripten_get_element_css_size("#canvas", &w, &h);
  double r = emscripten_get_device_pixel_ratio();
  emscripten_set_canvas_element_size("#canvas", (int)(w * r), (int)(h * r));
  printf("{\"event\":\"resize\",\"css\":[%g,%g],\"pixels\":[%d,%d]}\n", w, h, (int)(w * r), (int)(h * r));
  return 0;
}

static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  for (int i = 0; i < e->numTouches; ++i)
    if (e->touches[i].isChanged)
      printf("{\"event\":\"touch\",\"type\":%d,\"id\":%ld,\"at\":[%ld,%ld]}\n", type, e->touches[i].identifier,
             e->touches[i].targetX, e->touches[i].targetY);
  return 1;
}

static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  printf("{\"event\":\"mouse\",\"type\":%d,\"at\":[%ld,%ld]}\n", type, e->targetX, e->targetY);
  return 0;
}

static EM_BOOL onFocus(int type, const EmscriptenFocusEvent* e, void* user) {
  printf("{\"event\":\"%s\"}\n", type == EMSCRIPTEN_EVENT_BLUR ? "blur" : "focus");
  return 0;
}

static void frame(void) {
  if (frames++ == 0) printf("{\"event\":\"first-frame\"}\n");
  EM_ASM({
    var c = Module.canvas; var g = c.getContext('2d');
    g.fillStyle = '#e58fb0';
    g.fillRect(0, 0, c.width, c.height);
    g.fillStyle = '#2b1030';
    g.font = (c.height / 10) + 'px sans-serif';
    g.fillText('probe ' + c.width + 'x' + c.height, c.width / 20, c.height / 2);
  });
}

int main(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) printf("{\"event\":\"arg\",\"value\":\"%s\"}\n", argv[i]);
  const char* driver = getenv("SDL_RENDER_DRIVER");
  if (driver) printf("{\"event\":\"env\",\"SDL_RENDER_DRIVER\":\"%s\"}\n", driver);
  FILE* f = fopen("/tmp/options/script.json", "rb");
  if (f) {
    char text[256] = {0};
    fread(text, 1, sizeof text - 1, f);
    fclose(f);
    printf("script %s\n", text);
  }
  f = fopen("/probe/blob.bin", "rb");
  if (f) {
    fseek(f, 0, SEEK_END);
    printf("{\"event\":\"data\",\"bytes\":%ld}\n", ftell(f));
    fclose(f);
  }
  EM_ASM({ new AudioContext(); });
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, 0, 0, onResize);
  emscripten_set_touchstart_callback("#canvas", 0, 0, onTouch);
  emscripten_set_touchmove_callback("#canvas", 0, 0, onTouch);
  emscripten_set_touchend_callback("#canvas", 0, 0, onTouch);
  emscripten_set_mousedown_callback("#canvas", 0, 0, onMouse);
  emscripten_set_mouseup_callback("#canvas", 0, 0, onMouse);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, 0, 0, onFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, 0, 0, onFocus);
  onResize(0, 0, 0);
  emscripten_set_main_loop(frame, 0, 1);
  return 0;
}
