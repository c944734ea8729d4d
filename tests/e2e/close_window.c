/* Presses a window's close box without a window manager: sends it the
 * WM_DELETE_WINDOW message that a window manager sends when the user clicks
 * the box. (xdotool's windowclose destroys the window instead, which no user
 * can do.)
 *
 * Usage: close_window WINDOW-ID   (decimal, or hex with 0x)
 * Exit status 0 once the X server has taken the message, 1 otherwise.
 */
#include <X11/Xlib.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

static int failed;

static int noteError(Display* display, XErrorEvent* error)
{
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    fprintf(stderr, "close_window: %s\n", text);
    failed = 1;
    return 0;
}

/* Whether the window takes part in the close-box protocol at all: a client
 * that does not ask for WM_DELETE_WINDOW would never see the message. */
static int takesDeleteMessage(Display* display, Window window, Atom deleteWindow)
{
    Atom* protocols = NULL;
    int count = 0;
    int found = 0;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        for (int i = 0; i < count; ++i)
            found |= protocols[i] == deleteWindow;
        XFree(protocols);
    }
    return found;
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        fprintf(stderr, "usage: close_window WINDOW-ID\n");
        return 1;
    }
    char* end = NULL;
    errno = 0;
    const unsigned long id = strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || id == 0) {
        fprintf(stderr, "close_window: not a window id: %s\n", argv[1]);
        return 1;
    }

    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "close_window: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(noteError);

    const Window window = (Window)id;
    const Atom protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    if (!takesDeleteMessage(display, window, deleteWindow)) {
        if (!failed)
            fprintf(stderr, "close_window: window 0x%lx does not take WM_DELETE_WINDOW\n", id);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocolsAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)deleteWindow;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False); /* errors of the send arrive before we judge */

    XCloseDisplay(display);
    return failed ? 1 : 0;
}
