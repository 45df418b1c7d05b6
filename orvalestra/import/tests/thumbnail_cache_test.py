"""Shell thumbnails come from the freedesktop.org cache when a thumbnail there was made from the file as it is now,
and are otherwise decoded from the file; the cache is only read."""

import hashlib
import os
import shutil
import subprocess
import tempfile
import unittest
import urllib.parse
from pathlib import Path

from PIL import Image, PngImagePlugin

from product import TOOLS

PROBE = TOOLS / "import_probe"
RED, BLUE = (255, 0, 0), (0, 0, 255)


class ThumbnailCache(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.cache = self.folder / "cache"
        self.normal = self.cache / "thumbnails" / "normal"
        self.normal.mkdir(parents=True)
        self.picture = self.folder / "Holiday photos" / "café 1.jpg"
        self.picture.parent.mkdir()
        Image.new("RGB", (300, 200), BLUE).save(self.picture, quality=95)

    def store(self, uri=None, mtime=None):
        """A thumbnail as the desktop's thumbnailers store it."""
        uri = uri or "file://" + urllib.parse.quote(str(self.picture))
        info = PngImagePlugin.PngInfo()
        info.add_text("Thumb::URI", uri)
        info.add_text("Thumb::MTime", str(int(self.picture.stat().st_mtime) if mtime is None else mtime))
        name = hashlib.md5(uri.encode()).hexdigest() + ".png"
        Image.new("RGB", (128, 85), RED).save(self.normal / name, pnginfo=info)

    def thumbnail(self, path, size):
        out = self.folder / "out.png"
        if out.exists():
            out.unlink()
        environment = dict(os.environ, XDG_CACHE_HOME=str(self.cache), QT_QPA_PLATFORM="offscreen")
        result = subprocess.run([PROBE, "thumbnail", str(path), str(size), str(out)], env=environment)
        if result.returncode != 0:
            return result.returncode, None
        with Image.open(out) as image:
            return 0, (image.size, image.convert("RGB").getpixel((image.width // 2, image.height // 2)))

    def assert_colour(self, found, size, colour):
        code, picture = found
        self.assertEqual(code, 0)
        self.assertEqual(picture[0], size)
        for got, wanted in zip(picture[1], colour):
            self.assertAlmostEqual(got, wanted, delta=8)

    def test_a_current_thumbnail_is_returned(self):
        self.store()
        self.assert_colour(self.thumbnail(self.picture, 128), (128, 85), RED)
        self.assert_colour(self.thumbnail(self.picture, 96), (96, 63), RED)

    def test_a_stale_or_foreign_thumbnail_is_not(self):
        self.store(mtime=int(self.picture.stat().st_mtime) - 3600)
        self.assert_colour(self.thumbnail(self.picture, 128), (128, 85), BLUE)
        self.store(uri="file:///elsewhere/caf%C3%A9%201.jpg")
        self.assert_colour(self.thumbnail(self.picture, 96), (96, 64), BLUE)
        self.assertEqual(len(list(self.normal.iterdir())), 2)

    def test_what_is_no_picture_fails(self):
        text = self.folder / "notes.txt"
        text.write_text("no picture here\n")
        self.assertEqual(self.thumbnail(text, 128), (1, None))
        self.assertEqual(self.thumbnail(self.folder / "missing.jpg", 96), (1, None))


if __name__ == "__main__":
    unittest.main()
