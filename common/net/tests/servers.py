#!/usr/bin/env python3
"""Loopback servers for the network tests: prints the port on its first line, then serves until killed.

    servers.py ftp ROOT USER PASSWORD [BYTES PER SECOND]
    servers.py http ROOT
"""
import functools
import http.server
import os
import sys
import time


def serve_ftp(root, user, password, speed=None):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    if speed:
        # Sends at most this many bytes a second, so that a client can stop in the middle.
        ThrottledDTPHandler.write_limit = int(speed)
        handler.dtp_handler = ThrottledDTPHandler
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=False)


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        # "/redirect?<target>" sends the client on to the target.
        if self.path.startswith("/redirect?"):
            self.send_response(302)
            self.send_header("Location", self.path.split("?", 1)[1])
            self.end_headers()
            return
        # "/slow/<name>" trickles the file out, so that a client can stop in the middle.
        if self.path.startswith("/slow/"):
            with open(os.path.join(self.directory, self.path[len("/slow/"):]), "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            try:
                for start in range(0, len(data), 16384):
                    self.wfile.write(data[start:start + 16384])
                    self.wfile.flush()
                    time.sleep(0.05)
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        super().do_GET()


def serve_http(root):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    import logging
    logging.disable(logging.CRITICAL)
    if sys.argv[1] == "ftp":
        serve_ftp(*sys.argv[2:6])
    else:
        serve_http(sys.argv[2])
