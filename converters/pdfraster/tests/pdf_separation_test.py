"""Separations, the white underlay, and the reports on a page's inks."""

import subprocess
import unittest
import zlib
from xml.etree import ElementTree

import numpy as np
from PIL import Image, ImageCms

from pdf_case import PRESS, PROCESS, SRGB, PdfCase, noise, plane_options, read_planes
from pdf_files import HELVETICA, Pdf, spot

SPOTS = [f"Spot{number}" for number in range(7)]
OVERPRINT = "/ExtGState << /Over << /op true /OP true /OPM 1 >> /Half << /ca 0.5 >> >>"


def spaces(names):
    return "".join(f"/{name} {spot(name, f'0.{index} 0.5 0.2 0.1')}" for index, name in enumerate(names))


def read_report(stream):
    text = stream.take(stream.count())
    assert text.endswith(b"\0")
    return ElementTree.fromstring(text[:-1])


class Plates(PdfCase):
    def test_seven_spots_give_the_plates_of_ghostscript(self):
        pdf = Pdf()
        mix = pdf.stream("{ 0 }", "/FunctionType 4 /Domain [0 1 0 1 0 1] /Range [0 1 0 1 0 1 0 1]")
        resources = (f"/ColorSpace << {spaces(SPOTS + ['All', 'Magenta'])} "
                     f"/Mix [/DeviceN [/Spot1 /Yellow /Spot6] /DeviceCMYK {mix}] /Again {spot('Spot0', '1 1 0 0')} >> "
                     f"/XObject << /I {pdf.image(np.array([[200, 60]], np.uint8), spot('Spot5'))} >> "
                     f"/Shading << /S << /ShadingType 2 /ColorSpace {spot('Spot4')} /Coords [0 0 400 0] /Function "
                     "<< /FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >> >> >> " + OVERPRINT)
        paints = [f"/{name} cs 0.{9 - index} scn" for index, name in enumerate(SPOTS)]
        paints += ["0.2 0.4 0 0.1 k", "/Mix cs 0.3 0.6 0.9 scn", "/All cs 0.5 scn", "/Magenta cs 0.7 scn",
                   "/Again cs 0.2 scn"]
        # Columns of every paint, crossed by rows of every paint that knock out and then by rows that overprint.
        content = "".join(f"{paint} {20 * index} 0 20 600 re f " for index, paint in enumerate(paints))
        for state, bottom in [("", 0), ("/Over gs", 300)]:
            content += f"q {state} 1 0 0 1 0 {bottom} cm "
            content += "".join(f"{paint} 0 {20 * index} 260 20 re f " for index, paint in enumerate(paints))
            content += "q 0 240 260 20 re W n /S sh Q 260 0 0 20 0 260 cm /I Do Q "
        path = self.save(pdf.page(content, "0 0 260 600", resources))

        subprocess.run(["gs", "-q", "-sDEVICE=tiffsep", "-r72", "-o", self.folder / "gs.tif", path], check=True,
                       capture_output=True)
        names = SPOTS[::-1] + PROCESS
        for name, plane in zip(names, self.planes(path, names), strict=True):
            with self.subTest(name):
                expected = np.asarray(Image.open(self.folder / f"gs({name}).tif"))
                self.assert_close(plane[10::20, 5::10], expected[10::20, 5::10], 2)

    def test_overprinting_keeps_translucent_ink_as_it_is(self):
        content = "q /Half gs 1 0 0 0 k 0 0 72 72 re f Q /Over gs /Spot0 cs 1 scn 0 0 72 72 re f"
        path = self.save(Pdf().page(content, resources=f"/ColorSpace << {spaces(SPOTS)} >> {OVERPRINT}"))
        planes = self.planes(path, ["Cyan", "Spot0", "Absent", "Cyan"])
        self.assert_close(planes.T, (127, 0, 255, 127), 1)

    def test_rgb_is_separated_through_the_blend_profile_and_black_stays_black(self):
        path = self.save(Pdf().page("1 0.4 0.2 rg 0 0 1 1 re f 0 g 1 0 1 1 re f 0 0 0 1 k 2 0 1 1 re f", "0 0 3 1"))
        black = (0, 0, 0, 255)
        self.assert_close(255 - self.planes(path, PROCESS)[:, 0].T, [(0, 153, 204, 0), black, black])
        self.install_blend_profile()
        orange = ImageCms.profileToProfile(Image.new("RGB", (1, 1), (255, 102, 51)), str(SRGB), str(PRESS), 0, "CMYK")
        self.assert_close(255 - self.planes(path, PROCESS)[:, 0].T, [orange.getpixel((0, 0)), black, black], 2)

    def test_without_names_the_planes_are_those_of_the_page(self):
        pdf = Pdf()
        cell = pdf.stream("/C cs 1 scn 0 0 9 9 re f", "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 9 9] "
                          f"/XStep 9 /YStep 9 /Resources << /ColorSpace << /C {spot('InPattern')} >> >>")
        resources = (f"/ColorSpace << {spaces(['InText', 'Unused', 'Black', 'All'])} >> /Pattern << /P {cell} >> "
                     f"/XObject << /I {pdf.image(noise(2, 2), spot('In#20Image'))} >> {HELVETICA}")
        content = "/All cs /Black cs /Pattern cs /P scn 0 0 20 72 re f /InText cs BT /F 30 Tf 30 9 Td (A) Tj ET /I Do"
        path = self.save(pdf.page(content, resources=resources))
        spots = b"InPattern\nInText\nIn Image\n"

        stream = self.stream(path, "-separ", "-sendSpots", "-wuc", "InText", 0)
        stream.profile()
        self.assertEqual((stream.count(), stream.count()), (1, 7))
        self.assertEqual([plane.min() < 255 for plane in read_planes(stream, 8)], [False] * 4 + [True] * 4)
        self.assertEqual(stream.rest(), b"Cyan\nMagenta\nYellow\nBlack\n" + spots + b"WhiteUC\n")

        stream = self.stream(path, "-sendSpots")
        stream.profile()
        stream.pixels()
        self.assertEqual((stream.count(), stream.rest()), (3, spots))


