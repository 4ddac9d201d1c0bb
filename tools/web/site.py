#!/usr/bin/env python3
"""Finishes the site after each link of the game: the page's files beside the game's, the build's
version (a hash of them all) written into the page and the service worker with each file's
SHA-1, and every text-like file precompressed as .br and .gz for a server that sends them.

    tools/web/site.py PAGE_DIR SITE_DIR   (SITE_DIR holds makeup_kitchen.js, .wasm and .data)
"""
import concurrent.futures
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

GAME = ["makeup_kitchen.js", "makeup_kitchen.wasm", "makeup_kitchen.data"]
NOT_COPIED = {"pre.js", "sw.js"}  # pre.js is inside the game's js; sw.js is written below
TEMPLATED = {"index.html"}
COMPRESSED = (".js", ".wasm", ".data", ".html", ".css", ".webmanifest", ".svg")


def sha1(path):
    h = hashlib.sha1()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def write_if_changed(path, text):
    # An unchanged file keeps its time, so its compressed copies stay valid.
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def compress(path):
    """path.gz and path.br, unless both are newer than path."""
    outs = [path + ".gz", path + ".br"]
    if all(os.path.exists(o) and os.path.getmtime(o) >= os.path.getmtime(path) for o in outs):
        return
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz.tmp", "wb") as f:
        f.write(gzip.compress(data, compresslevel=9, mtime=0))
    subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br.tmp", path], check=True)
    for o in outs:
        os.replace(o + ".tmp", o)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    page, site = sys.argv[1], sys.argv[2]
    for name in GAME:
        if not os.path.isfile(os.path.join(site, name)):
            sys.exit(f"web: {site} has no {name}: link the game first")
    if shutil.which("brotli") is None:
        sys.exit("web: brotli is missing (tools/web/deps.sh installs it)")

    page_files = sorted(n for n in os.listdir(page) if os.path.isfile(os.path.join(page, n)))
    version = hashlib.sha1()
    for path in [os.path.join(site, n) for n in GAME] + [os.path.join(page, n) for n in page_files]:
        version.update(sha1(path).encode())
    build = version.hexdigest()[:12]

    for name in page_files:
        if name in NOT_COPIED:
            continue
        src, dst = os.path.join(page, name), os.path.join(site, name)
        if name in TEMPLATED:
            with open(src, encoding="utf-8") as f:
                write_if_changed(dst, f.read().replace("@MK_BUILD@", build))
        elif not os.path.exists(dst) or sha1(dst) != sha1(src):
            shutil.copyfile(src, dst)

    # "./" is the page itself (index.html as the server sends it for the folder).
    cached = {"./": sha1(os.path.join(site, "index.html"))}
    for name in sorted(GAME + [n for n in page_files if n not in NOT_COPIED]):
        cached["./" + name] = sha1(os.path.join(site, name))
    with open(os.path.join(page, "sw.js"), encoding="utf-8") as f:
        sw = f.read().replace("@MK_BUILD@", build).replace("@MK_FILES@", json.dumps(cached, indent=2))
    write_if_changed(os.path.join(site, "sw.js"), sw)

    served = [n for n in os.listdir(site) if n.endswith(COMPRESSED)]
    with concurrent.futures.ThreadPoolExecutor() as pool:
        list(pool.map(compress, [os.path.join(site, n) for n in served]))
    # Compressed copies of a file that is gone go too.
    for n in os.listdir(site):
        if n.endswith((".gz", ".br")) and not os.path.exists(os.path.join(site, n[:-3])):
            os.remove(os.path.join(site, n))
    sizes = {e: sum(os.path.getsize(os.path.join(site, n + e)) for n in served) for e in ("", ".br", ".gz")}
    print(f"web: build {build}: {sizes[''] / 1e6:.2f} MB, {sizes['.br'] / 1e6:.2f} MB as brotli, "
          f"{sizes['.gz'] / 1e6:.2f} MB as gzip", file=sys.stderr)


if __name__ == "__main__":
    main()
