"""A stand-in for a networked Canon PRO printer on loopback: its command exchange over HTTP, answered from
capability and media files that it makes itself, and a sink for the print jobs.

    with CanonPrinter(media=30) as printer:
        gateways.connect(printer.device)          # "127.0.0.1/<print port>"
        root.settings(printer.settings())          # the ports and the short waits of the tests
        ...
        printer.documents                          # what the gateway sent, each checked with xmllint
"""

import contextlib
import re
import socket
import subprocess
import threading
import time
import xml.etree.ElementTree as ElementTree

from tcp_sink import TcpSink

COMMON = "http://www.canon.com/ns/cmd/2008/07/common/"
IVEC = "{" + COMMON + "}"
# The byte counts of the documents that never change.
FIXED_SIZES = {("GetStatus", "print"): 248, ("GetCapability", "print"): 252, ("GetCapability", "media"): 293,
               ("StartResource", "media"): 261, ("SetJobConfiguration", "print"): 396, ("EndJob", "print"): 307}
PAGE_SIZES = [("iso_a4_210x297mm", 21000, 29700), ("na_letter_8.5x11in", 21590, 27940),
              ("na_arch-d_24x36in", 60960, 91440), ("UserDefinitionSize", 0, 0), ("iso_a2_420x594mm", 42000, 59400)]
TRAYS = [("auto", "auto", "auto"), ("roll_1", "ROLL1", "roll_1"), ("manual_1", "CUT_SHEET", "manual_1")]


def reply(operation, service="print", params=""):
    return (f'<?xml version="1.0" encoding="utf-8" ?><cmd xmlns:ivec="{COMMON}"><ivec:contents>'
            f'<ivec:operation>{operation}</ivec:operation><ivec:param_set servicetype="{service}">{params}'
            f'</ivec:param_set></ivec:contents></cmd>').encode()


def capability_document(clear_coat=True, padding=0, desktop=False):
    """Its page sizes and trays as the large-format printers list them, by page size with margins per bin, or as the
    desktop printer does, by print area with margins per page size; there only A4 prints without borders."""
    params = "<ivec:inputbin>" + ",".join(bin for bin, _, _ in TRAYS) + "</ivec:inputbin>"
    params += "".join(f'<ivec:inputbinid inputbin="{bin}">{ident}</ivec:inputbinid>' for bin, ident, _ in TRAYS)
    params += "".join(f'<ivec:inputbin_logical_name inputbin="{bin}">{logical}</ivec:inputbin_logical_name>'
                      for bin, _, logical in TRAYS)
    for name, width, height in PAGE_SIZES:
        params += f'<ivec:papersize_size papersize="{name}">{width},{height}</ivec:papersize_size>'
    if desktop:
        params += "".join(f'<ivec:printarea_border papersize="{name}"/>' for name, _, _ in PAGE_SIZES)
        params += '<ivec:printarea_borderless papersize="iso_a4_210x297mm"/>'
        params += "".join(f'<ivec:margin_border papersize="{name}">300,340,500,340</ivec:margin_border>'
                          for name, _, _ in PAGE_SIZES)
        params += '<ivec:margin_borderless papersize="iso_a4_210x297mm">-200,-280,-500,-280</ivec:margin_borderless>'
    else:
        params += '<ivec:margin_border inputbin="auto">300,300,300,300</ivec:margin_border>'
        params += '<ivec:margin_borderless inputbin="auto">-300,-300,-300,-300</ivec:margin_borderless>'
    if clear_coat:
        params += "<ivec:clearcoat>auto,all</ivec:clearcoat>"
    if padding:
        params += f"<!-- {'x' * padding} -->"
    return reply("GetCapability", params=params)


class Medium:
    def __init__(self, number, checksum="1", icc=None):
        self.id = f"M{number:03d}"
        self.number = number
        self.checksum = checksum
        self.name = f"Stand-in Paper {number}"
        self.icc = icc or f"medium{number}.icc"

    def name_file(self):
        return (f'<?xml version="1.0" encoding="utf-8"?><medianame><medianame_item language="JP">x</medianame_item>'
                f'<medianame_item language="EN">{self.name}</medianame_item></medianame>').encode()

    def info_file(self, qualities=(("fine", "8"), ("normal", "16"), ("draft", "12"))):
        purposes = "".join(
            f'<printquality_rgb threeposition="{name}" type="q_{name}"><output_icc>{self.icc}</output_icc>'
            f'<availableresolution>600</availableresolution><bit>{bits}</bit></printquality_rgb>'
            for name, bits in qualities)
        return (f'<?xml version="1.0" encoding="utf-8"?><medium><bk_ink_type>PBK</bk_ink_type>'
                f'<unsupported_papersize>unconstrained</unsupported_papersize>'
                f'<recommended_papersize_25mmmargin>unconstrained</recommended_papersize_25mmmargin>'
                f'<printarea>unconstrained</printarea><availableinputbinid>ROLL1,CUT_SHEET</availableinputbinid>'
                f'<printcolormode><availableborderlessprint>OFF,ON</availableborderlessprint><borderlessprint>'
                f'<print_purpose>{purposes}</print_purpose></borderlessprint></printcolormode></medium>').encode()


