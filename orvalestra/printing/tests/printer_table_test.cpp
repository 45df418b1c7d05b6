/*
 * Checks the reader of the printer configuration, which takes colon-separated lines by keyword and
 * returns an error text, empty on success. Each table keeps its printers, filters and current
 * selection, and the lookups work on those rows.
 */
#include "printing/records/printer_table.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

TEST(PrinterTable, TakesWholeLinesAndStopsAtAnImproperOne)
{
    struct Case {
        const char* text;
        QString message;
        int printers;
    };
    const QString improper = "Error: get_conf() -- improper configuration file entry";
    const QString none = "Error: there are no printers installed.";
    const std::string long_host(300, 'h');
    // The cases keep a bare pointer to this text, so it must outlive them.
    const std::string long_line = "PRINTER:" + long_host + ":Long:Long:usb:gw:b:NONE\n";
    const Case cases[] = {
        {"#PRINTER:host\nDEFAULT:x:y\nAUTH:a\nEXTENSION:e\nHOSTNAME:local\n", none, 0},
        {"PRINTER:h:p: :d:g:b:NONE\n", "", 1},
        {"PRINTER:h:p::d:g:b:NONE\n", improper, 0},
        {"PRINTER:h:p:p:d:g:b:NONE\nFILTER\nPRINTER:h:q:q:d:g:b:NONE\n", improper, 1},
        {"printer:h:p:p:d:g:b:NONE\nPRINTERS:h:p:p:d:g:b:NONE\n", none, 0},
        {long_line.c_str(), "", 1},
    };
    // A new table for each case keeps its count free of earlier rows. In the fourth case the
    // printer before the bad line stays and the one after it is not read: 1, not 2.
    for (const Case& c : cases) {
        PrinterTable table;
        EXPECT_EQ(table.ReadConfig(c.text), c.message) << c.text;
        EXPECT_EQ(table.PrinterCount(), c.printers) << c.text;
    }
    PrinterTable table;
    table.ReadConfig("PRINTER:h:p: :d:g:b:NONE\n");
    EXPECT_EQ(table.CurrentPrinterHost(), "h");
    EXPECT_EQ(table.CurrentPrinterDatPrefix(), "");
    EXPECT_EQ(table.CurrentPrinterDriver(), "g");
    // Reading again replaces the rows, so the long host is row 0.
    table.ReadConfig(long_line);
    EXPECT_EQ(table.Row(0).host, long_host) << "a line of any length is one line";
}

TEST(PrinterTable, FindsTheFirstOfANameAndKeepsFilterZeroEmpty)
{
    PrinterTable table;
    EXPECT_EQ(table.FindPrinterIndex("A"), -1);
    table.ReadConfig("FILTER:tifraster:1:tif\nPRINTER:h:A:a:d:g1:b:NONE\nPRINTER:h:B:b:d:g2:b:NONE\n"
                     "PRINTER:h:A:c:d:g3:b:NONE\nFILTER:pdfraster:2:pdf\n");
    // The first filter read gets index 1, as 0 is held by an empty entry.
    EXPECT_THAT(table.Filters(), ElementsAre("", "tifraster", "pdfraster"));
    EXPECT_EQ(table.FindPrinterIndex("A"), 0);
    EXPECT_EQ(table.FindPrinterIndex("a"), -1);
    table.SelectPrinterByName("B");
    EXPECT_EQ(table.CurrentPrinterIndex(), 1);
    table.SelectPrinterByName("Nobody");
    // An unknown name falls back to the first printer instead of keeping B.
    EXPECT_EQ(table.CurrentPrinterIndex(), 0);
    EXPECT_EQ(table.GetPrinterNames(), QStringList({"A", "B", "A"}));
}

TEST(PrinterTable, AMissingFileNamesItsPath)
{
    const test::TempDataRoot root;
    PrinterTable table;
    const QString message = table.get_conf();
    EXPECT_TRUE(message.startsWith("Error: couldn't open " + QString::fromStdString((root / "ov_config").string())))
        << message.toStdString();
    // The empty entry is there even when no file could be read.
    EXPECT_THAT(table.Filters(), ElementsAre(""));
}

} // namespace
} // namespace ov::app
