"""Writes job descriptions, sharing no code with the product.

    text = description(block(picture, (10, 20, 300, 200), ROTATE=1), page=(8.5, 11), MEDIA_TYPE=3)

Keyword arguments are the description's own keywords, with "_" for a blank. A tuple gives several numbers, and None
leaves a line out.
"""

from pathlib import Path

from product import SOURCE

FILE_TYPES = {".tif": 1, ".svg": 2, ".pdf": 3, ".jpg": 4, ".psd": 5, ".png": 6}
KEYWORDS_WITH_BLANKS = {"PRINTER_TYPE", "MEDIA_TYPE", "MEDIA_SIZE", "CUSTOM_SIZE"}


def lines(**keywords):
    text = ""
    for keyword, value in keywords.items():
        if keyword in KEYWORDS_WITH_BLANKS:
            keyword = keyword.replace("_", " ")
        if isinstance(value, (tuple, list)):
            value = "".join(f" {number}" for number in value)
        if value is not None:
            text += f"{keyword}:{value}\n"
    return text


def tiles(position, copies=(1, 1), spacing=(0, 0), dpi=360):
    """The placement keywords, rounded as the layout program rounds them. All lengths are given in dots."""
    keywords = {"POSITION": position}
    for axis, letter, side in [(0, "X", "WIDTH"), (1, "Y", "HEIGHT")]:
        start, size = position[axis], position[axis + 2]
        gaps = -(-copies[axis] // 1) - 1
        keywords |= {f"TILE{letter}": f"{start / dpi:.4f}",
                     f"TILED{side}": f"{(copies[axis] * size + gaps * spacing[axis]) / dpi:.4f}",
                     f"TILES{letter}": f"{copies[axis]:.2f}",
                     f"TILEIMG{side}": f"{size / dpi:.3f}",
                     f"TILE{letter}SPACE": f"{spacing[axis] / dpi:.3f}"}
    return keywords


def plane(name, position, screen=(10, 45, 45), addendum="", **keywords):
    """The entry of one separation plane; `screen` is the dot shape, the lines per inch and the angle."""
    keywords = {"POSITION": position, **keywords}
    rotation = keywords.pop("ROTATE", 0)
    return lines(SEPARATION=name, HALFTONE_PARAMS=screen, SEPARATION_ADDENDUM=addendum, **keywords, ROTATE=rotation)


def block(file, position=(0, 0, -1, -1), planes=(), **keywords):
    """A region block, but for its number. The file type follows from the file's suffix unless it is given."""
    kind = keywords.pop("FILETYPE", FILE_TYPES.get(Path(file).suffix, 3))
    own = lines(**{"POSITION": position, "MONBLKPT": 0, **keywords})
    return lines(FILENAME=file, FILETYPE=kind, SEPARATIONS=len(planes) or None) + "".join(planes) + own


def description(*blocks, page=(1, 1), after_header="", **keywords):
    """The first block is the topmost. Without PAGE_MARGINS, `page` is the printable area, in inches."""
    header = {"JOBNAME": "job", "IMAGES": len(blocks), "COPIES": 1, "MEDIA_TYPE": 1, "INKSET": 0, "PAGES": 1,
              "PAGE": (0, 0, *page), "MEDIA_SIZE": -2, "CUSTOM_SIZE": page, "DPI": 360, "INKEDAREA": 0, **keywords}
    return lines(**header) + after_header + "".join(f"REGION:{number}\n{text}" for number, text in enumerate(blocks))


def example(name, **header_keywords):
    """The bytes of a description in examples/, with further header lines in front."""
    return lines(**header_keywords).encode() + (SOURCE / "examples" / name).read_bytes()
