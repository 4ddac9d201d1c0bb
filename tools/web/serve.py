#!/usr/bin/env python3
"""Serves the built page as a host would: the precompressed .br or .gz copy of a file to a browser
that accepts it (with Content-Encoding), an ETag so that an unchanged file costs a 304, and
"no-cache" so that every load asks (offline, the service worker answers).

    tools/web/serve.py SITE_DIR [--port N] [--lan] [--log-bytes]
      --port N      port 0: any free one; default 8080, or the next free one
      --lan         on the machine's network address (printed, with a QR code), not 127.0.0.1
      --log-bytes   one line a response on stderr: method, path, status, encoding, bytes sent
"""
import argparse
import hashlib
import http.server
import os
import shutil
import socket
import socketserver
import subprocess
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".css": "text/css",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]  # preferred first


class Counter:
    """The response stream, counting what goes through it."""

    def __init__(self, stream):
        self.stream, self.sent = stream, 0

    def write(self, data):
        self.sent += len(data)
        return self.stream.write(data)

    def __getattr__(self, name):
        return getattr(self.stream, name)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        self.wfile = Counter(self.wfile)

    def do_GET(self):
        self.respond(body=True)

    def do_HEAD(self):
        self.respond(body=False)

    def respond(self, body):
        self.wfile.sent, self.encoding = 0, "-"
        self.send_file(body)
        self.wfile.flush()
        if self.server.log_bytes:
            sys.stderr.write(f"{self.command} {self.path} {self.status} {self.encoding} {self.wfile.sent}\n")

    def send_file(self, body):
        path = self.local_path()
        if path is None:
            return self.fail(404)
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        sent = path
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                sent, self.encoding = path + suffix, encoding
                break
        tag = '"%s"' % self.server.etag(sent)
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.common_headers(tag)
            self.end_headers()
            return
        self.send_response(200)
        self.common_headers(tag)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if self.encoding != "-":
            self.send_header("Content-Encoding", self.encoding)
        self.send_header("Content-Length", str(os.path.getsize(sent)))
        self.end_headers()
        if body:
            with open(sent, "rb") as f:
                shutil.copyfileobj(f, self.wfile)

    def common_headers(self, tag):
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        # Always ask: a rebuilt game is seen on the next load.
        self.send_header("Cache-Control", "no-cache")

    def local_path(self):
        """The file for the request's path inside the site, or None."""
        rel = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/")
        path = os.path.realpath(os.path.join(self.server.site, rel))
        if path != self.server.site and not path.startswith(self.server.site + os.sep):
            return None
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        return path if os.path.isfile(path) else None

    def fail(self, code):
        self.send_response(code)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_request(self, code="-", size="-"):
        self.status = code

    def log_message(self, fmt, *args):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def etag(self, path):
        st = os.stat(path)
        key = (path, st.st_mtime_ns, st.st_size)
        if key not in self.tags:
            with open(path, "rb") as f:
                self.tags[key] = hashlib.sha1(f.read()).hexdigest()[:16]
        return self.tags[key]


def network_address():
    """The address other machines on the network reach this one at, or None."""
    try:
        # No packet is sent: connecting a UDP socket only picks the outgoing interface.
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))
            address = s.getsockname()[0]
            if not address.startswith("127."):
                return address
    except OSError:
        pass
    try:
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True).stdout.split()
        return next((a for a in out if ":" not in a and not a.startswith("127.")), None)
    except OSError:
        return None


def print_qr(url):
    if shutil.which("qrencode") is None:
        print("(no QR code: qrencode is missing; tools/web/deps.sh installs it)", flush=True)
        return
    subprocess.run(["qrencode", "-t", "UTF8", "-m", "2", url])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=None)
    parser.add_argument("--lan", action="store_true")
    parser.add_argument("--log-bytes", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"web: {args.site} holds no built page (run ./web)")
    host = "127.0.0.1"
    if args.lan:
        host = network_address()
        if host is None:
            sys.exit("web: this machine has no network address other than 127.0.0.1 (is it on a network?)")
    ports = [args.port] if args.port is not None else range(8080, 8100)
    server, error = None, None
    for port in ports:
        try:
            server = Server(("0.0.0.0" if args.lan else host, port), Handler)
            break
        except OSError as e:
            error = e
    if server is None:
        sys.exit(f"web: cannot serve on {host}: {error}")
    server.site = os.path.realpath(args.site)
    server.log_bytes = args.log_bytes
    server.tags = {}
    url = f"http://{host}:{server.server_address[1]}/"
    print(f"Makeup Kitchen: {url}", flush=True)
    if args.lan:
        print("On a phone on the same network, open that address, or point its camera at this:", flush=True)
        print_qr(url)
        print("(Over plain http the game plays, but keeps no offline copy: see the README.)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
