#!/usr/bin/env python3
"""Rasterise SVG files with SDL2_image (the same nanosvg loader the game uses).

Usage: render_svg.py OUT_DIR file.svg [file.svg ...]
Writes OUT_DIR/<name>.png for every file, at the size the SVG declares,
and prints one line for every file that SDL2_image refuses.
"""
import ctypes
import ctypes.util
import os
import sys


def load_image_library():
    name = ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0"
    lib = ctypes.CDLL(name)
    lib.IMG_Load.restype = ctypes.c_void_p
    lib.IMG_Load.argtypes = [ctypes.c_char_p]
    lib.IMG_SavePNG.restype = ctypes.c_int
    lib.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    return lib, sdl


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip())
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    lib, sdl = load_image_library()
    failures = 0
    for path in argv[2:]:
        surface = lib.IMG_Load(path.encode())
        if not surface:
            print(f"refused: {path}: {sdl.SDL_GetError().decode()}")
            failures += 1
            continue
        base = os.path.splitext(os.path.basename(path))[0]
        target = os.path.join(out_dir, base + ".png")
        if lib.IMG_SavePNG(surface, target.encode()) != 0:
            print(f"cannot write {target}: {sdl.SDL_GetError().decode()}")
            failures += 1
        sdl.SDL_FreeSurface(surface)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
