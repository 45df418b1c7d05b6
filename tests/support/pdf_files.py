"""Writes small PDF files from page descriptions, for tests and benchmarks."""

import zlib
from pathlib import Path

HELVETICA = "/Font << /F << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>"


def spot(name, values="0 1 0 0", alternate="/DeviceCMYK"):
    """A Separation colour space whose full tint looks like `values`."""
    zeros = " ".join("0" for _ in values.split())
    return f"[/Separation /{name} {alternate} << /FunctionType 2 /Domain [0 1] /C0 [{zeros}] /C1 [{values}] /N 1 >>]"


class Pdf:
    """Methods that add an object return a reference to it, as text."""

    def __init__(self):
        self.objects = [b"", b""]  # the catalogue and the page tree
        self.pages = []

    def add(self, body):
        self.objects.append(body if isinstance(body, bytes) else body.encode())
        return f"{len(self.objects)} 0 R"

    def stream(self, data, entries="", deflate=False):
        data = data.encode() if isinstance(data, str) else data
        if deflate:
            data = zlib.compress(data, 1)
            entries += " /Filter /FlateDecode"
        return self.add(f"<< {entries} /Length {len(data)} >>\nstream\n".encode() + data + b"\nendstream")

    def raw_image(self, data, columns, rows, entries, deflate=False):
        return self.stream(data, f"/Subtype /Image /Width {columns} /Height {rows} {entries}", deflate)

    def image(self, samples, space, entries=""):
        """From an array of rows, columns and perhaps components."""
        entries += f" /ColorSpace {space} /BitsPerComponent {8 * samples.itemsize}"
        big_endian = samples.astype(samples.dtype.newbyteorder(">"))
        return self.raw_image(big_endian.tobytes(), samples.shape[1], samples.shape[0], entries, deflate=True)

    def form(self, content, box, entries=""):
        return self.stream(content, f"/Subtype /Form /BBox [{box}] {entries}")

    def profile(self, path, components):
        return self.stream(Path(path).read_bytes(), f"/N {components}")

    def page(self, content, box="0 0 72 72", resources="", entries="", deflate=False):
        contents = self.stream(content, deflate=deflate)
        self.pages.append(self.add(f"<< /Type /Page /Parent 2 0 R /MediaBox [{box}] /Contents {contents} "
                                   f"/Resources << {resources} >> {entries} >>"))
        return self

    def save(self, path, catalogue=""):
        self.objects[0] = f"<< /Type /Catalog /Pages 2 0 R {catalogue} >>".encode()
        self.objects[1] = f"<< /Type /Pages /Count {len(self.pages)} /Kids [{' '.join(self.pages)}] >>".encode()
        data = bytearray(b"%PDF-1.6\n")
        table = f"xref\n0 {len(self.objects) + 1}\n0000000000 65535 f \n"
        for number, body in enumerate(self.objects, 1):
            table += f"{len(data):010} 00000 n \n"
            data += b"%d 0 obj\n%s\nendobj\n" % (number, body)
        trailer = f"trailer\n<< /Size {len(self.objects) + 1} /Root 1 0 R >>\nstartxref\n{len(data)}\n%%EOF\n"
        Path(path).write_bytes(data + table.encode() + trailer.encode())
        return path
