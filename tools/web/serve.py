#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1 only, and prints its address.

    tools/web/serve.py SITE_DIR [--port N]   (port 0: any free one; default 8080, or the next free)
"""
import argparse
import functools
import http.server
import socketserver
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # Always ask: a rebuilt game is seen on the next reload (offline, the service worker answers).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if self.server.verbose:
            super().log_message(fmt, *args)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=None)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.site)
    ports = [args.port] if args.port is not None else range(8080, 8100)
    server = None
    for port in ports:
        try:
            server = Server(("127.0.0.1", port), handler)
            break
        except OSError as e:
            error = e
    if server is None:
        sys.exit(f"web: cannot serve on 127.0.0.1: {error}")
    server.verbose = args.verbose
    print(f"Makeup Kitchen: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
