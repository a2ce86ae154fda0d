#!/usr/bin/env python3
"""Writes every letter the game can show into one text file, for cutting its fonts down:
the printable ASCII letters and every other letter in the given texts (tables, templates,
code)."""
import argparse
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the text file to write")
    parser.add_argument("texts", nargs="*", help="files whose letters the game may show")
    options = parser.parse_args()
    letters = {chr(c) for c in range(0x20, 0x7F)}
    for name in options.texts:
        try:
            with open(name, encoding="utf-8") as text:
                letters.update(c for c in text.read() if c.isprintable())
        except (OSError, UnicodeDecodeError) as error:
            sys.exit(f"game_letters.py: cannot read {name}: {error}")
    with open(options.output, "w", encoding="utf-8") as out:
        out.write("".join(sorted(letters)))


if __name__ == "__main__":
    main()
