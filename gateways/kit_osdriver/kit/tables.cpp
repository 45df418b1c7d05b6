#include "gateways/kit_osdriver/kit/tables.h"

namespace ov::kit {
namespace {

const KitPageSize kPageSizesA[] = {
    {"A4 210 x 297 mm", 9, false, 210.0f, 297.0f},
    {"A3 297 x 420 mm", 8, false, 297.0f, 420.0f},
    {"Super A3 / B 329 x 483 mm", 258, false, 329.0f, 483.0f},
    {"SuperW A3 329 x 559 mm", 542, false, 329.0f, 559.0f},
    {"A2 420 x 594 mm", 257, false, 420.0f, 594.0f},
    {"A1 594 x 841 mm", 606, false, 594.0f, 841.0f},
    {"Super A1 24 x 36 in", 612, true, 24.0f, 36.0f},
    {"A0 841 x 1189 mm", 605, false, 841.0f, 1189.0f},
    {"Super A0 914 x 1292 mm", 604, false, 914.0f, 1292.0f},
    {"Letter 8 1 / 2 x 11 in", 1, true, 8.5f, 11.0f},
    {"US B 11 x 17 in", 262, true, 11.0f, 17.0f},
    {"US C 17 x 22 in", 261, true, 17.0f, 22.0f},
    {"US D 22 x 34 in", 611, true, 22.0f, 34.0f},
    {"US E 34 x 44 in", 610, true, 34.0f, 44.0f},
    {"ARCH A 9 x 12 in", 624, true, 9.0f, 12.0f},
    {"ARCH B 12 x 18 in", 625, true, 12.0f, 18.0f},
    {"ARCH C 18 x 24 in", 626, true, 18.0f, 24.0f},
    {"ARCH D 24 x 36 in", 627, true, 24.0f, 36.0f},
    {"ARCH E 36 x 48 in", 628, true, 36.0f, 48.0f},
    {"B5 182 x 257 mm", 13, false, 182.0f, 257.0f},
    {"B4 257 x 364 mm", 12, false, 257.0f, 364.0f},
    {"B3 364 x 515 mm", 259, false, 364.0f, 515.0f},
    {"B2 515 x 728 mm", 603, false, 515.0f, 728.0f},
    {"B1 728 x 1030 mm", 602, false, 728.0f, 1030.0f},
    {"B1(Landscape) 1030 x 728 mm", 652, false, 1030.0f, 728.0f},
    {"B0 1030 x 1456 mm", 601, false, 1030.0f, 1456.0f},
    {"Super B0 1118 x 1580 mm", 600, false, 1118.0f, 1580.0f},
    {"8 x 10 in", 268, true, 8.0f, 10.0f},
    {"10 x 12 in", 305, true, 10.0f, 12.0f},
    {"11 x 14 in", 286, true, 11.0f, 14.0f},
    {"12 x 12 in", 307, true, 12.0f, 12.0f},
    {"14 x 17 in", 623, true, 14.0f, 17.0f},
    {"18 x 22 in", 609, true, 18.0f, 22.0f},
    {"16 x 20 in", 619, true, 16.0f, 20.0f},
    {"17 x 24 in / 432 x 610 mm", 622, true, 17.0f, 24.0f},
    {"20 x 24 in", 608, true, 20.0f, 24.0f},
    {"22 x 36 in", 607, true, 22.0f, 36.0f},
    {"24 x 30 in", 653, true, 24.0f, 30.0f},
    {"30 x 40 in", 654, true, 30.0f, 40.0f},
    {"36 x 44 in", 655, true, 36.0f, 44.0f},
    {"30 x 40 cm", 620, false, 300.0f, 400.0f},
    {"40 x 60 cm", 617, false, 400.0f, 600.0f},
    {"60 x 90 cm", 616, false, 600.0f, 900.0f},
};

const KitPageSize kPageSizesB[] = {
    {"Letter 8 1/2 x 11 in", 1, true, 8.5f, 11.0f},
    {"A4", 9, true, 8.27f, 11.69f},
    {"A3", 8, true, 11.69f, 16.54f},
    {"A3/B", 258, true, 12.95f, 19.02f},
    {"A2", 257, true, 16.54f, 23.39f},
    {"A1", 606, true, 23.39f, 33.11f},
    {"Super A1", 612, true, 24.0f, 36.0f},
    {"10 x 12 in", 305, true, 10.0f, 12.0f},
    {"16 x 20 in", 619, true, 16.0f, 20.0f},
    {"24 x 30 in", 653, true, 24.0f, 30.0f},
    {"30 x 40 cm", 620, true, 11.81f, 15.75f},
    {"US C 17x22", 261, true, 17.0f, 22.0f},
    {"SuperW A3 329 x 559 mm", 542, false, 329.0f, 559.0f},
    {"Tabloid/US B 11x17", 262, true, 11.0f, 17.0f},
    {"A0 841 x 1189 mm", 605, false, 841.0f, 1189.0f},
    {"Super A0 914 x 1292 mm", 604, false, 914.0f, 1292.0f},
    {"US D 22 x 34 in", 611, true, 22.0f, 34.0f},
    {"US E 34 x 44 in", 610, true, 34.0f, 44.0f},
    {"ARCH A 9 x 12 in", 624, true, 9.0f, 12.0f},
    {"ARCH B 12 x 18 in", 625, true, 12.0f, 18.0f},
    {"ARCH C 18 x 24 in", 626, true, 18.0f, 24.0f},
    {"ARCH D 24 x 36 in", 627, true, 24.0f, 36.0f},
    {"ARCH E 36 x 48 in", 628, true, 36.0f, 48.0f},
    {"ARCH E1 30 x 42 in", 660, true, 30.0f, 42.0f},
    {"B4 257 x 364 mm", 12, false, 257.0f, 364.0f},
    {"B3 364 x 515 mm", 259, false, 364.0f, 515.0f},
    {"ISO B2 500 x 707 mm", 663, false, 500.0f, 707.0f},
    {"B2 515 x 728 mm", 603, false, 515.0f, 728.0f},
    {"ISO B1 707 x 1000 mm", 662, false, 707.0f, 1000.0f},
    {"B1 728 x 1030 mm", 602, false, 728.0f, 1030.0f},
    {"B1(Landscape) 1030 x 728 mm", 652, false, 1030.0f, 728.0f},
    {"ISO B0 1000 x 1414 mm", 661, false, 1000.0f, 1414.0f},
    {"B0 1030 x 1456 mm", 601, false, 1030.0f, 1456.0f},
    {"Super B0 1118 x 1580 mm", 600, false, 1118.0f, 1580.0f},
    {"11 x 14 in", 286, true, 11.0f, 14.0f},
    {"12 x 12 in", 307, true, 12.0f, 12.0f},
    {"14 x 17 in", 623, true, 14.0f, 17.0f},
    {"18 x 22 in", 609, true, 18.0f, 22.0f},
    {"17 x 24 in / 432 x 610 mm", 622, true, 17.0f, 24.0f},
    {"20 x 24 in", 608, true, 20.0f, 24.0f},
    {"22 x 36 in", 607, true, 22.0f, 36.0f},
    {"20 x 36 in", 665, true, 20.0f, 36.0f},
    {"30 x 40 in", 654, true, 30.0f, 40.0f},
    {"36 x 44 in", 655, true, 36.0f, 44.0f},
    {"40 x 60 cm", 617, false, 400.0f, 600.0f},
    {"60 x 90 cm", 616, false, 600.0f, 900.0f},
    {"50 x 64 in", 656, true, 50.0f, 64.0f},
    {"60 x 75 in", 657, true, 60.0f, 75.0f},
    {"64 x 80 in", 658, true, 64.0f, 80.0f},
};

const KitPageSize kPageSizesC[] = {
    {"Letter 8 1/2 x 11 in", 1, true, 8.5f, 11.0f},
    {"Legal", 5, true, 8.5f, 14.0f},
    {"A4", 9, true, 8.27f, 11.69f},
    {"A3", 8, true, 11.69f, 16.54f},
    {"A3/B", 258, true, 12.95f, 19.02f},
    {"SuperW A3 329 x 559 mm", 524, false, 329.0f, 559.0f},
    {"A2", 257, true, 16.54f, 23.39f},
    {"Super A2 432x610 mm", 666, false, 432.0f, 610.0f},
    {"A1", 606, true, 23.39f, 33.11f},
    {"Super A1", 612, true, 24.0f, 36.0f},
    {"A0 841 x 1189 mm", 605, false, 841.0f, 1189.0f},
    {"Super A0 914 x 1292 mm", 604, false, 914.0f, 1292.0f},
    {"Tabloid/US B 11x17", 262, true, 11.0f, 17.0f},
    {"US C 17x22", 261, true, 17.0f, 22.0f},
    {"US D 22 x 34 in", 611, true, 22.0f, 34.0f},
    {"US E 34 x 44 in", 610, true, 34.0f, 44.0f},
    {"ARCH A 9 x 12 in", 624, true, 9.0f, 12.0f},
    {"ARCH B 12 x 18 in", 625, true, 12.0f, 18.0f},
    {"ARCH C 18 x 24 in", 626, true, 18.0f, 24.0f},
    {"ARCH D 24 x 36 in", 627, true, 24.0f, 36.0f},
    {"ARCH E 36 x 48 in", 628, true, 36.0f, 48.0f},
    {"ARCH E1 30 x 42 in", 660, true, 30.0f, 42.0f},
    {"B4 257 x 364 mm", 12, false, 257.0f, 364.0f},
    {"B3 364 x 515 mm", 259, false, 364.0f, 515.0f},
    {"B2 515 x 728 mm", 603, false, 515.0f, 728.0f},
    {"B1 728 x 1030 mm", 602, false, 728.0f, 1030.0f},
    {"B1(Landscape) 1030 x 728 mm", 652, false, 1030.0f, 728.0f},
    {"B0 1030 x 1456 mm", 601, false, 1030.0f, 1456.0f},
    {"Super B0 1118 x 1580 mm", 600, false, 1118.0f, 1580.0f},
    {"ISO B4 250x353 mm", 42, false, 250.0f, 353.0f},
    {"ISO B3 353x500 mm", 669, false, 353.0f, 500.0f},
    {"ISO B2 500 x 707 mm", 663, false, 500.0f, 707.0f},
    {"ISO B1 707 x 1000 mm", 662, false, 707.0f, 1000.0f},
    {"ISO B0 1000 x 1414 mm", 661, false, 1000.0f, 1414.0f},
    {"10 x 12 in", 305, true, 10.0f, 12.0f},
    {"11 x 14 in", 286, true, 11.0f, 14.0f},
    {"12 x 12 in", 307, true, 12.0f, 12.0f},
    {"14 x 17 in", 623, true, 14.0f, 17.0f},
    {"16 x 20 in", 619, true, 16.0f, 20.0f},
    {"17 x 24 in / 432 x 610 mm", 622, true, 17.0f, 24.0f},
    {"18 x 22 in", 609, true, 18.0f, 22.0f},
    {"20 x 24 in", 608, true, 20.0f, 24.0f},
    {"20 x 36 in", 665, true, 20.0f, 36.0f},
    {"22 x 36 in", 607, true, 22.0f, 36.0f},
    {"24 x 30 in", 653, true, 24.0f, 30.0f},
    {"30 x 40 in", 654, true, 30.0f, 40.0f},
    {"36 x 44 in", 655, true, 36.0f, 44.0f},
    {"30 x 40 cm", 620, true, 11.81f, 15.75f},
    {"40 x 60 cm", 617, false, 400.0f, 600.0f},
    {"50 x 70 cm", 667, false, 500.0f, 700.0f},
    {"60 x 90 cm", 616, false, 600.0f, 900.0f},
    {"70 x 100 cm", 668, false, 700.0f, 1000.0f},
};

// Print resolutions and microweave flags for qualities 0, 1 and 2.
const QualitySet kQualitySets[] = {
    {{{{2880, 1440, 1, 1, 1}, {720, 1440, 1, 1, 2}, {720, 720, 1, 1, 2}}}},    // 1
    {{{{2880, 1440, 1, 1, 1}, {720, 1440, 1, 1, 2}, {720, 1440, 1, 0, 2}}}},   // 2
    {{{{720, 1440, 1, 1, 2}, {720, 1440, 1, 0, 2}, {720, 720, 1, 1, 2}}}},     // 3
    {{{{720, 720, 1, 1, 2}, {720, 720, 1, 0, 2}, {720, 360, 1, 1, 2}}}},       // 4
    {{{{720, 1440, 1, 1, 2}, {720, 720, 1, 1, 2}, {720, 360, 1, 1, 2}}}},      // 5
    {{{{720, 720, 1, 1, 2}, {720, 720, 1, 0, 2}, {360, 720, 0, 0, 2}}}},       // 6
    {{{{2880, 1440, 1, 1, 1}, {1440, 1440, 1, 1, 2}, {720, 720, 1, 1, 2}}}},   // 7
    {{{{720, 1440, 1, 1, 2}, {720, 720, 1, 0, 2}, {720, 360, 1, 1, 2}}}},      // 8
    {{{{720, 1440, 1, 1, 2}, {720, 720, 1, 1, 2}, {360, 720, 1, 1, 2}}}},      // 9
    {{{{720, 1440, 1, 1, 2}, {720, 720, 1, 1, 2}, {720, 360, 1, 0, 2}}}},      // 10
    {{{{2880, 1440, 1, 1, 2}, {720, 1440, 1, 1, 2}, {720, 720, 1, 1, 2}}}},    // 11
    {{{{2400, 1200, 1, 1, 1}, {1200, 1200, 1, 0, 2}, {600, 600, 1, 1, 2}}}},   // 12
    {{{{2400, 1200, 1, 1, 1}, {1200, 1200, 1, 0, 2}, {1200, 1200, 1, 0, 2}}}}, // 13
    {{{{1200, 1200, 1, 1, 2}, {1200, 1200, 1, 1, 2}, {600, 600, 1, 1, 2}}}},   // 14
    {{{{600, 600, 1, 1, 2}, {600, 600, 1, 1, 2}, {300, 600, 1, 0, 2}}}},       // 15
    {{{{1200, 1200, 1, 1, 2}, {600, 600, 1, 0, 2}, {300, 600, 1, 0, 2}}}},     // 16
    {{{{1200, 1200, 1, 1, 2}, {600, 600, 1, 1, 2}, {300, 600, 1, 0, 2}}}},     // 17
    {{{{600, 600, 1, 1, 2}, {600, 600, 1, 0, 2}, {300, 600, 0, 0, 2}}}},       // 18
    {{{{2400, 1200, 1, 1, 1}, {1200, 1200, 1, 1, 2}, {1200, 1200, 1, 0, 2}}}}, // 19
    {{{{1200, 1200, 1, 0, 2}, {600, 600, 1, 0, 2}, {300, 600, 1, 0, 2}}}},     // 20
    {{{{1200, 1200, 1, 0, 2}, {600, 600, 1, 1, 2}, {300, 600, 1, 0, 2}}}},     // 21
    {{{{1200, 1200, 1, 0, 2}, {1200, 1200, 1, 0, 2}, {600, 600, 1, 1, 2}}}},   // 22
    {{{{600, 600, 1, 1, 2}, {300, 600, 0, 0, 2}, {300, 300, 0, 0, 2}}}},       // 23
};

const KitMedium kMedia1[] = {
    {"Premium Luster Photo Paper (260)", 360, 0, 1, 0},
    {"Premium Glossy Photo Paper (250)", 307, 0, 1, 0},
    {"Premium Semigloss Photo Paper (250)", 308, 0, 1, 0},
    {"Premium Semimatte Photo Paper (260)", 377, 0, 1, 0},
    {"Premium Glossy Photo Paper (170)", 363, 0, 1, 0},
    {"Premium Semigloss Photo Paper (170)", 364, 0, 1, 0},
    {"Premium Photo Paper Glossy", 281, 0, 1, 0},
    {"Premium Photo Paper Semigloss", 275, 0, 1, 0},
    {"Premium Photo Paper Luster", 284, 0, 1, 0},
    {"Exhibition Fiber Paper", 284, 0, 1, 10},
    {"Exhibition Watercolor Textured", 284, 0, 1, 0},
    {"Metallic Photo Glossy", 284, 0, 1, 0},
    {"Metallic Photo Luster", 284, 0, 1, 0},
    {"Photo Paper Gloss 250", 351, 0, 1, 0},
    {"Baryta", 411, 0, 1, 0},
    {"Epson Proofing Paper White Semimatte", 373, 0, 1, 0},
    {"Epson Proofing Paper Commercial", 374, 0, 1, 0},
    {"Velvet Fine Art Paper", 368, 314, 2, 5},
    {"Watercolor Paper - Radiant White", 369, 276, 2, 0},
    {"Cold Press Bright", 369, 276, 2, 0},
    {"Cold Press Natural", 369, 276, 2, 0},
    {"Hot Press Bright", 369, 276, 2, 0},
    {"Hot Press Natural", 369, 276, 2, 0},
    {"Exhibition Canvas Matte", 369, 276, 2, 0},
    {"Exhibition Canvas Natural Matte", 369, 276, 2, 0},
    {"UltraSmooth Fine Art Paper", 371, 350, 2, 5},
    {"Canvas Matte", 0, 407, 3, 10},
    {"Canvas Satin", 405, 0, 3, 10},
    {"Exhibition Canvas Gloss", 405, 0, 3, 10},
    {"Exhibition Canvas Natural Gloss", 405, 0, 3, 5},
    {"Exhibition Canvas Satin", 405, 0, 3, 10},
    {"Exhibition Canvas Natural Satin", 405, 0, 3, 5},
    {"Enhanced Synthetic Paper", 0, 310, 4, 0},
    {"Enhanced Adhesive Synthetic Paper", 0, 310, 4, 0},
    {"Doubleweight Matte Paper", 0, 279, 5, 0},
    {"Singleweight Matte Paper", 0, 330, 5, 0},
    {"Singleweight Matte Paper (line drawing)", 0, 334, 5, 0},
    {"Photo Quality Ink Jet Paper", 0, 318, 5, 0},
    {"Enhanced Matte Paper", 365, 306, 1, 0},
    {"Enhanced Matte Poster Board", 365, 306, 1, 13},
    {"Presentation Paper Matte", 365, 306, 1, 0},
    {"Archival Matte Paper", 366, 274, 1, 0},
    {"Plain Paper", 0, 1, 6, 0},
    {"Plain Paper (line drawing)", 0, 332, 5, 0},
};

const KitMedium kMedia2[] = {
    {"Premium Luster Photo Paper (260)", 360, 0, 1, 0},
    {"Premium Glossy Photo Paper (250)", 307, 0, 1, 0},
    {"Premium Semigloss Photo Paper (250)", 308, 0, 1, 0},
    {"Premium Semimatte Photo Paper (260)", 377, 0, 1, 0},
    {"Premium Glossy Photo Paper (170)", 363, 0, 1, 0},
    {"Premium Semigloss Photo Paper (170)", 364, 0, 1, 0},
    {"Premium Photo Paper Glossy", 281, 0, 1, 0},
    {"Premium Photo Paper Semigloss", 275, 0, 1, 0},
    {"Premium Photo Paper Luster", 284, 0, 1, 0},
    {"Exhibition Fiber Paper", 284, 0, 1, 0},
    {"Exhibition Watercolor Textured", 284, 0, 1, 0},
    {"Metallic Photo Glossy", 284, 0, 1, 0},
    {"Metallic Photo Luster", 284, 0, 1, 0},
    {"Photo Paper Gloss 250", 351, 0, 1, 0},
    {"Baryta", 411, 0, 7, 0},
    {"Epson Proofing Paper White Semimatte", 373, 0, 1, 0},
    {"Epson Proofing Paper Commercial", 374, 0, 1, 0},
    {"Velvet Fine Art Paper", 368, 314, 1, 0},
    {"Watercolor Paper - Radiant White", 369, 276, 2, 0},
    {"Cold Press Bright", 369, 276, 1, 0},
    {"Cold Press Natural", 369, 276, 2, 0},
    {"Hot Press Bright", 369, 276, 2, 0},
    {"Hot Press Natural", 369, 276, 2, 0},
    {"Exhibition Canvas Matte", 369, 276, 2, 0},
    {"Exhibition Canvas Natural Matte", 369, 276, 2, 0},
    {"UltraSmooth Fine Art Paper", 371, 350, 2, 0},
    {"Canvas Matte", 0, 407, 3, 0},
    {"Canvas Satin", 405, 0, 3, 0},
    {"Exhibition Canvas Gloss", 405, 0, 3, 0},
    {"Exhibition Canvas Natural Gloss", 405, 0, 3, 0},
    {"Exhibition Canvas Satin", 405, 0, 3, 0},
    {"Exhibition Canvas Natural Satin", 405, 0, 3, 0},
    {"Doubleweight Matte Paper", 0, 279, 8, 0},
    {"Singleweight Matte Paper", 0, 330, 9, 0},
    {"Photo Quality Ink Jet Paper", 0, 318, 10, 0},
    {"Enhanced Matte Paper", 365, 306, 1, 0},
    {"Enhanced Matte Poster Board", 365, 306, 1, 0},
    {"Presentation Paper Matte", 365, 306, 1, 0},
    {"Archival Matte Paper", 366, 274, 1, 0},
    {"Plain Paper", 0, 1, 6, 0},
    {"Enhanced Synthetic Paper", 0, 310, 4, 0},
    {"Enhanced Adhesive Synthetic Paper", 0, 311, 4, 0},
    {"Backlit", 0, 530, 11, 0},
    {"Backlit(High Density", 0, 531, 11, 0},
};

const KitMedium kMedia3[] = {
    {"Premium Luster Photo Paper (260)", 360, 0, 12, 3},
    {"Premium Glossy Photo Paper (250)", 307, 0, 12, 3},
    {"Premium Semigloss Photo Paper (250)", 308, 0, 12, 3},
    {"Premium Semimatte Photo Paper (260)", 377, 0, 12, 3},
    {"Premium Glossy Photo Paper (170)", 363, 0, 12, 2},
    {"Premium Semigloss Photo Paper (170)", 364, 0, 12, 2},
    {"Premium Photo Paper Glossy", 281, 0, 12, 3},
    {"Premium Photo Paper Semigloss", 275, 0, 12, 3},
    {"Premium Photo Paper Luster", 284, 0, 12, 3},
    {"Exhibition Fiber Paper", 284, 0, 12, 10},
    {"Exhibition Watercolor Textured", 284, 0, 12, 3},
    {"Metallic Photo Glossy", 284, 0, 12, 3},
    {"Metallic Photo Luster", 284, 0, 12, 3},
    {"Legacy Baryta", 411, 0, 12, 5},
    {"Epson Proofing Paper White Semimatte", 373, 0, 12, 2},
    {"Epson Proofing Paper Commercial", 374, 0, 12, 2},
    {"Velvet Fine Art Paper", 368, 314, 13, 5},
    {"UltraSmooth Fine Art Paper", 371, 350, 13, 5},
    {"Watercolor Paper - Radiant White", 369, 276, 13, 3},
    {"Cold Press Bright", 371, 350, 12, 5},
    {"Cold Press Natural", 371, 350, 12, 5},
    {"Hot Press Bright", 371, 350, 12, 5},
    {"Hot Press Natural", 371, 350, 12, 5},
    {"Canvas Matte", 0, 407, 14, 10},
    {"Canvas Satin", 405, 0, 14, 10},
    {"Exhibition Canvas Gloss", 405, 0, 14, 10},
    {"Exhibition Canvas Natural Gloss", 405, 0, 14, 5},
    {"Exhibition Canvas Satin", 405, 0, 14, 12},
    {"Exhibition Canvas Natural Satin", 405, 0, 14, 5},
    {"Enhanced Synthetic Paper", 0, 310, 15, 1},
    {"Enhanced Adhesive Synthetic Paper", 0, 311, 15, 1},
    {"Doubleweight Matte Paper", 0, 279, 16, 2},
    {"Singleweight Matte Paper", 0, 330, 17, 1},
    {"Photo Quality Ink Jet Paper", 0, 318, 16, 1},
    {"Enhanced Matte Paper", 365, 306, 12, 2},
    {"Enhanced Matte Poster Board", 367, 312, 12, 13},
    {"Archival Matte Paper", 366, 274, 12, 2},
    {"Plain Paper", 0, 1, 18, 1},
    {"Exhibition Canvas Matte", 369, 407, 14, 10},
    {"Exhibition Canvas Natural Matte", 369, 407, 14, 5},
    {"Legacy Etching", 369, 276, 12, 5},
    {"Legacy Fibre", 369, 276, 12, 5},
    {"Legacy Platine", 411, 0, 12, 5},
};

const KitMedium kMedia4[] = {
    {"Premium Luster Photo Paper (260)", 360, 0, 12, 3},
    {"Premium Glossy Photo Paper (250)", 307, 0, 12, 3},
    {"Premium Semigloss Photo Paper (250)", 308, 0, 12, 3},
    {"Premium Semimatte Photo Paper (260)", 377, 0, 12, 3},
    {"Premium Glossy Photo Paper (170)", 363, 0, 12, 2},
    {"Premium Semigloss Photo Paper (170)", 364, 0, 12, 2},
    {"Premium Photo Paper Glossy", 281, 0, 12, 3},
    {"Premium Photo Paper Semigloss", 275, 0, 12, 3},
    {"Premium Photo Paper Luster", 284, 0, 12, 3},
    {"Photo Paper Gloss 250", 351, 0, 12, 3},
    {"Baryta", 411, 0, 19, 5},
    {"Epson Proofing Paper White Semimatte", 373, 0, 12, 2},
    {"Epson Proofing Paper Commercial", 374, 0, 12, 2},
    {"Velvet Fine Art Paper", 0, 314, 13, 5},
    {"Watercolor Paper - Radiant White", 0, 276, 19, 3},
    {"UltraSmooth Fine Art Paper", 0, 350, 12, 5},
    {"Fine Art Matte", 0, 435, 12, 5},
    {"Washi", 0, 433, 19, 5},
    {"Washi Thin", 0, 434, 19, 5},
    {"Doubleweight Matte Paper", 0, 279, 20, 2},
    {"Singleweight Matte Paper", 0, 330, 20, 1},
    {"Photo Quality Ink Jet Paper", 0, 318, 21, 1},
    {"Enhanced Matte Paper", 0, 306, 12, 2},
    {"Archival Matte Paper", 0, 274, 12, 2},
    {"Canvas Satin", 405, 0, 22, 10},
    {"Canvas Matte", 0, 407, 22, 10},
    {"Plain Paper", 0, 1, 23, 1},
    {"Enhanced Synthetic Paper", 0, 429, 15, 1},
    {"Enhanced Adhesive Synthetic Paper", 0, 428, 15, 1},
    {"Enhanced Matte Poster Board", 0, 312, 12, 13},
};

} // namespace

std::span<const KitPageSize> page_table(PageTable table)
{
    switch (table) {
    case PageTable::A:
        return kPageSizesA;
    case PageTable::B:
        return kPageSizesB;
    case PageTable::C:
        return kPageSizesC;
    }
    return {};
}

std::span<const KitMedium> media_table(int group)
{
    switch (group) {
    case 1:
        return kMedia1;
    case 2:
        return kMedia2;
    case 3:
        return kMedia3;
    default:
        return kMedia4;
    }
}

const QualitySet& quality_set(int number)
{
    return kQualitySets[static_cast<std::size_t>(number - 1)];
}

} // namespace ov::kit
