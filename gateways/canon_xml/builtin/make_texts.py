#!/usr/bin/env python3
"""Writes the three built-in capability answers, for installations without a printer, from the media and page-size
names of each model family. Sizes come from the page names; margins, inks, qualities and trays follow the families'
rules below. Run it after changing a list; the XML files are what the gateway embeds."""

import re
import sys
from pathlib import Path

A_MEDIA = ["Matte Photo Paper", "Plain Paper", "Photo Paper Pro Premium Matte", "Photo Paper Plus Semi-gloss",
           "Photo Paper Plus Glossy II", "Photo Paper Pro Platinum", "Heavyweight Fine Art Paper",
           "Extra Heavyweight Fine Art Paper", "Lightweight Photo Paper", "Heavyweight Photo Paper",
           "Japanese Paper Washi", "Photo Paper Pro Luster", "Hagaki A", "Ink Jet Hagaki", "Hagaki",
           "Premium Fine Art Smooth", "Canvas", "Highest Density Fine Art Paper", "Baryta Photo Paper",
           "Quillmere_Media2"]
A_SIZES = ["na_index-4x6_4x6in", "na_5x7_5x7in", "na_letter_8.5x11in", "iso_a5_148x210mm", "iso_a4_210x297mm",
           "iso_a3_297x420mm", "jis_b5_182x257mm", "jis_b4_257x364mm", "jpn_hagaki_100x148mm",
           "custom_canon_89x127mm", "custom_canon_127x178mm", "custom_canon_203x254mm", "custom_canon_329x483mm",
           "custom_canon_254x304mm", "custom_canon_355x431mm", "na_legal_8.5x14in", "iso_a2_420x594mm",
           "na_c_17x22in", "jis_b3_364x515mm", "na_ledger_11x17in", "custom_canon_200x148mm",
           "custom_canon_8.5x11in_blank25mm", "custom_canon_210x297mm_blank25mm", "custom_canon_297x420mm_blank25mm",
           "custom_canon_329x483mm_blank25mm", "custom_canon_420x594mm_blank25mm", "custom_canon_17x22in_blank25mm",
           "custom_canon_11x17in_blank25mm", "custom_canon_210x594mm"]
B_MEDIA = ["Canon Coated Paper", "Synthetic Paper", "Adhesive Synthetic Paper", "Canon Proofing Paper", "Special 1",
           "Special 2", "Special 3", "Special 4", "Special 5", "Special 6", "Special 7", "Fine Art Photo",
           "Fine Art Heavyweight Photo", "Fine Art Textured", "Canvas Matte", "Plain Paper", "Fabric Banner",
           "Canon PhotoPaper ProPremiumMatte", "Backprint Film", "Canon Matt Coated Paper 140g",
           "Canon Matte Coated Paper 90gsm", "Canon Premium RC Photo Luster", "Canon Artistic Matte Canvas",
           "Canon Artistic Satin Canvas", "Canon Scrim Banner Vinyl", "Canon Photo Paper Pro Platinum",
           "Canon Backlit Film HG", "Canon Flame-Resistant Cloth HG", "Canon Premium Plain Paper 80",
           "Thin Fabric Banner 3", "Canon Hi Resolution Coated Bond", "Canon Glossy Photo Paper HG 170",
           "Canon Semi-GlossyPhotoPaperHG170", "Canon Glossy Photo Paper HG 255", "Canon Semi-GlossyPhotoPaperHG255",
           "Canon Premium Glossy Paper 2 280", "Canon PremiumSemi-GlossyPpr2 280", "Canon Glossy Photo Paper 170gsm",
           "Canon Satin Photo Paper 170gsm", "Canon Glossy Photo Paper 200gsm", "Canon Satin Photo Paper 200gsm",
           "Canon Glossy Photo Paper 240gsm", "Canon Satin Photo Paper 240gsm", "Heavyweight Fine Art Paper",
           "Extra Heavyweight Fine Art Paper", "Lightweight Coated Paper", "Heavyweight Coated Paper",
           "Adhesive Vinyl", "Banner Vinyl", "Glossy Film", "Newsprint for Proofing", "Japanese Paper Washi",
           "Canon Heavyweight Coated PaperHG", "Canon Photo Paper Pro Luster", "Plain Paper (Instant-dry)",
           "Canon PhotoPprProPremiumMatte A", "Canon Premium Fine Art Smooth", "Canvas", "Lightweight Proofing Paper",
           "Middleweight Proofing Paper", "Highest Density Fine Art Paper", "Lightweight Photo Paper A",
           "Heavyweight Photo Paper A", "OV GlossyPhoto 240", "HahnPhSilkBaryta310"]
