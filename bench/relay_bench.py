"""Relay printing: a 24 x 36 inch page at 720 dpi through the filter and the backend, against copying its bytes."""

import os
import shutil
import struct
import subprocess

from data_root import DataRoot
from harness import Row, best_time, peak_megabytes, run_quietly
from product import PRODUCT

PRINTER = "Poster"
RESOLUTION = 720
SIZE_IN = (24, 36)
CHUNK = 16 << 20

# What the filter reads of a relay queue's PPD; OVSetup writes the rest too.
PPD = """*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*ModelName: "Relay bench"
*NickName: "Relay bench"
*OVMargins: "0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0 0 0 0 0 0 0 0"
*OpenUI *OVRoad/Send Pages To: PickOne
*DefaultOVRoad: Queue
*OVRoad Queue/Queue: ""
*CloseUI: *OVRoad
"""


def write_raster(path, width, height):
    """One uncompressed page of 8-bit RGB in this computer's byte order, as CUPS's renderers write it."""
    header = bytearray(1796)
    struct.pack_into("<II", header, 276, RESOLUTION, RESOLUTION)
    struct.pack_into("<II", header, 352, SIZE_IN[0] * 72, SIZE_IN[1] * 72)
    struct.pack_into("<IIIIIIIII", header, 372, width, height, 0, 8, 24, 3 * width, 0, 1, 0)
    struct.pack_into("<I", header, 420, 3)
    struct.pack_into("<ff", header, 428, SIZE_IN[0] * 72, SIZE_IN[1] * 72)
    row_block = bytes(range(256)) * (3 * width * 64 // 256 + 1)
    with open(path, "wb") as file:
        file.write(b"tSaR" + header)
        left = 3 * width * height
        while left:
            piece = row_block[:min(left, CHUNK, len(row_block))]
            file.write(piece)
            left -= len(piece)


def measure(work):
    width, height = SIZE_IN[0] * RESOLUTION, SIZE_IN[1] * RESOLUTION
    raster, relay_data, ppd = work / "page.ras", work / "page.relay", work / "relay.ppd"
    write_raster(raster, width, height)
    ppd.write_text(PPD)
    filter_command = [PRODUCT / "spool/cups/ovrelay", "1", "bench", "Poster", "1", "", raster]
    env = dict(os.environ, PPD=str(ppd))
    with open(relay_data, "wb") as output:
        filter_mb = peak_megabytes(filter_command, env=env, stdout=output)
    raster.unlink()

    with DataRoot() as root:
        root.install_printer(PRINTER)
        queue = root.queue_folder(PRINTER)
        uri = f"orvalestra-relay://127.0.0.1/{PRINTER}?root={str(root.path).replace(' ', '%20')}"
        backend = [PRODUCT / "spool/cups/orvalestra-relay", "1", "bench", "Poster", "1", "", relay_data]
        backend_env = dict(root.env, DEVICE_URI=uri)

        def through_backend():
            run_quietly(backend, env=backend_env)
            for folder in ("imgs", "reqs"):
                shutil.rmtree(queue / folder, ignore_errors=True)
            (queue / "que").write_text("")

        def copy():
            run_quietly(["cp", relay_data, work / "copy"])
            (work / "copy").unlink()

        # The backend syncs the page to the disk before it queues the job, so that a queued job never lacks its
        # page after a power cut; cp leaves the bytes in memory. Like is compared with like: cp followed by sync.
        def copy_to_disk():
            run_quietly(["cp", relay_data, work / "copy"])
            run_quietly(["sync", work / "copy"])
            (work / "copy").unlink()

        seconds = best_time(through_backend)
        copy_seconds = best_time(copy)
        disk_seconds = best_time(copy_to_disk)
        ratio = seconds / disk_seconds
        yield Row("relay: a 24 x 36 inch page at 720 dpi through the backend, onto the disk", f"{seconds:.2f} s",
                  f"cp, sync {disk_seconds:.2f} s", f"{ratio:.2f}x", "<= 2x", ratio <= 2)
        yield Row("relay: the same page, against cp into memory alone", f"{seconds:.2f} s",
                  f"cp {copy_seconds:.2f} s", f"{seconds / copy_seconds:.2f}x")
        backend_mb = peak_megabytes(backend, env=backend_env)
        yield Row("relay: the filter's memory", f"{filter_mb:.0f} MB", target="< 32 MB", met=filter_mb < 32)
        yield Row("relay: the backend's memory", f"{backend_mb:.0f} MB", target="< 32 MB", met=backend_mb < 32)
    subprocess.run(["rm", "-f", relay_data], check=False)