def media_list(media):
    entries = "".join(f'<ivec:papertype_info id="{m.id}"><ivec:checksum>{m.checksum}</ivec:checksum>'
                      f'</ivec:papertype_info>' for m in media)
    return reply("GetCapability", "media", f"<ivec:papertype_info_list>{entries}</ivec:papertype_info_list>")


def check_document(document):
    """The operation and service of a command, after xmllint has read it."""
    result = subprocess.run(["xmllint", "--noout", "-"], input=document, capture_output=True)
    if result.returncode != 0:
        raise AssertionError(f"xmllint refuses {document!r}: {result.stderr.decode()}")
    root = ElementTree.fromstring(document)
    operation = root.find(f"{IVEC}contents/{IVEC}operation").text
    service = root.find(f"{IVEC}contents/{IVEC}param_set").get("servicetype")
    expected = FIXED_SIZES.get((operation, service))
    if expected is not None and len(document) != expected:
        raise AssertionError(f"{operation} has {len(document)} bytes, not {expected}")
    return operation, service, root


class CanonPrinter:
    """`behaviour` maps an operation to the answers of its next GETs: "204", "409", "503", "timeout", "plain"
    (Content-Length), "bare" (neither length nor chunks); anything else, or an empty list, answers chunked."""

    def __init__(self, media=3, clear_coat=True, capability_padding=0, keep=True, desktop=False):
        """Without `keep` the sink only counts what it gets; `desktop` lists its sizes as the PRO-1000 does."""
        self.desktop = desktop
        self.media = [Medium(n) for n in range(1, media + 1)]
        self.clear_coat = clear_coat
        self.capability_padding = capability_padding
        self.behaviour = {}
        self.documents = []
        self.gets = []
        self.resource_fetches = []
        self.errors = []
        self.job_id = "31415926"
        # Seconds before each answer.
        self.delay = 0
        # Operations whose POST is answered with a head longer than the exchange takes.
        self.long_post_heads = set()
        self._lock = threading.Lock()
        self._listener = socket.create_server(("127.0.0.1", 0))
        self.command_port = self._listener.getsockname()[1]
        self.sink = TcpSink(keep=keep)
        self.device = self.sink.device
        self._running = True
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def settings(self):
        """The [Canon] section that points the gateway here, with short waits between attempts. A session's time
        bounds its whole exchange, and on a busy machine the stand-in may take a second or more for each answer, since
        it checks every command with xmllint first: both sessions get the time of a media download, which leaves a
        loaded machine room for every exchange. A test whose printer is meant to run out of time shortens them."""
        return {"CommandPort": self.command_port, "PrintPort": self.sink.port, "ConnectMs": 2000,
                "CommandSessionMs": 20000, "ResourceSessionMs": 20000, "PollMs": 100, "BusyRetryMs": 50,
                "TimeoutRetryMs": 50, "ResourceTimeoutRetryMs": 50}

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        self._running = False
        with contextlib.suppress(OSError):
            self._listener.shutdown(socket.SHUT_RDWR)
        self._listener.close()
        self.sink.close()
        if self.errors:
            raise AssertionError("; ".join(self.errors))

    def operations(self):
        return [operation for operation, _, _ in self.documents]

    def _serve(self):
        while self._running:
            try:
                connection, _ = self._listener.accept()
            except OSError:
                return
            threading.Thread(target=self._talk, args=(connection,), daemon=True).start()

    def _talk(self, connection):
        pending = None
        buffer = b""
        with connection, contextlib.suppress(OSError):
            while True:
                while b"\r\n\r\n" not in buffer:
                    piece = connection.recv(65536)
                    if not piece:
                        return
                    buffer += piece
                head, buffer = buffer.split(b"\r\n\r\n", 1)
                lines = head.decode().split("\r\n")
                method, path, _ = lines[0].split(" ")
                fields = dict(line.split(": ", 1) for line in lines[1:])
                if path not in ("/canon/ij/command2/port1", "/canon/ij/command2/port2"):
                    self.errors.append(f"a request for {path}")
                if method == "POST":
                    length = int(fields["Content-Length"])
                    while len(buffer) < length:
                        buffer += connection.recv(65536)
                    document, buffer = buffer[:length], buffer[length:]
                    try:
                        operation, service, root = check_document(document)
                    except AssertionError as error:
                        self.errors.append(str(error))
                        return
                    with self._lock:
                        self.documents.append((operation, service, document))
                    pending = (operation, service, root)
                    padding = b"X-Padding: " + b"x" * 1100 + b"\r\n" if operation in self.long_post_heads else b""
                    connection.sendall(b"HTTP/1.1 200 OK\r\n" + padding + b"Content-Length: 0\r\n\r\n")
                else:
                    self.gets.append(time.monotonic())
                    if not self._answer(connection, pending):
                        return

    def _answer(self, connection, pending):
        operation, service, root = pending
        time.sleep(self.delay)
        script = self.behaviour.get(operation, [])
        how = script.pop(0) if script else "chunked"
        if how == "204":
            connection.sendall(b"HTTP/1.1 204 No Content\r\n\r\n")
            return True
        if how in ("409", "503"):
            connection.sendall(f"HTTP/1.1 {how} Busy\r\nContent-Length: 0\r\n\r\n".encode())
            return True
        if how == "timeout":
            # Silent until the gateway gives up on the answer and hangs up.
            connection.settimeout(60)
            while connection.recv(65536):
                pass
            return False
        body = self._body(operation, service, root)
        if how == "garbage":
            body = bytes(range(256)) * 4
        if how == "trickle":
            # A byte every half second, each soon enough for any wait for the next one.
            for byte in b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body) + body:
                connection.sendall(bytes([byte]))
                time.sleep(0.5)
            return True
        if how == "plain":
            connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body) + body)
        elif how == "bare":
            connection.sendall(b"HTTP/1.1 200 OK\r\n\r\n" + body)
            return False
        else:
            chunks = b"".join(b"%x\r\n%s\r\n" % (len(body[at:at + 50000]), body[at:at + 50000])
                              for at in range(0, len(body), 50000))
            connection.sendall(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + b"0\r\n\r\n")
        return True

    def _body(self, operation, service, root):
        params = root.find(f"{IVEC}contents/{IVEC}param_set")
        if operation == "GetCapability" and service == "print":
            return capability_document(self.clear_coat, self.capability_padding, self.desktop)
        if operation == "GetStatus":
            return reply("GetStatus", params="<ivec:response>OK</ivec:response>")
        if operation == "GetCapability":
            return media_list(self.media)
        if operation == "StartResource":
            return reply("StartResource", "media", f"<ivec:jobID>{self.job_id}</ivec:jobID>")
        if operation == "ReceiveData":
            if params.find(f"{IVEC}jobID").text != self.job_id:
                self.errors.append("ReceiveData without the printer's job identifier")
            wanted = params.find(f"{IVEC}custom_papertype").text
            kind = params.find(f"{IVEC}format").text
            self.resource_fetches.append((wanted, kind))
            medium = next((m for m in self.media if m.id == wanted), None)
            content = b"" if medium is None else medium.name_file() if kind == "media_name" else medium.info_file()
            return reply("ReceiveData", "media") + content
        if operation == "EndResource":
            if params.find(f"{IVEC}jobID").text != self.job_id:
                self.errors.append("EndResource without the printer's job identifier")
            return reply("EndResource", "media")
        return reply(operation, service)