B_SIZES = ["na_arch-d_24x36in", "iso_a1_594x841mm", "jis_b2_515x728mm", "na_c_17x22in", "iso_a2_420x594mm",
           "custom_canon_16x20in", "custom_canon_355x431mm", "custom_canon_329x483mm", "custom_canon_300x900mm",
           "iso_a3_297x420mm", "jis_b4_257x364mm", "custom_canon_254x304mm", "custom_canon_203x254mm",
           "iso_a4_210x297mm", "jis_b3_364x515mm", "iso_b4_250x353mm", "iso_b3_353x500mm", "iso_b2_500x707mm",
           "na_letter_8.5x11in", "na_legal_8.5x14in", "na_ledger_11x17in", "na_super-b_13x19in",
           "custom_canon_17x24in", "na_d_22x34in", "na_10x15_10x15in", "custom_canon_12x16in", "custom_canon_18x22in",
           "custom_canon_20x24in", "na_arch-c_18x24in", "na_arch-b_12x18in", "na_arch-a_9x12in", "iso_c2_458x648mm",
           "iso_c3_324x458mm", "iso_c4_229x324mm", "custom_canon_20x30in", "custom_canon_13x22in"]
C_MEDIA = ["Canon Coated Paper", "Synthetic Paper", "Adhesive Synthetic Paper", "Canon Proofing Paper", "Special 1",
           "Special 2", "Special 3", "Special 4", "Special 5", "Special 6", "Special 7", "Special 8", "Special 9",
           "Special 10", "Fine Art Photo", "Fine Art Heavyweight Photo", "Fine Art Textured", "Canvas Matte",
           "Plain Paper", "Fabric Banner", "Canon Opaque White Paper 120g", "Canon Matt Coated Paper 140g",
           "Canon Matte Coated Paper 90gsm", "Canon Durable Banner", "Canon Premium RC Photo Luster",
           "Canon Matte Coated Paper 170gsm", "Canon Adhesive Matte Vinyl", "Canon Artistic Matte Canvas",
           "Canon Artistic Satin Canvas", "Canon Scrim Banner Vinyl", "Canon Photo Paper Pro Platinum",
           "Canon Backlit Film HG", "Canon Flame-Resistant Cloth HG", "Canon Premium Plain Paper 80",
           "Canon Hi Resolution Coated Bond", "Canon Glossy Photo Paper HG 170", "Canon Semi-GlossyPhotoPaperHG170",
           "Canon Glossy Photo Paper HG 255", "Canon Semi-GlossyPhotoPaperHG255", "Canon Premium Glossy Paper 2 280",
           "Canon PremiumSemi-GlossyPpr2 280", "Canon Glossy Photo Paper 170gsm", "Canon Satin Photo Paper 170gsm",
           "Canon Glossy Photo Paper 200gsm", "Canon Satin Photo Paper 200gsm", "Canon Glossy Photo Paper 240gsm",
           "Canon Satin Photo Paper 240gsm", "Heavyweight Fine Art Paper", "Extra Heavyweight Fine Art Paper",
           "Clear Film", "Lightweight Coated Paper", "Heavyweight Coated Paper", "Adhesive Vinyl", "Banner Vinyl",
           "Glossy Film", "Newsprint for Proofing", "Japanese Paper Washi", "Canon Heavyweight Coated PaperHG",
           "Canon Photo Paper Pro Luster", "Plain Paper (Instant-dry)", "Canon PhotoPprProPremiumMatte A",
           "Canon Premium Fine Art Smooth", "Canon WaterResistant Adh MattePP", "Canon WaterResist Adh MatteVinyl",
           "CanonWaterResistMatteBannerVinyl", "Thin Fabric Banner 4", "LW Photo Paper (Photo Color 1)",
           "HW Photo Paper (Photo Color 1)", "Canon WaterResistantMattePP 115g", "Canvas",
           "Lightweight Proofing Paper", "Middleweight Proofing Paper", "Highest Density Fine Art Paper",
           "Lightweight Photo Paper A", "Heavyweight Photo Paper A", "Backprint Film", "Highest Density Backlit Film",
           "Baryta Photo Paper"]
C_SIZES = ["na_arch-d_24x36in", "iso_a1_594x841mm", "na_d_22x34in", "jis_b2_515x728mm", "custom_canon_20x24in",
           "iso_b2_500x707mm", "na_arch-c_18x24in", "na_c_17x22in", "iso_a2_420x594mm", "custom_canon_16x20in",
           "custom_canon_355x431mm", "custom_canon_329x483mm", "custom_canon_12x16in", "custom_canon_300x900mm",
           "iso_a3_297x420mm", "jis_b4_257x364mm", "custom_canon_254x304mm", "custom_canon_203x254mm",
           "custom_canon_17x24in", "iso_a4_210x297mm", "iso_b3_353x500mm", "iso_b4_250x353mm", "jis_b3_364x515mm",
           "na_super-b_13x19in", "na_ledger_11x17in", "na_letter_8.5x11in", "na_legal_8.5x14in", "na_arch-b_12x18in",
           "na_arch-a_9x12in", "iso_c2_458x648mm", "iso_c3_324x458mm", "iso_c4_229x324mm", "custom_canon_18x22in",
           "na_10x15_10x15in", "custom_canon_20x30in", "custom_canon_13x22in", "jis_b5_182x257mm"]

