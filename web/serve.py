#!/usr/bin/env python3
"""Serves the web build of Korvanta: on 127.0.0.1 over http, or with --lan on every network
interface over HTTPS (a phone on the same network can open it), with a certificate made
once by openssl. A file the build compressed (.br, .gz beside it) goes out compressed when
the browser accepts that."""
import argparse
import email.utils
import fcntl
import functools
import http.server
import os
import socket
import ssl
import struct
import subprocess
import sys

# The compressed copies finish_page.py keeps, best first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class GameFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        ".data": "application/octet-stream",
    }

    def send_head(self):
        plain = self.translate_path(self.path)
        if os.path.isdir(plain):
            plain = os.path.join(plain, "index.html")
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(plain + suffix) and os.path.isfile(plain):
                return self.send_compressed(plain, encoding, suffix)
        return super().send_head()

    def send_compressed(self, plain, encoding, suffix):
        try:
            body = open(plain + suffix, "rb")
            modified = int(os.stat(plain).st_mtime)
        except OSError:
            self.send_error(404, "File not found")
            return None
        # The browser checks its copy (the page asks for no-cache): an unchanged file is not sent again.
        try:
            unchanged = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"]).timestamp() >= modified
        except (TypeError, ValueError, OverflowError):
            unchanged = False
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", self.guess_type(plain))
        self.send_header("Last-Modified", self.date_time_string(modified))
        if unchanged:
            body.close()
            self.end_headers()
            return None
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body

    def end_headers(self):
        # A rebuilt game is picked up on the next load.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def interface_addresses():
    """The IPv4 address of every network interface but the loopback one."""
    found = []
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        for _, name in socket.if_nameindex():
            try:
                request = struct.pack("256s", name.encode()[:15])
                address = socket.inet_ntoa(fcntl.ioctl(probe.fileno(), 0x8915, request)[20:24])  # SIOCGIFADDR
            except OSError:
                continue
            if not address.startswith("127."):
                found.append(address)
    return found


def certificate(folder):
    """The LAN certificate and its key, made once into folder; returns (cert, key, fingerprint)."""
    cert, key = os.path.join(folder, "lan-cert.pem"), os.path.join(folder, "lan-key.pem")
    try:
        if not (os.path.isfile(cert) and os.path.isfile(key)):
            os.makedirs(folder, exist_ok=True)
            names = ",".join(["DNS:localhost", "IP:127.0.0.1", *(f"IP:{a}" for a in interface_addresses())])
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "825",
                            "-subj", "/CN=Korvanta on this network", "-addext", f"subjectAltName={names}",
                            "-keyout", key, "-out", cert], check=True, capture_output=True)
            os.chmod(key, 0o600)
        shown = subprocess.run(["openssl", "x509", "-in", cert, "-noout", "-fingerprint", "-sha256"],
                               check=True, capture_output=True, text=True).stdout
    except FileNotFoundError:
        sys.exit("serve.py: --lan needs openssl (scripts/install-deps.sh installs it)")
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"serve.py: cannot make the certificate in {folder}: {error}")
    return cert, key, shown.strip().split("=", 1)[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", help="the build-web folder")
    parser.add_argument("--port", type=int, default=8080, help="port to listen on (default 8080; 0: any free one)")
    parser.add_argument("--lan", action="store_true",
                        help="listen on every interface over HTTPS, for a phone on the same network")
    parser.add_argument("--cert-dir", default=os.path.join(os.environ.get("XDG_CONFIG_HOME", os.path.expanduser("~/.config")), "korvanta"),
                        help="where --lan keeps its certificate (default ~/.config/korvanta)")
    options = parser.parse_args()
    if not 0 <= options.port < 65536:
        parser.error("--port needs a number from 0 to 65535")
    if not os.path.isfile(os.path.join(options.folder, "index.html")):
        sys.exit(f"serve.py: {options.folder} holds no index.html (build it: scripts/build.sh --web)")
    host = "0.0.0.0" if options.lan else "127.0.0.1"
    handler = functools.partial(GameFiles, directory=options.folder)
    try:
        server = http.server.ThreadingHTTPServer((host, options.port), handler)
    except OSError as error:
        sys.exit(f"serve.py: cannot listen on {host}:{options.port}: {error.strerror}")
    port = server.server_address[1]
    if options.lan:
        cert, key, fingerprint = certificate(options.cert_dir)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        # Each connection's handshake happens in its own thread, at its first read.
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
        for address in interface_addresses() or ["127.0.0.1"]:
            print(f"Korvanta is at https://{address}:{port}/", flush=True)
        print(f"The certificate's SHA-256 fingerprint (the browser shows it before you trust it): {fingerprint}")
        print("Ctrl+C stops it", flush=True)
    else:
        print(f"Korvanta is at http://127.0.0.1:{port}/ (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