def split_commands(stream):
    """The printer's side of a print job: the documents before the raster, the raster blocks with their continue
    flags, and the documents after it."""
    documents, blocks = [], []
    at = 0
    while at < len(stream):
        start = stream.index(b"<?xml", at)
        end = stream.index(b"</cmd>", start) + len(b"</cmd>")
        document = stream[start:end]
        operation, _, root = check_document(document)
        at = end
        if operation == "SendData":
            params = root.find(f"{IVEC}contents/{IVEC}param_set")
            size = int(params.find(f"{IVEC}datasize").text)
            blocks.append((params.find(f"{IVEC}continue").text, stream[at:at + size]))
            at += size
        documents.append((operation, document))
    return documents, blocks


def decode_raster(data, columns, byte_rows):
    """Undoes the stand-in compressor: the rows of each plane (None for a skipped row), and the commands seen."""
    rows, commands, previous, current = [], [], None, []
    at = 0
    pattern = re.compile(rb"\x1b\*b(\d+)([VWY])")
    while at < len(data):
        match = pattern.match(data, at)
        if not match:
            at += 1
            continue
        count, letter = int(match[1]), match[2]
        at = match.end()
        if letter == b"Y":
            commands.append(("skip", count))
            rows.extend([None] * count)
            previous = None
            continue
        payload = data[at:at + count]
        at += count
        tag, body = payload[0], payload[1:]
        commands.append(("seeded" if tag else "alone", len(current)))
        plane = len(current)
        if tag:
            body = bytes(a ^ b for a, b in zip(body, previous[plane]))
        current.append(body)
        if letter == b"W":
            if len(current) != byte_rows:
                raise AssertionError(f"a row of {len(current)} transfers")
            rows.append(current)
            previous, current = current, []
    return rows, commands
