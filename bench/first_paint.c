/* Starts a program and waits until its first window is painted whole: the
 * time from exec to the moment X damage has covered every pixel of the
 * first mapped window larger than 50 × 50 (every pixel of its shape, for a
 * shaped window). Prints "<pid> <milliseconds>" and leaves the program
 * running, for the caller to measure and end.
 *   first_paint PROGRAM [ARGUMENT...] */

#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double Milliseconds(const struct timespec* start)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - start->tv_sec) * 1e3 + (double)(now.tv_nsec - start->tv_nsec) / 1e6;
}

/* Waits for the first top-level window of at least 50 × 50 to be mapped. */
static Window WaitForWindow(Display* display)
{
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width > 50 &&
            attributes.height > 50 && !attributes.override_redirect)
            return event.xmap.window;
    }
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: first_paint PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    /* The X server may still be starting when a script runs this. */
    Display* display = XOpenDisplay(NULL);
    for (int tries = 0; display == NULL && tries < 50; ++tries) {
        usleep(100000);
        display = XOpenDisplay(NULL);
    }
    int damageEvent = 0;
    int damageError = 0;
    if (display == NULL || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "first_paint: no X display with the DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        /* Not our standard output: a caller reading it would wait for the
         * program to end. */
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const Window window = WaitForWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XDamageCreate(display, window, XDamageReportRawRectangles);
    /* Which pixels are still to be drawn, a byte each: those inside the
     * window's shape. */
    const int width = attributes.width;
    const int height = attributes.height;
    unsigned char* drawn = malloc((size_t)width * (size_t)height);
    long remaining = 0;
    for (int i = 0; i < width * height; ++i)
        drawn[i] = 1;
    int count = 0;
    int ordering = 0;
    XRectangle* shape = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    for (int r = 0; r < count; ++r) {
        for (int y = shape[r].y; y < shape[r].y + shape[r].height && y < height; ++y) {
            for (int x = shape[r].x; x < shape[r].x + shape[r].width && x < width; ++x) {
                if (x >= 0 && y >= 0 && drawn[y * width + x]) {
                    drawn[y * width + x] = 0;
                    ++remaining;
                }
            }
        }
    }
    XFree(shape);
    while (remaining > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify)
            continue;
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
        for (int y = damage->area.y; y < damage->area.y + damage->area.height && y < height; ++y) {
            for (int x = damage->area.x; x < damage->area.x + damage->area.width && x < width; ++x) {
                if (x >= 0 && y >= 0 && !drawn[y * width + x]) {
                    drawn[y * width + x] = 1;
                    --remaining;
                }
            }
        }
    }
    printf("%d %.1f\n", (int)pid, Milliseconds(&start));
    free(drawn);
    XCloseDisplay(display);
    return 0;
}
