#!/usr/bin/env python3
"""Loopback servers for the network tests: prints the port on its first line, then serves until killed.

    servers.py ftp ROOT USER PASSWORD [BYTES PER SECOND [LOG [CUT [TRAFFIC]]]]
    servers.py http ROOT

An FTP server with a LOG writes the name of each file asked for, one a line, as the client asked for it; the files
named in CUT (comma-separated) are sent only in half, then the transfer is aborted as a failing disk would. A TRAFFIC
file gets "connect" for each connection and then each command's name and argument, the password's left out.
An empty BYTES PER SECOND sends at full speed.
"""
import errno
import functools
import http.server
import os
import sys
import time


class HalfFile:
    """A file that gives half its bytes, then fails to read."""

    def __init__(self, file):
        self._file = file
        self._left = os.fstat(file.fileno()).st_size // 2

    def read(self, size=-1):
        if self._left <= 0:
            raise OSError(errno.EIO, os.strerror(errno.EIO))
        data = self._file.read(self._left if size < 0 else min(size, self._left))
        self._left -= len(data)
        return data

    def __getattr__(self, name):
        return getattr(self._file, name)


def serve_ftp(root, user, password, speed=None, log=None, cut=None, traffic=None):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.filesystems import AbstractedFS
    from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    cut_names = set(cut.split(",")) if cut else set()

    class Files(AbstractedFS):
        def open(self, filename, mode):
            file = super().open(filename, mode)
            return HalfFile(file) if os.path.basename(filename) in cut_names else file

    class Handler(FTPHandler):
        abstracted_fs = Files
        # The kernel's copy would read past a cut file's end.
        use_sendfile = False if cut_names else FTPHandler.use_sendfile

        def on_connect(self):
            if traffic:
                with open(traffic, "a") as out:
                    out.write("connect\n")

        def pre_process_command(self, line, cmd, arg):
            if log and cmd == "RETR":
                with open(log, "a") as out:
                    out.write(arg + "\n")
            if traffic:
                with open(traffic, "a") as out:
                    out.write(cmd + ("" if cmd == "PASS" or not arg else " " + arg) + "\n")
            super().pre_process_command(line, cmd, arg)

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elr")
    handler = Handler
    handler.authorizer = authorizer
    handler.passive_ports = None
    if speed:
        class Paced(ThrottledDTPHandler):
            """Sends each file at most this many bytes a second from its first byte on, so that a client can stop in
            the middle. pyftpdlib's own count waits only once a second's bytes have gone, which lets a file smaller
            than that go at full speed."""

            write_limit = int(speed)

            def _throttle_bandwidth(self, len_chunk, max_speed):
                now = time.monotonic()
                if not hasattr(self, "_paced_from"):
                    self._paced_from, self._paced_bytes = now, 0
                self._paced_bytes += len_chunk
                ahead = self._paced_bytes / max_speed - (now - self._paced_from)
                if ahead <= 0:
                    return

                def resume():
                    self.add_channel(events=self.ioloop.READ if self.receive else self.ioloop.WRITE)

                self.del_channel()
                self._cancel_throttler()
                self._throttler = self.ioloop.call_later(ahead, resume, _errback=self.handle_error)

        handler.dtp_handler = Paced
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
        serve_ftp(*sys.argv[2:10])
    else:
        serve_http(sys.argv[2])