A_RECOMMENDED_25MM = ",".join(["na_index-4x6_4x6in", "custom_canon_89x127mm", "custom_canon_8.5x11in_blank25mm",
                               "custom_canon_11x17in_blank25mm", "custom_canon_17x22in_blank25mm",
                               "custom_canon_210x297mm_blank25mm", "custom_canon_297x420mm_blank25mm",
                               "custom_canon_329x483mm_blank25mm", "custom_canon_420x594mm_blank25mm"])


def hundredths(mm):
    return round(mm * 100)


def inches(value_hundredths):
    return value_hundredths / 2540


def size_of(name):
    """Width and length in hundredths of a millimetre, from the last "WxHunit" part of the name."""
    match = re.search(r"_([0-9.]+)x([0-9.]+)(mm|in)(?:_blank25mm)?$", name)
    width, length, unit = float(match[1]), float(match[2]), match[3]
    scale = 25.4 if unit == "in" else 1.0
    return hundredths(width * scale), hundredths(length * scale)


def ink_of(name):
    lower = name.lower()
    if any(word in lower for word in ("film", "banner", "vinyl", "cloth")):
        return "MBK,PBK"
    if any(word in lower for word in ("matte", "matt ", "fine art", "canvas", "plain")):
        return "MBK"
    if any(word in lower for word in ("photo", "gloss", "luster", "satin", "baryta", "platinum")):
        return "PBK"
    return "MBK"


def fmt(value):
    return "%.17g" % value


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def open(self, name, attributes=""):
        self.lines.append("    " * self.depth + f"<{name}{attributes}>")
        self.depth += 1

    def close(self, name):
        self.depth -= 1
        self.lines.append("    " * self.depth + f"</{name}>")

    def text(self, name, value, attributes=""):
        escaped = value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        self.lines.append("    " * self.depth + f"<{name}{attributes}>{escaped}</{name}>")

    def items(self, name, item, values):
        if not values:
            self.lines.append("    " * self.depth + f"<{name}/>")
            return
        self.open(name)
        for value in values:
            self.text(item, value)
        self.close(name)


def write_text(path, media, sizes, family):
    desktop = family == "A"
    w = Writer()
    w.open("Query", ' type="10"')
    w.text("InkSets", "Photo,Matte,GrayPhoto,GrayMatte", ' num="4"')
    w.text("Dpis", "300.0,600.0,1200.0", ' num="3"')
    w.text("Qualities", "fine,normal,draft", ' num="3"')
    w.text("DoesCopies", "NO")
    w.text("PrinterModel", {"A": "0", "B": "1", "C": "4"}[family])
    w.text("SupportsSheetsOnly", "1" if desktop else "0")
    w.text("TraySelectionForRoll", "0" if desktop else "1")
    w.text("MinimumWidth", "3.5" if desktop else "8")
    w.text("MinimumHeight", "5" if desktop else "8")
    w.open("Media", f' num="{len(media)}"')
    for name in media:
        ink = ink_of(name)
        w.open("Medium")
        w.text("Name", name)
        w.text("InkSupported", ink)
        w.text("UnsupportedPageSizes", "unconstrained")
        w.text("Recommended25mmMargins", A_RECOMMENDED_25MM if desktop else "unconstrained")
        w.text("PrintableArea", "unconstrained")
        w.text("MediumSupportsBorderless", "OFF" if ink == "MBK,PBK" or "Plain" in name else "OFF,ON")
        w.items("Qualities", "Quality", ["fine", "normal"])
        w.items("Trays", "Tray", ["auto", "manual_1", "asf_1"] if desktop
                else ["auto", "manual_1", "roll_1", "roll_2", "roll_auto"])
        w.close("Medium")
    w.close("Media")
    w.open("PageSizes", f' num="{len(sizes)}"')
    for name in sizes:
        width, length = size_of(name)
        blank = name.endswith("_blank25mm")
        if desktop:
            margins = [300, 340, 2500 if blank else 500, 340]
            if blank:
                margins[0] = 2500
            borderless = [] if blank else [-200, -280, -500, -280]
        else:
            margins, borderless = [300] * 4, [-300] * 4
        w.open("PageSize")
        w.text("Name", name)
        w.text("SupportsBorderless", "true" if borderless else "false")
        w.text("Width", fmt(inches(width)))
        w.text("Height", fmt(inches(length)))
        w.open("Margins")
        for margin in margins + borderless:
            w.text("Margin", fmt(inches(margin)))
        w.close("Margins")
        w.close("PageSize")
    w.close("PageSizes")
    w.open("ExtendedParameters", ' num="1"')
    w.open("ExtendedParameter")
    w.text("Name", "Apply solid ClearCoat")
    w.text("Type", "CheckBox")
    w.text("Command", "-L")
    w.close("ExtendedParameter")
    w.close("ExtendedParameters")
    w.close("Query")
    text = "\n".join(w.lines) + "\n"
    # The large-format families' answers carry a zero byte and a line feed after the document.
    path.write_bytes(text.encode() + (b"" if desktop else b"\0\n"))


if __name__ == "__main__":
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    write_text(folder / "pro1000.xml", A_MEDIA, A_SIZES, "A")
    write_text(folder / "pro2000.xml", B_MEDIA, B_SIZES, "B")
    write_text(folder / "pro2100.xml", C_MEDIA, C_SIZES, "C")
