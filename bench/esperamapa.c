/* esperamapa TITULO PROGRAMA [ARGUMENTOS]: lanza el programa y escribe los segundos desde
   antes del fork() hasta que el servidor X avisa (MapNotify) de que se ha mostrado una
   ventana de primer nivel con ese título; después lo termina. Sin sondeos: el aviso lo manda
   el propio servidor, así que la medida no añade trabajo a ninguno de los dos programas. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Ahora(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

/* El título en UTF-8 (_NET_WM_NAME); si no lo tiene, WM_NAME. */
static int Titulo(Display* d, Window w, const char* titulo) {
  Atom tipo;
  int formato, igual = 0;
  unsigned long n, resto;
  unsigned char* v = NULL;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(d, "UTF8_STRING", False), &tipo, &formato, &n, &resto,
                         &v) == Success && v) {
    igual = n == strlen(titulo) && memcmp(v, titulo, n) == 0;
    XFree(v);
    return igual;
  }
  char* s = NULL;
  if (XFetchName(d, w, &s) && s) {
    igual = strcmp(s, titulo) == 0;
    XFree(s);
  }
  return igual;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "sin servidor X\n");
    return 2;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  const double t0 = Ahora();
  pid_t hijo = fork();
  if (hijo == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  double t = -1;
  while (t < 0 && Ahora() - t0 < 30) {
    while (t < 0 && XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && Titulo(d, e.xmap.window, argv[1])) t = Ahora() - t0;
    }
    int estado;
    if (t < 0 && waitpid(hijo, &estado, WNOHANG) == hijo) {
      fprintf(stderr, "%s terminó sin mostrar «%s»\n", argv[2], argv[1]);
      hijo = -1;
      break;
    }
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    if (t < 0) poll(&p, 1, 50);
  }
  printf("%.6f\n", t);
  if (hijo > 0) {
    kill(hijo, SIGTERM);
    waitpid(hijo, NULL, 0);
  }
  XCloseDisplay(d);
  return t >= 0 ? 0 : 1;
}