class WhiteUnderlay(PdfCase):
    def page_of(self, **inks):
        """Each ink is an array with its tint for every pixel."""
        pdf = Pdf()
        rows, columns = next(iter(inks.values())).shape
        images = "".join(f"/{name} {pdf.image(tints, spot(name))}" for name, tints in inks.items())
        content = f"/Over gs {columns} 0 0 {rows} 0 0 cm " + "".join(f"/{name} Do " for name in inks)
        return self.save(pdf.page(content, f"0 0 {columns} {rows}", f"/XObject << {images} >> {OVERPRINT}"))

    def test_spread_and_choke_are_a_box_filter_across_bands_and_crops(self):
        tints = np.kron(noise(100, 100) > 150, np.full((13, 11), 9)).astype(np.uint8)
        tints[noise(1300, 1100) == 0] = 200
        path = self.page_of(Gold=tints)
        for distance in (0, 2, -2, 9, -5):
            with self.subTest(distance):
                size = 2 * abs(distance) + 1
                box = lambda rows: sum(rows[i:len(rows) - size + 1 + i] for i in range(size))
                pad = lambda rows: np.pad(rows, [(abs(distance),) * 2, (0, 0)])
                inside = box(pad(np.ones((1100, 1), int)))
                across = box(pad((tints.T > 0) * 255)) * size // inside
                mean = box(pad(across.T)) // size**2
                expected = np.where(mean == 255 if distance < 0 else mean > 0, 0, 255)

                options = ["-wuc", "Gold", 0, "-whiteUC", distance / 72]
                gold, white = self.planes(path, ["Gold"], *options)
                self.assert_close(gold, 255 - tints)
                self.assert_close(white, expected)
                self.assert_close(self.planes(path, ["Cyan"], *options, "-ct", 0.5, "-ch", 0.01)[1], expected[650:663])

    def test_white_ink_and_graded_tints(self):
        row = lambda *tints: np.array([tints], np.uint8)
        path = self.page_of(Gold=row(0, 64, 128, 200, 255, 0, 0), WHITE1=row(0, 0, 0, 0, 0, 127, 128))
        choke = ["-whiteUC", -1 / 72]
        for options, expected in [
            (["-wuc", "Gold", 256], [255, 0, 0, 0, 0, 255, 255]),
            (["-wuc", "Gold", 1], [255, 255, 191, 113, 0, 255, 255]),
            (["-wuc", "Gold", 0, "-wuc", "WHITE1", 0, *choke], [255, 255, 255, 255, 255, 255, 0]),
            (["-wuc", "Gold", 0, "-wuc", "WHITE1", 0, "-wi", 0, *choke], [255, 255, 0, 0, 0, 255, 255]),
        ]:
            with self.subTest(options):
                self.assert_close(self.planes(path, ["Cyan"], *options)[1], expected)


