#include "platform/usb.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(UsbPrinters, AreListedByPortWithTheirIdentity)
{
    const test::TempDir root;
    const test::ScopedEnv redirect(kDeviceRootVariable, root.path());
    EXPECT_TRUE(list_usb_printers().empty());

    root.write("sys/class/usbmisc/lp10/device/ieee1284_id", "MDL:Not an Epson;MANUFACTURER:Graphtec;");
    root.write("sys/class/usbmisc/lp10/idVendor", "0b4d\n");
    root.write("sys/class/usbmisc/lp2/device/ieee1284_id", "MFG:EPSON;MDL:Stylus Pro 3880;\n");
    root.write("sys/class/usbmisc/hiddev0/dev", "");
    const auto printers = list_usb_printers();
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(printers[0].port_name(), "USB003");
    EXPECT_EQ(printers[0].device, root / "dev/usb/lp2");
    EXPECT_TRUE(printers[0].made_by("Epson"));
    EXPECT_FALSE(printers[1].made_by("Epson"));
    EXPECT_TRUE(printers[1].made_by("graphtec"));
    EXPECT_EQ(printers[1].vendor, 0x0b4du);
}

} // namespace
} // namespace ov
