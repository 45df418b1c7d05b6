#include "gateways/kit_osdriver/kit/settings.h"

#include <gmock/gmock.h>

namespace ov::kit {
namespace {

KitSettings settings_for(std::string program, std::vector<std::string> options)
{
    options.insert(options.begin(), std::move(program));
    KitSettings settings = read_kit_settings(options);
    look_up_media(settings);
    set_page_geometry(settings);
    return settings;
}

TEST(KitModels, NamesChooseTheirRowsAndTheirPageLists)
{
    struct Case {
        std::string_view name;
        std::string_view label;
        std::size_t pages;
    };
    for (const auto& [name, label, pages] :
         {Case{"EPSONP5000VT", "SC-P5000 VT", 22}, Case{"epsonP5000", "SC-P5000", 22},
          Case{"epsonP6000", "SC-P6000", 33}, Case{"epsonP9000", "SC-P9000", 43},
          Case{"epsonSCP10000", "SC-P10000", 46}, Case{"epsonSCP20000", "SC-P20000", 49},
          Case{"gw_surecolor_htm", "SC-P7500", 38}, Case{"epsonSCP9500", "SC-P9500", 52}}) {
        const KitModel* model = find_kit_model(name);
        ASSERT_TRUE(model) << name;
        EXPECT_EQ(model->label, label);
        EXPECT_EQ(list_page_sizes(*model).size(), pages) << name;
    }
    EXPECT_EQ(find_kit_model("epsonscp20000x")->folder, "P10000");
    EXPECT_EQ(list_page_sizes(*find_kit_model("epsonP5000")).back().name, "40 x 60 cm");
    EXPECT_FALSE(find_kit_model("epson3880"));
}

TEST(KitSettings, OptionsAreClampedAndCheckedAsTheGatewayReadsThem)
{
    EXPECT_EQ(settings_for("epsonP9000", {"-A", "200"}).feed_adjustment, 70);
    EXPECT_EQ(settings_for("gw_surecolor_htm", {"-A", "200"}).feed_adjustment, 150);
    EXPECT_EQ(settings_for("epsonP9000", {"-A", "-80"}).feed_adjustment, -70);
    EXPECT_EQ(settings_for("gw_surecolor_htm", {"-A", "-80"}).feed_adjustment, -80);
    EXPECT_EQ(settings_for("epsonP5000", {"-l", "5"}).ink_duty_percent, 12);
    EXPECT_EQ(settings_for("epsonP5000", {"-l", "500"}).ink_duty_percent, 400);
    EXPECT_EQ(settings_for("epsonP5000", {"-l", "1.5x"}).ink_duty_percent, 100);
    const KitSettings fast = settings_for("epsonP5000", {"-d", "4"});
    EXPECT_EQ((std::pair{fast.quality, fast.high_speed}), (std::pair{1, true}));
    EXPECT_THROW(settings_for("epsonP5000", {"-d", "6"}), ProgramError);
    const KitSettings gray = settings_for("epsonP5000", {"-I", "3"});
    EXPECT_EQ((std::pair{gray.ink_set, gray.gray}), (std::pair{1, true}));
    EXPECT_EQ(settings_for("epsonP5000", {"-I", "7"}).ink_set, 0);
    EXPECT_EQ(settings_for("epsonP5000", {"-s", "30"}).paper_width_in, 400 / 25.4f);
    EXPECT_FALSE(settings_for("epsonSCP10000", {"-C"}).offset_correction);
    EXPECT_TRUE(settings_for("epsonSCP10000", {"-C", "-c"}).offset_correction);
}

TEST(KitGeometry, PaperAndPrintableArea)
{
    const KitSettings custom = settings_for("epsonP5000", {"-w", "13", "-s", "0"});
    EXPECT_FLOAT_EQ(custom.paper_width_in, 13);
    EXPECT_FLOAT_EQ(custom.paper_length_in, 297 / 25.4f);
    EXPECT_EQ(custom.page_code, 256u);
    EXPECT_EQ(settings_for("epsonP5000", {"-h", "20"}).page_code, 256u);
    const KitSettings sheet = settings_for("epsonP5000", {"-c"});
    EXPECT_NEAR(sheet.printable_width_in, 8.034383, 1e-5);
    EXPECT_NEAR(sheet.printable_length_in, 11.026247, 1e-5);
    EXPECT_NEAR(settings_for("epsonP5000", {"-c", "-D"}).printable_length_in, 11.692914, 1e-5);
    // 12 inches lies within 11.625 to 12.375; 12.5 within none.
    EXPECT_TRUE(settings_for("epsonP5000", {"-b", "-w", "12", "-h", "20"}).borderless);
    EXPECT_FALSE(settings_for("epsonP5000", {"-b", "-w", "12.5", "-h", "20"}).borderless);
}

TEST(KitGeometry, TheMediumGivesResolutionCodeAndThickness)
{
    const KitSettings plain = settings_for("epsonP5000", {"-M", "Plain Paper", "-d", "2"});
    EXPECT_EQ((std::tuple{plain.media_type, plain.x_dpi, plain.y_dpi, plain.microweave_1, plain.bits_per_colour}),
              (std::tuple{0u, 360u, 720u, std::uint8_t{0}, std::uint8_t{2}}));
    EXPECT_EQ(settings_for("epsonP5000", {"-M", "Plain Paper", "-I", "1"}).media_type, 1u);
    EXPECT_EQ(settings_for("epsonP5000", {"-M", "plain paper"}).x_dpi, 0u);
    const std::vector<std::string> luster = {"-M", "Premium Luster Photo Paper (260)", "-K", "7"};
    EXPECT_EQ(settings_for("gw_surecolor_htm", luster).paper_thickness, 7);
    EXPECT_EQ(settings_for("epsonSCP10000", luster).paper_thickness, 3);
    EXPECT_EQ(settings_for("epsonP5000", luster).paper_thickness, 0);
}

TEST(KitGeometry, TheSureColorP10000TakesItsRollMarginsFromTheMedium)
{
    const KitSettings glossy =
        settings_for("epsonSCP10000", {"-M", "Premium Glossy Photo Paper (250)", "-w", "24", "-h", "30"});
    EXPECT_EQ(glossy.media_type, 307u);
    EXPECT_NEAR(glossy.printable_width_in, 24 - 0.24, 1e-5);
    EXPECT_FLOAT_EQ(glossy.printable_length_in, 30);
    const KitSettings matte =
        settings_for("epsonSCP10000", {"-M", "Premium Glossy Photo Paper (250)", "-I", "1", "-w", "24", "-h", "30"});
    EXPECT_NEAR(matte.printable_width_in, 24 - 14.0 / 60, 1e-5);
    const KitSettings borderless = settings_for("epsonSCP10000", {"-b", "-w", "24", "-h", "30"});
    EXPECT_NEAR(borderless.printable_width_in, 24 + 4.0 / 15, 1e-5);
    EXPECT_NEAR(borderless.printable_length_in, 30 + 1.0 / 12, 1e-5);
}

} // namespace
} // namespace ov::kit
