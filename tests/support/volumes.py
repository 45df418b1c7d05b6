"""Small volumes that only one test process and its children see, for tests of a full disk."""

import ctypes
import subprocess

from requirements import require_root

CLONE_NEWNS = 0x20000


def mount_private_volume(test, folder, size):
    """Mounts an empty tmpfs of `size` (as mount takes it: "1m") on `folder` until the test ends. Fails, saying what the
    run needs, where the test is not root, where the system lets it make no mount namespace of its own, or where its
    root is no mount point (a chroot, some containers), so that the volume could not be kept from the rest of the
    system."""
    require_root("only root may mount a volume")
    if ctypes.CDLL(None).unshare(CLONE_NEWNS) != 0:
        test.fail("this system lets no test make a mount namespace of its own, as a container without the privilege "
                  "CAP_SYS_ADMIN does")
    if subprocess.run(["mount", "--make-rprivate", "/"], capture_output=True).returncode != 0:
        test.fail("the root folder is no mount point, so a test's volume could not be kept to itself. In a chroot, "
                  "make its folder one first, from outside it: mount --bind FOLDER FOLDER")
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "small", folder], check=True)
    test.addCleanup(subprocess.run, ["umount", "--lazy", folder], check=True)
