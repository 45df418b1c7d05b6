/*
 * Checks how the colon-separated printer configuration is parsed, searched and edited. The parsing
 * tests work on strings, while the editing tests go through a temporary data root and compare the
 * whole file or parts of it. An edit finds its entry by host and name, keeps to the printer lines
 * directly below a commented PRINTER line, and saves the previous text beside the file.
 */
#include "formats/ov_config_edit.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(OvConfig, ReadsEveryKindOfLine)
{
    const std::string device(2000, 'd');
    // Lines that are commented out, in lower case or with an unknown keyword are skipped. A run of
    // colons counts as one separator, so a field can be left empty only by writing a blank, as
    // after the first printer's name.
    const Config config = parse_config("#PRINTER:a:b:c:d:e:f:g\r\nprinter:a:b:c:d:e:f:g\nPRINTERS:a:b:c:d:e:f:g\n\n"
                                       "FILTER:tifraster:TIFF:tif\r\nDEFAULT:pdfraster:PDF\nHOSTNAME:studio\nAUTH:x\n"
                                       "PRINTER::h:p: :" +
                                       device + "::g:cmd -o:compress:SWOP\r\nPRINTER:h2:p:q:d:g:b:NONE");

    EXPECT_FALSE(config.improper_entry);
    // Only the first letter of the compression field is kept, c for compress and N for NONE. The
    // second line lacks the match mode, which then becomes None.
    EXPECT_EQ(config.printers, (PrinterTable{{"h", "p", "", device, "g", "cmd -o", 'c', MatchMode::Swop},
                                             {"h2", "p", "q", "d", "g", "b", 'N', MatchMode::None}}));
    // Both printers are named p, and the first one in the file wins.
    EXPECT_EQ(config.find_printer("p")->host, "h");
    EXPECT_EQ(config.filter_for_type(1)->extension, "tif");
    // Filter types count from 1, so with a single filter neither 0 nor 2 finds one. Printer names
    // are case-sensitive.
    EXPECT_FALSE(config.filter_for_type(0) || config.filter_for_type(2) || config.find_printer("P"));
    EXPECT_EQ(config.default_filter->command, "pdfraster");
    EXPECT_EQ(config.host_name, "studio");
}

TEST(OvConfig, KeepsWhatStandsBeforeAnImproperLine)
{
    // The double colon collapses, which leaves the printer line with six of the seven fields it
    // needs. Reading stops there, so the valid printer behind it is not added.
    for (const std::string improper : {"FILTER", "PRINTER:h:p::d:g:b:NONE"}) {
        const Config config = parse_config("PRINTER:h:a:a:d:g:b:c\n" + improper + "\nPRINTER:h:z:z:d:g:b:c\n");
        EXPECT_TRUE(config.improper_entry) << improper;
        EXPECT_EQ(config.printers.size(), 1u) << improper;
    }
}

TEST(OvConfig, GatewaysFindTheirPortByNameOrByPrefix)
{
    // The first two lines swap name and prefix, so looking up "one" by the other key gives the
    // other device. PORTSPEED belongs to the printer line above it; without one the speed is 4.
    constexpr std::string_view text = "PRINTER:h:one:two:usb\nPORTSPEED: 7 \nPRINTER:h:two:one:10.0.0.1/9100\r\n"
                                      "PRINTER:h:bare:bare\n";
    const auto found = [&](std::string_view printer, PrinterKey key) {
        const PortLookup port = find_printer_port(text, printer, key);
        return std::tuple(port.status, port.device, port.port_speed);
    };
    EXPECT_EQ(found("one", PrinterKey::Name), std::tuple(PortLookup::Found, "usb", 7));
    EXPECT_EQ(found("one", PrinterKey::FilePrefix), std::tuple(PortLookup::Found, "10.0.0.1/9100", 4));
    // A line may end after the prefix and is still found, with an empty device. One field less, as
    // below, makes the entry improper.
    EXPECT_EQ(found("bare", PrinterKey::Name), std::tuple(PortLookup::Found, "", 4));
    EXPECT_EQ(found("ONE", PrinterKey::Name), std::tuple(PortLookup::NotListed, "", 4));
    EXPECT_EQ(find_printer_port("PRINTER:h:p\n", "p", PrinterKey::Name).status, PortLookup::ImproperEntry);

    const test::TempDataRoot root;
    EXPECT_EQ(read_printer_port("one", PrinterKey::Name).status, PortLookup::NoConfigFile);
}

