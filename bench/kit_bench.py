"""The kit gateways with the stand-in kit, which drops the bands: their speed beside the Stylus gateway's on the same
raster, and their memory on the longest pages."""

import os

from gateway_runs import long_page_megabytes, photograph_speedups
from gateway_stream import Gateways, raster_stream
from harness import limit
from photograph import photograph
from product import TOOLS
from tcp_sink import TcpSink

from canon_xml_bench import stylus_seconds

STAND_INS = {"OV_TEST_STAND_INS": str(TOOLS)}


def htm_gateways(folder, device):
    """A data root whose P5000 and P7500 folders hold the stand-in kit."""
    folder.mkdir()
    gateways = Gateways(folder, device)
    gateways.env |= STAND_INS
    for model in "P5000", "P7500":
        kit = folder / "HTM" / model
        kit.mkdir(parents=True)
        (kit / "htm.ini").write_text("[FILESETTING]\ncore_module=E_WHM3AG.DLL\n[PRTSTRUCT3]\nversion=9\n")
        (kit / "E_WHM3AG.so").symlink_to(TOOLS / "kit_stand_in.so")
    (folder / "printers/Studio").mkdir(parents=True)
    (folder / "printers/Studio/127.0.0.1.HC1").write_text("stand-in calibration\n")
    return gateways


def p900_gateways(folder):
    """A data root whose P900 folder holds the stand-in kit, printing to a USB device that takes everything."""
    folder.mkdir()
    gateways = Gateways(folder, "USB001")
    gateways.env |= STAND_INS
    kit = folder / "HTM/P900"
    kit.mkdir(parents=True)
    (kit / "E_WHM3AH.so").symlink_to(TOOLS / "kit_stand_in.so")
    identity = folder / "sys/class/usbmisc/lp0/device/ieee1284_id"
    identity.parent.mkdir(parents=True)
    identity.write_text("MFG:EPSON;")
    (folder / "dev/usb").mkdir(parents=True)
    os.symlink("/dev/null", folder / "dev/usb/lp0")
    return gateways


def measure(work):
    (work / "stylus").mkdir()
    raster = work / "photograph.raster"
    raster.write_bytes(raster_stream(photograph(10 * 360, 8 * 360)))
    theirs = stylus_seconds(work, raster)
    yardstick = "our own gw_stylus7600 epson3880 1440 x 720"
    with TcpSink(keep=False) as sink:
        gateways = htm_gateways(work / "htm", sink.device)
        command = gateways.command("epsonP5000", "-c", "-w", 8, "-h", 10)
        yield from photograph_speedups(gateways, command, raster, "8 x 10 in photograph, epsonP5000, stand-in kit",
                                       yardstick, theirs, (1, 2))
        long_page = gateways.command("epsonSCP9500", "-w", 44, "-h", 100)
        megabytes = long_page_megabytes(gateways, work, long_page, 44, 100)
        yield limit("44 x 100 in, epsonSCP9500, 360 ppi: memory", megabytes, "MB", 128)
    gateways = p900_gateways(work / "p900")
    command = gateways.command("gw_surecolor_p900", "-c", "-w", 8, "-h", 10)
    yield from photograph_speedups(gateways, command, raster, "8 x 10 in photograph, gw_surecolor_p900, stand-in kit",
                                   yardstick, theirs, (1, 2))
    long_page = gateways.command("gw_surecolor_p900", "-w", 17, "-h", 100)
    megabytes = long_page_megabytes(gateways, work, long_page, 17, 100)
    yield limit("17 x 100 in, gw_surecolor_p900, 360 ppi: memory", megabytes, "MB", 128)
