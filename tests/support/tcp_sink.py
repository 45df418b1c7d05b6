"""A stand-in for a network printer: it takes connections on loopback and keeps what each one brought.

    with TcpSink() as sink:
        ... print to sink.device ...
        stream = sink.job()
"""

import contextlib
import socket
import threading

from product import wait_until


class TcpSink:
    def __init__(self, hang_up_after=None, keep=True):
        """With `hang_up_after` it closes each connection once it has that many bytes. Without `keep` it only counts."""
        self._hang_up_after = hang_up_after
        self._keep = keep
        self._listener = socket.create_server(("127.0.0.1", 0))
        self._connection = None
        self.port = self._listener.getsockname()[1]
        # As the device field of ov_config has it.
        self.device = f"127.0.0.1/{self.port}"
        # The bytes of each finished connection, those of a status check (none) included.
        self.jobs = []
        # Over all connections, the open one too.
        self.received = 0
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def job(self):
        """Waits for a connection to end, and takes the oldest from `jobs`."""
        wait_until(lambda: self.jobs, "a job at the printer")
        return self.jobs.pop(0)

    def close(self):
        for open_socket in filter(None, [self._listener, self._connection]):
            with contextlib.suppress(OSError):
                open_socket.shutdown(socket.SHUT_RDWR)
        self._thread.join()
        self._listener.close()

    def _serve(self):
        with contextlib.suppress(OSError):
            while True:
                self._connection, _ = self._listener.accept()
                with self._connection:
                    self.jobs.append(self._receive())

    def _receive(self):
        pieces, buffer = [], bytearray(1 << 20)
        room = float("inf") if self._hang_up_after is None else self._hang_up_after
        with contextlib.suppress(ConnectionError):
            while room > 0 and (count := self._connection.recv_into(buffer, min(room, len(buffer)))):
                if self._keep:
                    pieces.append(buffer[:count])
                room -= count
                self.received += count
        return b"".join(pieces)
