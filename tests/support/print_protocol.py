"""A print-server client that knows only the wire format, and shares no code with the product.

    with Wire.over_pipes(root) as wire:       # or Wire.over_tcp(root), once root.start_listener() has run
        job = wire.add("Studio", description)
        wire.schedule("Studio")
"""

import contextlib
import socket
import struct
import subprocess
from collections import namedtuple

from product import PRODUCT

SERVER = PRODUCT / "spool/ov_print_server"
START, DISABLE, ENABLE = 0, 2, 3
ADMINISTRATOR = 1

Status = namedtuple("Status", "sched_pid enabled enabled_since state job percent state_since reason")


class Refused(Exception):
    """The error reply."""


def as_bytes(text):
    return text if isinstance(text, bytes) else str(text).encode()


def record(printer, job="", selector=0, user_id=0):
    return struct.pack(">64s256sIIIi", as_bytes(printer), as_bytes(job), 0, user_id, 0, selector)


def framed(letter, body=b""):
    """A request or dialogue line with the bytes that it announces."""
    return b"%s:%d\n%s" % (letter.encode(), len(body), body)


def option_text(name="job", options=("-N",)):
    lines = [f"J {name}", "h 0", "u 0", "H studio1", "U ann", "t 1768478400", "T Thu Jan 15 12:00:00 2026"]
    return "".join(f"{line}\n" for line in lines + [f"O {option}" for option in options]).encode()


def job_request(letter, printer, description, name="job", options=("-N",)):
    """An add request, or a transfer request up to its images."""
    lines = option_text(name, options)
    return framed(letter, record(printer, name)) + b"O:%d\n" % lines.count(b"\n") + lines + framed("F", description)


def file_request(letter, name):
    """The start of a put-file (f) or get-file (F) request; the two differ in their byte order."""
    name = as_bytes(name) + b"\0"
    return framed(letter, struct.pack(">12xI" if letter == "f" else "<12xI", len(name))) + name


class Wire:
    """One connection, past its greeting. Reading raises EOFError when the server has gone."""

    def __init__(self, reader, writer, process=None):
        self.reader, self.writer, self.process = reader, writer, process
        if (greeting := reader.readline()) != b"+Go\r\n":
            self.close()
            raise EOFError(greeting)

    @classmethod
    def over_pipes(cls, root, server=SERVER):
        process = root.start(server, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        return cls(process.stdout, process.stdin, process)

    @classmethod
    def over_tcp(cls, root, source=None):
        """`source` is the loopback address to call from, as another host would."""
        with socket.create_connection(("127.0.0.1", root.port), timeout=120,
                                      source_address=(source, 0) if source else None) as connection:
            connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            connection.sendall(b"ov_print_server\r\n")
            return cls(connection.makefile("rb"), connection.makefile("wb"))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        with contextlib.suppress(OSError):
            self.writer.close()
        self.reader.close()

    def send(self, data):
        self.writer.write(data)
        self.writer.flush()

    def line(self):
        line = self.reader.readline()
        if not line.endswith(b"\n"):
            raise EOFError(line)
        return line

    def read(self, count):
        data = self.reader.read(count)
        if len(data) < count:
            raise EOFError(data)
        return data

    def reply_line(self):
        """The first line of a reply. An error reply is read whole and raised."""
        line = self.line()
        if line.startswith(b"Z:"):
            raise Refused(self._text_after(line))
        return line

    def reply(self):
        """The text of a general reply."""
        return self._text_after(self.reply_line())

    def _text_after(self, line):
        count = int(line[2:].split()[1])
        return b"".join(self.line() for _ in range(count)).decode(errors="replace").removesuffix("\n")

    def ask(self, letter, body):
        self.send(framed(letter, body))
        return self.reply()

    def _job_number(self):
        return int(self.reply().split()[0].removeprefix("r-"))

    def add(self, printer, description, name="job", options=("-N",)):
        """Gives the job's number. The job is held back until `schedule`, or until this connection ends."""
        self.send(job_request("A", printer, description, name, options))
        return self._job_number()

    def transfer(self, printer, description, images, name="job", options=("-t", "-N")):
        """Like `add`, with the contents of the images in the order of their numbers."""
        kilobytes = (sum(map(len, images)) + 1023) // 1024
        self.send(job_request("T", printer, description, name, options) + b"C:%d %d\n" % (len(images), kilobytes))
        if self.reply_line().startswith(b"C:0 "):
            self.send(b"".join(framed("F", image) for image in images))
        return self._job_number()

    def save_text(self, printer, job, index, text):
        self.ask("e", record(printer, selector=job, user_id=index) + text)

    def schedule(self, printer, command=START):
        self.ask("S", record(printer, selector=command))

    def on_jobs(self, letter, printer, *jobs):
        """Removes (R), kills (K), resubmits (U) or deletes (C) jobs."""
        self.ask(letter, b"".join(record(printer, f"r-{job}") for job in jobs))

    def watch(self, printer):
        self.ask("W", record(printer))

    def heartbeat(self):
        self.send(b"H:0\n")
        return int(self.reply_line()[2:])

    def jobs(self, printer, saved=False):
        self.send(framed("Q", record(printer, selector=int(saved))))
        entries = self.read(int(self.reply_line()[2:].split()[0]))
        return [int(name.rstrip(b"\0")[2:]) for name, in struct.iter_unpack("256x10s138x", entries)]

    def status(self, printer):
        self.send(framed("P", record(printer)))
        body = self.read(int(self.reply_line().split()[1]))
        return Status(*struct.unpack(">IIiIiii", body[:28]), body[36:].rstrip(b"\0").decode())

    def log(self):
        self.send(framed("l", record("")))
        return self.read(int(self.reply_line().split()[1]))[:-1].decode(errors="replace")