class Reports(PdfCase):
    def report(self, path, option, names=PROCESS):
        stream = self.stream(path, *plane_options(names), option)
        stream.profile()
        read_planes(stream, stream.count())
        return read_report(stream)

    def test_each_spot_gets_its_own_lab_value(self):
        lab = "[/Lab << /WhitePoint [0.9642 1 0.8249] >>]"
        inks = {f"Ink{n}": (10 + 2 * n, n - 20, 30 - n) for n in range(40)}
        resources = "".join(f"/{name} {spot(name, '%d %d %d' % colour, lab)}" for name, colour in inks.items())
        resources += f"/Red {spot('Red', '1 0 0', '/DeviceRGB')}"
        inks["Red"] = (54.29, 80.8, 69.89)
        content = "".join(f"/{name} cs 0 0 1 1 re f " for name in inks)
        labs = self.report(self.save(Pdf().page(content, resources=f"/ColorSpace << {resources} >>")), "-ssl",
                           list(inks)[::-1])
        self.assertEqual((labs.get("Count"), [each.get("Name") for each in labs]), ("41", list(inks)))
        encoded = np.array([[int(each.findtext(tag)) for tag in "Lab"] for each in labs])
        np.testing.assert_allclose((encoded - (0, 32768, 32768)) / (652.8, 256, 256), list(inks.values()), atol=0.05)

    def test_the_illustrator_ink_list(self):
        lines = ["3 /Int (inklst.count) ,",
                 "(Gold & <Co>) /String (ink0.name) ,", "22.5 /Real (ink0.angle) ,", "60 /Real (ink0.frequency) ,",
                 "({ exch pop )", "(abs neg } bind) /String (ink0.spotfunc) ,", "1 /Int (ink0.print) ,",
                 "(Two) /String (ink1.name) ,", "0 /Int (ink1.print) ,", "() /String (ink1.spotfunc) ,",
                 "0 /Int (ink2.print) ,", "({ other }) /String (ink2.spotfunc) ,",
                 "; end", "(Late) /String (ink2.name) ,", ""]
        text = "".join("\r\n%_" + line for line in lines).encode()
        for data in (text, b"%AI12_CompressedData" + zlib.compress(text)):
            pdf = Pdf()
            blocks = f"/AIPDFPrivateData1 {pdf.stream(data[:50])} /AIPDFPrivateData2 {pdf.stream(data[50:])}"
            pdf.page("", entries=f"/PieceInfo << /Illustrator << /Private << {blocks} >> >> >>")
            inks = self.report(self.save(pdf), "-sid")
            self.assertEqual(inks.get("Count"), "3")
            fields = ["Angle", "Frequency", "SpotType", "Print"]
            self.assertEqual([(ink.get("Name"), *map(ink.findtext, fields)) for ink in inks],
                             [("Gold & <Co>", "22.5", "60", "line", "1"), ("Two", "0", "0", "dot", "0"),
                              ("", "0", "0", "", "0")])


if __name__ == "__main__":
    unittest.main()
