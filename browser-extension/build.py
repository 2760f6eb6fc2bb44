#!/usr/bin/env python3
"""Builds the companion extension from src/ into two folders and a zip of each:

    <out>/chromium/   and <out>/zelvaronix-chromium.zip   (Manifest V3, service worker)
    <out>/firefox/    and <out>/zelvaronix-firefox.zip    (Manifest V3, background scripts)

usage: build.py [OUT]   (OUT defaults to ./dist)

Only the standard library is used. The icons are drawn here.
"""

import json
import shutil
import struct
import sys
import zipfile
import zlib
from pathlib import Path

SOURCE = Path(__file__).resolve().parent / "src"
FILES = ["background.js", "links.js", "popup.html", "popup.js", "popup.css"]
ICON_SIZES = [16, 32, 48, 128]


def browser_manifest(base, browser):
    manifest = json.loads(json.dumps(base))
    background = manifest["background"]
    if browser == "chromium":
        manifest.pop("browser_specific_settings", None)
        background.pop("scripts", None)
    else:
        # Firefox takes its identity from browser_specific_settings; the
        # Chromium key means nothing to it.
        manifest.pop("key", None)
        background.pop("service_worker", None)
    return manifest


def png(size, pixels):
    """A PNG of RGBA rows."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def inside_icon(x, y):
    """The icon on a unit square: 0 outside, 1 background, 2 the white arrow and tray."""
    r = 0.2  # corner radius of the rounded square
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return 0
    # Arrow: a stem and a head pointing down, over a tray line.
    if 0.43 <= x <= 0.57 and 0.16 <= y <= 0.52:
        return 2
    if 0.5 <= y <= 0.70 and abs(x - 0.5) <= (0.70 - y) * 1.2:
        return 2
    if 0.76 <= y <= 0.85 and 0.22 <= x <= 0.78:
        return 2
    return 1


def icon(size):
    background = (0x1F, 0x6F, 0xB2)
    samples = 4
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            counts = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    counts[inside_icon(x, y)] += 1
            total = samples * samples
            covered = counts[1] + counts[2]
            if covered == 0:
                row += [0, 0, 0, 0]
                continue
            white = counts[2] / covered
            colour = [round(c * (1 - white) + 255 * white) for c in background]
            row += colour + [round(255 * covered / total)]
        rows.append(row)
    return png(size, rows)


def build(out):
    base = json.loads((SOURCE / "manifest.json").read_text(encoding="utf-8"))
    icons = {size: icon(size) for size in ICON_SIZES}
    for browser in ("chromium", "firefox"):
        folder = out / browser
        if folder.exists():
            shutil.rmtree(folder)
        (folder / "icons").mkdir(parents=True)
        for name in FILES:
            shutil.copyfile(SOURCE / name, folder / name)
        for size, data in icons.items():
            (folder / "icons" / f"zelvaronix-{size}.png").write_bytes(data)
        manifest = browser_manifest(base, browser)
        (folder / "manifest.json").write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")
        archive = out / f"zelvaronix-{browser}.zip"
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as zf:
            for path in sorted(folder.rglob("*")):
                if path.is_file():
                    # A fixed time keeps the archive the same from build to build.
                    info = zipfile.ZipInfo(path.relative_to(folder).as_posix(), date_time=(2024, 1, 1, 0, 0, 0))
                    info.compress_type = zipfile.ZIP_DEFLATED
                    zf.writestr(info, path.read_bytes())
    return 0


if __name__ == "__main__":
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent / "dist"
    target.mkdir(parents=True, exist_ok=True)
    sys.exit(build(target.resolve()))
