"""Writes TIFF, Photoshop and PNG files from numpy arrays, in the variants that picture libraries will not write."""

import struct
import subprocess
import zlib

import numpy as np

WHITE_IS_ZERO, GRAY, RGB, PALETTE, CMYK, YCBCR, CIELAB, ICCLAB = 0, 1, 2, 3, 5, 6, 8, 9
SHORT, LONG, RATIONAL, UNDEFINED = 3, 4, 5, 7


def noise(rows, columns, samples, dtype=np.uint8, seed=1):
    return np.random.default_rng(seed).integers(0, np.iinfo(dtype).max + 1, (rows, columns, samples), dtype)


def pack_samples(pixels, bits):
    """Rows of `bits`-wide samples, high bit first, each row padded to whole bytes."""
    spread = (pixels.reshape(len(pixels), -1, 1) >> np.arange(bits - 1, -1, -1)) & 1
    return np.packbits(spread.reshape(len(pixels), -1).astype(np.uint8), axis=1)


def tiff_directory(tags):
    """The start of a little-endian TIFF file whose one strip follows directly; `tags` maps a tag to (type, values)."""
    def encode(kind, values):
        return bytes(values) if kind == UNDEFINED else np.array(values, "<u2" if kind == SHORT else "<u4").tobytes()

    def build(data_offset):
        entries, outside = b"", b""
        for tag, (kind, values) in sorted({**tags, 273: (LONG, [data_offset])}.items()):
            field = encode(kind, values)
            if len(field) > 4:
                offset = 14 + 12 * (len(tags) + 1) + len(outside)
                outside += field + bytes(len(field) % 2)
                field = struct.pack("<I", offset)
            count = len(values) // 2 if kind == RATIONAL else len(values)
            entries += struct.pack("<HHI4s", tag, kind, count, field)
        return b"II*\0" + struct.pack("<IH", 8, len(tags) + 1) + entries + bytes(4) + outside

    return build(len(build(0)))


def tiff_tags(shape, bits, photometric, data_size):
    rows, columns, samples = shape
    return {256: (LONG, [columns]), 257: (LONG, [rows]), 258: (SHORT, [bits] * samples), 262: (SHORT, [photometric]),
            277: (SHORT, [samples]), 279: (LONG, [data_size])}


def write_tiff(path, pixels, photometric=None, bits=None, extra=(), dpi=None, profile=None, tags=None):
    """`extra` says what each extra sample is: 0 unstated, 1 premultiplied alpha, 2 plain alpha."""
    if photometric is None:
        photometric = {1: GRAY, 3: RGB, 4: CMYK}[pixels.shape[2] - len(extra)]
    data = (pack_samples(pixels, bits) if bits else pixels).tobytes()
    fields = tiff_tags(pixels.shape, bits or 8 * pixels.itemsize, photometric, len(data))
    if pixels.dtype.kind == "f":
        fields[339] = (SHORT, [3] * pixels.shape[2])
    if extra:
        fields[338] = (SHORT, extra)
    if dpi:
        fields[282] = fields[283] = (RATIONAL, [dpi, 1])
    if profile:
        fields[34675] = (UNDEFINED, profile)
    path.write_bytes(tiff_directory({**fields, **(tags or {})}) + data)
    return path


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path, pixels, colour_type, bits=None, interlaced=False, chunks=()):
    bits = bits or 8 * pixels.itemsize
    passes = [(0, 0, 8, 8), (0, 4, 8, 8), (4, 0, 8, 4), (0, 2, 4, 4), (2, 0, 4, 2), (0, 1, 2, 2), (1, 0, 2, 1)]
    data = b""
    for top, left, down, across in passes if interlaced else [(0, 0, 1, 1)]:
        part = pixels[top::down, left::across]
        if part.size:
            data += b"".join(b"\0" + row.tobytes() for row in pack_samples(part, bits))
    header = struct.pack(">IIBBBBB", pixels.shape[1], pixels.shape[0], bits, colour_type, 0, 0, interlaced)
    chunks = [(b"IHDR", header), *chunks, (b"IDAT", zlib.compress(data)), (b"IEND", b"")]
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(png_chunk(*chunk) for chunk in chunks))
    return path


def psd_section(data):
    return struct.pack(">I", len(data)) + data


def psd_channels(pixels, compression):
    """Image data: the compression word, then each channel's rows. PackBits rows are literals behind a no-op."""
    rows = [row.astype(row.dtype.newbyteorder(">")).tobytes() for plane in pixels.transpose(2, 0, 1) for row in plane]
    table = b""
    if compression:
        pieces = [[row[at:at + 128] for at in range(0, len(row), 128)] for row in rows]
        rows = [b"\x80" + b"".join(bytes([len(piece) - 1]) + piece for piece in row) for row in pieces]
        table = b"".join(struct.pack(">H", len(row)) for row in rows)
    return struct.pack(">H", compression) + table + b"".join(rows)


def psd_layers(layers, compression, merged_transparency=True):
    """The content of a layer section; each layer is (top, left, {channel id: array of rows and columns}). A negative
    layer count says that the merged picture's first extra channel is its transparency."""
    records, data = b"", b""
    for top, left, channels in layers:
        height, width = next(iter(channels.values())).shape
        records += struct.pack(">4iH", top, left, top + height, left + width, len(channels))
        for identifier, plane in channels.items():
            stored = psd_channels(plane[..., None], compression)
            records += struct.pack(">hI", identifier, len(stored))
            data += stored
        records += b"8BIMnorm\xff\0\0\0" + psd_section(bytes(12))
    count = -len(layers) if merged_transparency else len(layers)
    return psd_section(struct.pack(">h", count) + records + data)


def psd_start(shape, bits, mode, colour_map=b"", resources=(), layers=b"", version=1):
    """Everything before the image data; each resource is (id, name, data)."""
    blocks = b""
    for identifier, name, data in resources:
        blocks += b"8BIM" + struct.pack(">HB", identifier, len(name)) + name + bytes(1 - len(name) % 2)
        blocks += psd_section(data) + bytes(len(data) % 2)
    header = b"8BPS" + struct.pack(">H6xHIIHH", version, shape[2], shape[0], shape[1], bits, mode)
    return header + psd_section(colour_map) + psd_section(blocks) + psd_section(layers)


def write_psd(path, pixels, mode, compression=0, **sections):
    path.write_bytes(psd_start(pixels.shape, 8 * pixels.itemsize, mode, **sections) + psd_channels(pixels, compression))
    return path


def tiffinfo(path):
    """What libtiff's `tiffinfo` says of a file once it has read all of its strips. Any complaint fails."""
    result = subprocess.run(["tiffinfo", "-D", path], capture_output=True, text=True)
    if result.returncode != 0 or result.stderr:
        raise AssertionError(f"tiffinfo {path} ended with {result.returncode}: {result.stderr}")
    return result.stdout