class OvConfigEdit : public testing::Test {
protected:
    static PrinterEntry printer(const std::string& host, const std::string& name, const std::string& device = "usb")
    {
        // The name also serves as file prefix, and the batch command depends on whether the host
        // is the local one.
        return {host, name, name, device, "epson7800", batch_command_for(host, name, host == kLocalPrinterHost)};
    }
    static std::string text() { return read_file(config_path()); }

    const test::TempDataRoot root;
};

TEST_F(OvConfigEdit, AddsBelowTheAnchorAndReplacesInPlace)
{
    // The new data root holds no configuration, so the settings and the file that the edits extend
    // start from a default text.
    EXPECT_EQ(get_conf().filter_for_type(6)->command, "pngraster");
    add_config_entry(printer("127.0.0.1", "A"));
    add_config_entry(printer("far", "B"));
    const std::string before = text();
    // Host and name match the first entry, so its line is replaced where it stands, above B, and
    // no third line appears.
    add_config_entry(printer("127.0.0.1", "A", "10.0.0.1/9100"));

    EXPECT_THAT(text(), EndsWith("Match mode\n"
                                 "PRINTER:127.0.0.1:A:A:10.0.0.1/9100:epson7800:"
                                 "spool/jobclient -h 127.0.0.1 -p A -o:compress:NONE\n"
                                 "PRINTER:far:B:B:usb:epson7800:spool/jobclient -h far -p B -c -o -t -o:compress:NONE\n"
                                 "\n#\n"));
    // The saved copy holds the text before the latest edit only, not the one before the first.
    EXPECT_EQ(read_file(root / "ov_config.orig"), before);
}

TEST_F(OvConfigEdit, RemovesOnlyFromTheRunBelowTheAnchor)
{
    root.write("ov_config", "#PRINTER:\nPRINTER:h:a\nPRINTER:x:a\nPRINTER:h:a\n#\nPRINTER:h:a");
    EXPECT_TRUE(remove_config_entry("h", "a"));
    EXPECT_FALSE(remove_config_entry("h", "a"));
    // Both matching lines of the run are gone, while the equal line behind the # stays. The last
    // line gains the newline it lacked.
    EXPECT_EQ(text(), "#PRINTER:\nPRINTER:x:a\n#\nPRINTER:h:a\n");
}

TEST_F(OvConfigEdit, ChangingTheHostAdaptsTheBatchCommand)
{
    // Host and name both contain "-o", which must survive while the options -c and -t are taken
    // out of the command or put in. Each change starts from a freshly read entry, since the old
    // one no longer matches the file.
    add_config_entry(printer("my-office", "A-o"));
    change_config_host(get_conf().printers.at(0), "127.0.0.1");
    EXPECT_THAT(text(), HasSubstr(":127.0.0.1:A-o:A-o:usb:epson7800:spool/jobclient -h 127.0.0.1 -p A-o -o:NONE\n"));
    change_config_host(get_conf().printers.at(0), "far");
    change_config_device(get_conf().printers.at(0), "epusb");
    EXPECT_THAT(text(), HasSubstr(":far:A-o:A-o:epusb:epson7800:spool/jobclient -h far -p A-o -c -o -t -o:NONE\n"));
}

TEST_F(OvConfigEdit, ARefusedChangeLeavesTheFileAsItWas)
{
    add_config_entry(printer("h", "A"));
    add_config_entry(printer("other", "A"));
    const PrinterEntry entry = get_conf().printers.at(0);
    const std::string before = text();

    // A colon or a newline would break the line into other fields or entries; an empty and an
    // overlong value are refused as well.
    for (const std::string& value : {std::string("a:b"), std::string("a\nFILTER"), {}, std::string(1000, 'x')}) {
        EXPECT_THROW(change_config_host(entry, value), ConfigError) << value;
        EXPECT_THROW(change_config_device(entry, value), ConfigError) << value;
    }
    // This host already has a printer A, so the change would leave two entries with the same host
    // and name.
    EXPECT_THROW(change_config_host(entry, "other"), ConfigError);
    EXPECT_THROW(change_config_host(printer("h", "gone"), "far"), ConfigError);
    EXPECT_THROW(change_config_device(printer("h", "gone"), "usb"), ConfigError);

    // With a directory in its place the backup cannot be written, and the edit has to fail before
    // it touches the configuration. The backup from the earlier edits is removed first to free the
    // name.
    std::filesystem::remove(root / "ov_config.orig");
    std::filesystem::create_directory(root / "ov_config.orig");
    EXPECT_THROW(add_config_entry(printer("h", "B")), ConfigError);
    EXPECT_EQ(text(), before);

    root.write("ov_config", "FILTER:tifraster:TIFF:tif\n");
    EXPECT_THROW(add_config_entry(printer("h", "B")), ConfigError);
}

} // namespace
} // namespace ov
