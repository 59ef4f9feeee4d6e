#!/usr/bin/env python3
"""Runs a GUI program once on the X server in $DISPLAY, ends it once its window is painted and
prints on one line: the milliseconds from its launch to that first paint, its peak resident
memory in KiB and the CPU milliseconds it used (user and system; unlike the wall time, hardly
swayed by other work on the machine).

The program is watched from outside, so it needs no code of its own for this. A window counts as
painted once it is mapped and its contents are no longer of one colour: the X server shows a
mapped window that nobody has drawn yet as a plain fill. The screen is polled every 5 ms.

The server should run nothing else: the first mapped top-level window is taken as the program's.
Uses only the standard library and libX11 (through ctypes).
Usage: first_paint.py PROGRAM [ARGUMENT...]
"""

import ctypes
import os
import signal
import sys
import time

POLL_SECONDS = 0.005
GIVE_UP_SECONDS = 20
IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF

Display = ctypes.c_void_p
Window = ctypes.c_ulong


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("window_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Image(ctypes.Structure):
    # The leading fields of XImage, as far as they are read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = Display
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [Display]
xlib.XQueryTree.argtypes = [Display, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                            ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
xlib.XGetWindowAttributes.argtypes = [Display, Window, ctypes.POINTER(WindowAttributes)]
xlib.XGetImage.restype = ctypes.POINTER(Image)
xlib.XGetImage.argtypes = [Display, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.POINTER(Image)]
xlib.XFree.argtypes = [ctypes.c_void_p]

# A window may go away between two requests; the error that follows is expected, not fatal.
ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, Display, ctypes.c_void_p)(lambda _d, _e: 0)
xlib.XSetErrorHandler(ignore_errors)


def mapped_windows(display, root):
    """The viewable top-level windows larger than a pixel, with their sizes."""
    unused = Window()
    children = ctypes.POINTER(Window)()
    count = ctypes.c_uint()
    if not xlib.XQueryTree(display, root, ctypes.byref(unused), ctypes.byref(unused),
                           ctypes.byref(children), ctypes.byref(count)):
        return []
    found = []
    for i in range(count.value):
        attributes = WindowAttributes()
        if (xlib.XGetWindowAttributes(display, children[i], ctypes.byref(attributes)) and
                attributes.map_state == IS_VIEWABLE and attributes.width > 1 and
                attributes.height > 1):
            found.append((children[i], attributes.width, attributes.height))
    if children:
        xlib.XFree(children)
    return found


def is_painted(display, window, width, height):
    image = xlib.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    contents = image.contents
    pixel_bytes = contents.bits_per_pixel // 8
    stride = contents.bytes_per_line
    data = ctypes.string_at(contents.data, stride * contents.height)
    xlib.XDestroyImage(image)
    plain_row = data[:pixel_bytes] * width
    return any(data[row * stride:row * stride + len(plain_row)] != plain_row
               for row in range(height))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the X display")
    root = xlib.XDefaultRootWindow(display)

    start = time.monotonic()
    quiet = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_RDWR, 0) for fd in (0, 1, 2)]
    try:
        pid = os.posix_spawnp(sys.argv[1], sys.argv[1:], os.environ, file_actions=quiet)
    except OSError as error:
        sys.exit(f"{sys.argv[1]}: {error.strerror}")
    painted_after = None
    ended = 0
    while painted_after is None and time.monotonic() - start < GIVE_UP_SECONDS:
        ended, _, usage = os.wait4(pid, os.WNOHANG)
        if ended:
            break
        for window, width, height in mapped_windows(display, root):
            if is_painted(display, window, width, height):
                painted_after = time.monotonic() - start
                break
        else:
            time.sleep(POLL_SECONDS)
    if not ended:
        os.kill(pid, signal.SIGTERM)
        # The same peak as GNU time's %M: the kernel's high-water mark of the resident set, KiB.
        _, _, usage = os.wait4(pid, 0)
    if painted_after is None:
        sys.exit(f"{sys.argv[1]}: ended or gave up before painting a window")
    cpu = usage.ru_utime + usage.ru_stime
    print(f"{painted_after * 1000:.1f} {usage.ru_maxrss} {cpu * 1000:.1f}")


if __name__ == "__main__":
    main()
