#!/usr/bin/env python3
"""Finishes the web build's page in its folder: writes the sizes of index.js, index.wasm and
index.data into index.html (its loading bar follows them), then keeps a gzipped copy (.gz)
and, given Debian's brotli, a brotli copy (.br) of the page's big files, for a server to send
as they are."""
import argparse
import gzip
import os
import re
import subprocess
import sys

DOWNLOADS = ["index.js", "index.wasm", "index.data"]
COMPRESSED = ["index.html", *DOWNLOADS]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", help="the build-web folder")
    parser.add_argument("--brotli", help="Debian's brotli program")
    options = parser.parse_args()
    path = lambda name: os.path.join(options.folder, name)
    try:
        sizes = ", ".join(f'"{name}": {os.path.getsize(path(name))}' for name in DOWNLOADS)
        with open(path("index.html"), encoding="utf-8") as page:
            html = page.read()
        html, found = re.subn(r"var downloadSizes = \{[^}]*\};", "var downloadSizes = {" + sizes + "};", html)
        if found != 1:
            sys.exit("finish_page.py: index.html has no downloadSizes to fill in")
        with open(path("index.html"), "w", encoding="utf-8") as page:
            page.write(html)
        for name in COMPRESSED:
            with open(path(name), "rb") as plain, gzip.GzipFile(path(name + ".gz"), "wb", compresslevel=9, mtime=0) as packed:
                packed.write(plain.read())
            if options.brotli:
                subprocess.run([options.brotli, "-f", "-q", "11", "-o", path(name + ".br"), path(name)], check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"finish_page.py: {error}")


if __name__ == "__main__":
    main()
