// The print-engine kit as the gateways see it: the records handed to its core, the core's entry points, and the
// output callback through which the core gives back the printer's bytes.
//
// Every record is the kit's 64-bit layout with natural alignment, its padding spelled out so that every byte that
// reaches the kit is a member; members that a gateway does not name stay zero.
#pragma once

#include "platform/library.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <type_traits>

namespace ov::kit {

/// The output callback: (the `hParam` of SALLYOPT, bytes, count); non-zero when the bytes were taken.
using SpoolFunction = int(void* param, const std::uint8_t* bytes, std::int32_t count);

// Two 4-byte integers with 4-byte alignment, so a pair can start at offset 12 or 20 of a record
// without filler.
struct IntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// The page and its print mode, for `InitJob`.
struct PRTSTRUCT3 {
    // Decides how much of the record reaches the kit: copy_by_version passes the later members on
    // only from the version that introduces them.
    std::uint16_t version = 0;
    // Fills bytes 2 and 3, so that src_format starts at 4.
    std::uint16_t padding_0 = 0;
    std::uint32_t src_format = 0;
    std::uint32_t prt_format = 0;
    IntPair src_resolution;
    IntPair prt_resolution;
    IntPair src_paper_size;
    IntPair src_print_area;
    IntPair src_print_area_ex;
    IntPair src_margin;
    std::uint32_t media_type = 0;
    std::uint32_t bit_p_color = 0;
    std::uint32_t num_copy = 0;
    std::uint32_t mw_type = 0;
    std::uint32_t ex_option = 0;
    std::uint32_t printer_ID = 0;
    std::uint32_t bin_ID = 0;
    std::uint32_t paper_ID = 0;
    std::uint16_t head_ID = 0;
    // head_ID ends at byte 94 and the pointer after it needs a multiple of 8, so these two bytes
    // lead up to 96.
    std::uint16_t padding_1 = 0;
    // Passed on from version 2.
    const void* lpRemoteCmd = nullptr;
    // Passed on from version 3; below that copy_by_version puts prt_format here instead.
    std::uint32_t lut_format = 0;
    std::uint32_t padding_2 = 0;
    const void* lpCutCmdData = nullptr;
    // This member, lpSBString, lpMediaOpt and lpJobData are passed on from version 4.
    std::uint32_t trim_left_margin = 0;
    std::uint32_t padding_3 = 0;
    const void* lpSBString = nullptr;
    const void* lpMediaOpt = nullptr;
    const void* lpJobData = nullptr;
    // Passed on from version 5.
    const void* lpTrimInfo = nullptr;
    // Passed on from version 6.
    std::uint32_t out_tray_ID = 0;
    std::uint32_t padding_4 = 0;
    // Passed on from version 7, together with ex_option2.
    const void* lpHeadInfo = nullptr;
    std::uint32_t ex_option2 = 0;
    std::uint32_t padding_5 = 0;
    // Passed on from version 8.
    const char* lpszHMM_File = nullptr;
    // Passed on from version 9. A non-null pointer also makes run_kit_page map the raster and IMS
    // calibration files.
    const void* lpBRSData = nullptr;
    // From here to quality_type copy_by_version copies nothing at any version, so these members
    // are null or zero in a record that went through it.
    const void* lpInkInfo_Tbl = nullptr;
    const void* lpCheckFunc = nullptr;
    const void* lpIsv = nullptr;
    std::uint32_t quality_type = 0;
    // Brings the record from 228 to 232 bytes, a multiple of the 8-byte alignment that its
    // pointers impose.
    std::uint32_t padding_6 = 0;
};

/// The modules and the output, for `InitJob`.
struct SALLYOPT {
    const char* lpszHT_File = nullptr;
    const char* lpszMW_File = nullptr;
    // Points to an array of NumRsc C strings; both the array and the strings must stay in place
    // while the kit may read them.
    const char* const* lppszRsc_File = nullptr;
    std::uint32_t NumRsc = 0;
    std::uint32_t padding = 0;
    // KitSession::open_job sets this and hParam in its own copy of the record, so a value given by
    // the caller is replaced there.
    SpoolFunction* lpfuncSpool = nullptr;
    void* hParam = nullptr;
};

/// Monochrome photo mode.
struct ABWP_PARAMS {
    // Ten members of four bytes make 40 bytes without filler. HTSTRUCT3 points to this record, and
    // copy_by_version passes that pointer on from version 3.
    std::uint32_t version = 0;
    std::uint32_t circle_x = 0;
    std::uint32_t circle_y = 0;
    std::uint32_t mono_gamma = 0;
    std::uint32_t mono_brightness = 0;
    std::uint32_t mono_contrast = 0;
    std::uint32_t shadow_tonality = 0;
    std::uint32_t highlight_tonality = 0;
    std::uint32_t max_od = 0;
    std::uint32_t highlight_point = 0;
};

/// The halftoning, for `InitPage`.
struct HTSTRUCT3 {
    // Works as in PRTSTRUCT3: copy_by_version reads it to decide which of the table pointers below
    // are passed on.
    std::uint16_t version = 0;
    std::uint16_t padding = 0;
    std::uint32_t color_correction = 0;
    std::uint32_t doRotation = 0;
    std::uint32_t halftone_type = 0;
    std::int32_t brightness = 0;
    std::int32_t contrast = 0;
    std::int32_t saturation = 0;
    std::int32_t r_strength = 0;
    std::int32_t g_strength = 0;
    std::int32_t b_strength = 0;
    std::int32_t gamma = 0;
    std::int32_t OsCMM = 0;
    const void* lpID_Tbl = nullptr;
    const void* lpCalibratePro = nullptr;
    // Passed on from version 2; the two SMB pointers and lpABWP_params follow from version 3.
    const void* lpIwf_Tbl = nullptr;
    // Points to the contents of the index file. In run_kit_page it is set just for the opening of
    // the page and then goes back to null.
    const void* lpSMBidx_Tbl = nullptr;
    // Takes the path of the calibration file as a C string, whereas the index above is handed over
    // as bytes in memory.
    const void* lpSMBCalibrate_Tbl = nullptr;
    const ABWP_PARAMS* lpABWP_params = nullptr;
    // Neither this member nor remaining_pages is copied by copy_by_version, so both are zero in
    // its result.
    std::uint32_t page_option = 0;
    std::uint32_t remaining_pages = 0;
};

// The 16-bit members stand in even groups, so the 32-bit ones fall on multiples of 4 by
// themselves: the four from feeding_offset at 12 end at 20, and the six from page_delay_time at 24
// end at 36. Adding or removing a single 16-bit member would shift everything behind it.
struct MEDIAOPT {
    std::uint16_t version = 0;
    std::uint16_t padding = 0;
    std::uint32_t field = 0;
    std::uint32_t duty = 0;
    std::int16_t feeding_offset = 0;
    std::uint16_t path_delay_time = 0;
    std::uint16_t paper_thickness = 0;
    std::uint16_t vacuum_intensity = 0;
    std::uint32_t cutting_adjustment = 0;
    std::uint16_t page_delay_time = 0;
    std::uint16_t platen_gap_mode = 0;
    std::uint16_t feed_roller_type = 0;
    std::uint16_t auto_dp_delay_time = 0;
    std::uint16_t roll_tension_mode = 0;
    std::uint16_t num_overprint = 0;
    std::uint32_t auto_dp_doc_type = 0;
    std::uint32_t page_margin = 0;
    std::uint32_t top_margin = 0;
    std::uint32_t eject_roller = 0;
    // Sixteen values of four bytes cover offsets 52 to 115, so media_numbers starts at 116.
    std::uint32_t multi_duty[16] = {};
    /// `user_media_number`, `feed_sequence` and `emx_media_id`, which this system leaves zero.
    std::uint8_t media_numbers[4] = {};
    /// Set when the safe margins are overridden.
    std::uint16_t safe_margin_override = 0;
    // safe_margin_override ends at 122; these six bytes complete the 128 of the record.
    std::uint8_t reserved[6] = {};
};

// Each text is a pointer, a 32-bit size and four more bytes, 16 in all, which puts the owner at
// 24, the document at 40 and the host at 56. The record holds only pointers, so the texts must
// outlive its use by the kit.
struct JOBDATA {
    std::uint16_t version = 0;
    // Six bytes are needed after the 16-bit version because a pointer follows, which must start at
    // 8.
    std::uint8_t padding_0[6] = {};
    const std::uint8_t* lpInkSetData = nullptr;
    std::uint32_t NumInkSetData = 0;
    std::uint32_t padding_1 = 0;
    const char* lpszOwnerName = nullptr;
    std::uint32_t OwnerNameSize = 0;
    std::uint32_t padding_2 = 0;
    const char* lpszDocName = nullptr;
    std::uint32_t DocNameSize = 0;
    std::uint32_t padding_3 = 0;
    const char* lpszHostName = nullptr;
    std::uint32_t HostNameSize = 0;
    // Takes the four bytes that are filler after the other text sizes, so the host's entry is also
    // 16 bytes long.
    std::uint32_t HostNameType = 0;
    std::uint32_t dwJobID = 0;
    // dwJobID ends at 76 and the next pointer starts at 80.
    std::uint32_t padding_4 = 0;
    const char* lpszVenderInfo = nullptr;
    std::uint32_t VenderInfoSize = 0;
    std::uint32_t padding_5 = 0;
    const char* lpszOsVerInfo = nullptr;
    std::uint32_t OsVerInfoSize = 0;
    std::uint32_t padding_6 = 0;
    const char* lpszMediaInfo = nullptr;
    std::uint32_t MediaInfoSize = 0;
    std::uint32_t padding_7 = 0;
    const std::uint8_t* lpHDDOption = nullptr;
    std::uint32_t NumHDDOption = 0;
    // Lies where filler would otherwise be needed to bring the record to 144 bytes.
    std::uint32_t DisablePrinterErrorCheck = 0;
};

// version and cut_option share the first four bytes, so top starts at 4 without filler and the
// record is 12 bytes long.
struct CUTCMD {
    std::uint16_t version = 0;
    std::uint16_t cut_option = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// Three pairs of 8 bytes follow the 4-byte head at 4, 12 and 20, which gives 28 bytes. There is no
// pointer, so the record needs only 4-byte alignment.
struct TRIMINFO {
    std::uint16_t version = 0;
    std::uint16_t padding = 0;
    IntPair src_t4base_parea;
    IntPair src_t4base_parea_ex;
    IntPair layout_offset;
};

/// The banding and calibration files.
struct BRSDATA {
    // The version has 32 bits here, as in ABWP_PARAMS, not the 16 bits of the print, halftone and
    // job records.
    std::uint32_t version = 0;
    std::uint32_t padding_0 = 0;
    const char* lpszBRS_File = nullptr;
    const char* lpszCalibFile = nullptr;
    const char* lpszCDG_File = nullptr;
    // Points to file contents in memory, with the byte count beside it. run_kit_page sets both,
    // and the IMS pair below, from mappings that it owns, so the addresses hold only while that
    // function runs. A file that cannot be mapped gives null and 0.
    const void* lpRasterCalibData = nullptr;
    std::uint32_t nRasterCalibDataSize = 0;
    std::uint32_t padding_1 = 0;
    const void* lpIMSCalibData = nullptr;
    std::uint32_t nIMSCalibDataSize = 0;
    std::uint32_t padding_2 = 0;
    const char* lpszPrinterName = nullptr;
    const char* lpszDirectoryPath = nullptr;
};

// The defaults are the values that KitSession::close passes: version 1 and bAbort 0, also when it
// closes after a failure.
struct TPINFOSTRUCT {
    std::uint16_t version = 1;
    std::uint16_t padding = 0;
    std::uint32_t bAbort = 0;
};

/// What `GetCalibData` is asked for: the printer's calibration file, written into its folder.
struct CalibrationRequest {
    // Starts at 1, so a request built with default members already carries its version.
    std::uint32_t version = 1;
    std::uint32_t padding_0 = 0;
    const char* tool_module = nullptr;
    // The 32-bit value stands between two pointers, so four bytes of filler bring address to 24.
    std::uint32_t over_tcp = 0;
    std::uint32_t padding_1 = 0;
    const char* address = nullptr;
    const char* printer_folder = nullptr;
};

/// The band that `BandOut` is given.
struct BandSource {
    // Eight zero bytes that place width at 8 and rows at 12; run_kit_page names only those two.
    std::uint64_t zero = 0;
    std::uint32_t width = 0;
    std::uint32_t rows = 0;
};

// row_bytes is the distance from one row of the band to the next, and rows points to the first.
// The memory belongs to the caller and must stay put during BandOut.
struct BandBuffer {
    std::uint32_t row_bytes = 0;
    std::uint32_t padding_0 = 0;
    const std::uint8_t* rows = nullptr;
    // run_kit_page passes the address of this member as the tail of BandOut. From there to the end
    // of the record lie 16 zero bytes: 8 here, 4 in reserved_2 and 4 in padding_1.
    std::uint64_t reserved = 0;
    std::uint32_t reserved_2 = 0;
    std::uint32_t padding_1 = 0;
};

// run_kit_page fills right and bottom as one past the last pixel: left 10 with 1000 columns gives
// right 1010.
struct BandRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

/// The second gateway's zeroed record after the band rectangle.
struct BandTail {
    // Twelve bytes without alignment needs; BandOut takes its tail as an untyped pointer, so this
    // record fits there as well.
    std::uint8_t zero[12] = {};
};

// The offsets that the kit reads.
static_assert(sizeof(void*) == 8, "the kit is a 64-bit library");
// The checks from here on stop the build when an edit moves a member, because the kit finds its
// values by offset and not by name.
static_assert(offsetof(PRTSTRUCT3, src_format) == 4 && offsetof(PRTSTRUCT3, prt_format) == 8);
static_assert(offsetof(PRTSTRUCT3, src_resolution) == 12 && offsetof(PRTSTRUCT3, prt_resolution) == 20);
static_assert(offsetof(PRTSTRUCT3, src_paper_size) == 28 && offsetof(PRTSTRUCT3, src_print_area) == 36);
static_assert(offsetof(PRTSTRUCT3, src_print_area_ex) == 44 && offsetof(PRTSTRUCT3, src_margin) == 52);
static_assert(offsetof(PRTSTRUCT3, media_type) == 60 && offsetof(PRTSTRUCT3, bit_p_color) == 64);
static_assert(offsetof(PRTSTRUCT3, num_copy) == 68 && offsetof(PRTSTRUCT3, mw_type) == 72);
static_assert(offsetof(PRTSTRUCT3, ex_option) == 76 && offsetof(PRTSTRUCT3, printer_ID) == 80);
static_assert(offsetof(PRTSTRUCT3, bin_ID) == 84 && offsetof(PRTSTRUCT3, paper_ID) == 88);
// The step from 92 to 96 is the 16-bit head_ID and its two bytes of filler.
static_assert(offsetof(PRTSTRUCT3, head_ID) == 92 && offsetof(PRTSTRUCT3, lpRemoteCmd) == 96);
static_assert(offsetof(PRTSTRUCT3, lut_format) == 104 && offsetof(PRTSTRUCT3, lpCutCmdData) == 112);
static_assert(offsetof(PRTSTRUCT3, trim_left_margin) == 120 && offsetof(PRTSTRUCT3, lpSBString) == 128);
static_assert(offsetof(PRTSTRUCT3, lpMediaOpt) == 136 && offsetof(PRTSTRUCT3, lpJobData) == 144);
static_assert(offsetof(PRTSTRUCT3, lpTrimInfo) == 152 && offsetof(PRTSTRUCT3, out_tray_ID) == 160);
static_assert(offsetof(PRTSTRUCT3, lpHeadInfo) == 168 && offsetof(PRTSTRUCT3, ex_option2) == 176);
static_assert(offsetof(PRTSTRUCT3, lpszHMM_File) == 184 && offsetof(PRTSTRUCT3, lpBRSData) == 192);
static_assert(offsetof(PRTSTRUCT3, lpInkInfo_Tbl) == 200 && offsetof(PRTSTRUCT3, lpCheckFunc) == 208);
static_assert(offsetof(PRTSTRUCT3, lpIsv) == 216 && offsetof(PRTSTRUCT3, quality_type) == 224);
// Would catch a member added at the end, which moves none of the offsets above.
static_assert(sizeof(PRTSTRUCT3) == 232);
static_assert(offsetof(SALLYOPT, lpszMW_File) == 8 && offsetof(SALLYOPT, lppszRsc_File) == 16);
static_assert(offsetof(SALLYOPT, NumRsc) == 24 && offsetof(SALLYOPT, lpfuncSpool) == 32);
static_assert(offsetof(SALLYOPT, hParam) == 40 && sizeof(SALLYOPT) == 48);
static_assert(offsetof(HTSTRUCT3, color_correction) == 4 && offsetof(HTSTRUCT3, doRotation) == 8);
static_assert(offsetof(HTSTRUCT3, halftone_type) == 12 && offsetof(HTSTRUCT3, brightness) == 16);
static_assert(offsetof(HTSTRUCT3, contrast) == 20 && offsetof(HTSTRUCT3, saturation) == 24);
static_assert(offsetof(HTSTRUCT3, r_strength) == 28 && offsetof(HTSTRUCT3, g_strength) == 32);
static_assert(offsetof(HTSTRUCT3, b_strength) == 36 && offsetof(HTSTRUCT3, gamma) == 40);
static_assert(offsetof(HTSTRUCT3, OsCMM) == 44 && offsetof(HTSTRUCT3, lpID_Tbl) == 48);
static_assert(offsetof(HTSTRUCT3, lpCalibratePro) == 56 && offsetof(HTSTRUCT3, lpIwf_Tbl) == 64);
static_assert(offsetof(HTSTRUCT3, lpSMBidx_Tbl) == 72 && offsetof(HTSTRUCT3, lpSMBCalibrate_Tbl) == 80);
static_assert(offsetof(HTSTRUCT3, lpABWP_params) == 88 && offsetof(HTSTRUCT3, page_option) == 96);
static_assert(offsetof(HTSTRUCT3, remaining_pages) == 100 && sizeof(HTSTRUCT3) == 104);
static_assert(offsetof(MEDIAOPT, field) == 4 && offsetof(MEDIAOPT, duty) == 8);
static_assert(offsetof(MEDIAOPT, feeding_offset) == 12 && offsetof(MEDIAOPT, path_delay_time) == 14);
static_assert(offsetof(MEDIAOPT, paper_thickness) == 16 && offsetof(MEDIAOPT, vacuum_intensity) == 18);
static_assert(offsetof(MEDIAOPT, cutting_adjustment) == 20 && offsetof(MEDIAOPT, page_delay_time) == 24);
static_assert(offsetof(MEDIAOPT, platen_gap_mode) == 26 && offsetof(MEDIAOPT, feed_roller_type) == 28);
static_assert(offsetof(MEDIAOPT, auto_dp_delay_time) == 30 && offsetof(MEDIAOPT, roll_tension_mode) == 32);
static_assert(offsetof(MEDIAOPT, num_overprint) == 34 && offsetof(MEDIAOPT, auto_dp_doc_type) == 36);
static_assert(offsetof(MEDIAOPT, page_margin) == 40 && offsetof(MEDIAOPT, top_margin) == 44);
static_assert(offsetof(MEDIAOPT, eject_roller) == 48 && offsetof(MEDIAOPT, multi_duty) == 52);
// 52 plus 64 bytes of multi_duty plus 4 of media_numbers gives 120.
static_assert(offsetof(MEDIAOPT, safe_margin_override) == 120 && sizeof(MEDIAOPT) == 128);
static_assert(offsetof(JOBDATA, lpInkSetData) == 8 && offsetof(JOBDATA, NumInkSetData) == 16);
static_assert(offsetof(JOBDATA, lpszOwnerName) == 24 && offsetof(JOBDATA, OwnerNameSize) == 32);
static_assert(offsetof(JOBDATA, lpszDocName) == 40 && offsetof(JOBDATA, DocNameSize) == 48);
static_assert(offsetof(JOBDATA, lpszHostName) == 56 && offsetof(JOBDATA, HostNameSize) == 64);
static_assert(offsetof(JOBDATA, HostNameType) == 68 && offsetof(JOBDATA, dwJobID) == 72);
static_assert(offsetof(JOBDATA, lpszVenderInfo) == 80 && offsetof(JOBDATA, VenderInfoSize) == 88);
static_assert(offsetof(JOBDATA, lpszOsVerInfo) == 96 && offsetof(JOBDATA, OsVerInfoSize) == 104);
static_assert(offsetof(JOBDATA, lpszMediaInfo) == 112 && offsetof(JOBDATA, MediaInfoSize) == 120);
static_assert(offsetof(JOBDATA, lpHDDOption) == 128 && offsetof(JOBDATA, NumHDDOption) == 136);
static_assert(offsetof(JOBDATA, DisablePrinterErrorCheck) == 140 && sizeof(JOBDATA) == 144);
static_assert(offsetof(CUTCMD, cut_option) == 2 && offsetof(CUTCMD, top) == 4 && offsetof(CUTCMD, bottom) == 8);
static_assert(sizeof(CUTCMD) == 12);
static_assert(offsetof(TRIMINFO, src_t4base_parea) == 4 && offsetof(TRIMINFO, src_t4base_parea_ex) == 12);
static_assert(offsetof(TRIMINFO, layout_offset) == 20 && sizeof(TRIMINFO) == 28);
static_assert(offsetof(BRSDATA, lpszBRS_File) == 8 && offsetof(BRSDATA, lpszCalibFile) == 16);
static_assert(offsetof(BRSDATA, lpszCDG_File) == 24 && offsetof(BRSDATA, lpRasterCalibData) == 32);
static_assert(offsetof(BRSDATA, nRasterCalibDataSize) == 40 && offsetof(BRSDATA, lpIMSCalibData) == 48);
static_assert(offsetof(BRSDATA, nIMSCalibDataSize) == 56 && offsetof(BRSDATA, lpszPrinterName) == 64);
static_assert(offsetof(BRSDATA, lpszDirectoryPath) == 72 && sizeof(BRSDATA) == 80);
// Only the size is checked here; the ten members are equally wide, so their order rests on the
// declaration alone.
static_assert(sizeof(ABWP_PARAMS) == 40);
static_assert(offsetof(TPINFOSTRUCT, bAbort) == 4 && sizeof(TPINFOSTRUCT) == 8);
static_assert(offsetof(CalibrationRequest, tool_module) == 8 && offsetof(CalibrationRequest, over_tcp) == 16);
static_assert(offsetof(CalibrationRequest, address) == 24 && offsetof(CalibrationRequest, printer_folder) == 32);
static_assert(sizeof(CalibrationRequest) == 40);
static_assert(offsetof(BandSource, width) == 8 && offsetof(BandSource, rows) == 12 && sizeof(BandSource) == 16);
static_assert(offsetof(BandBuffer, rows) == 8 && offsetof(BandBuffer, reserved) == 16);
static_assert(offsetof(BandBuffer, reserved_2) == 24 && sizeof(BandBuffer) == 32);
// The four edges are equally wide too, so swapping two of them would still pass this check.
static_assert(sizeof(BandRect) == 16);
// No byte of a record is left to chance.
template <class... Records>
constexpr bool kNoPadding = (std::has_unique_object_representations_v<Records> && ...);
// A type with hidden padding does not have unique object representations, so a gap that is not
// spelled out as a member fails here. A floating-point member would fail as well, since equal
// values can differ in their bytes.
static_assert(kNoPadding<PRTSTRUCT3, SALLYOPT, ABWP_PARAMS, HTSTRUCT3, MEDIAOPT, JOBDATA, CUTCMD, TRIMINFO, BRSDATA,
                         TPINFOSTRUCT, CalibrationRequest, BandSource, BandBuffer, BandRect, BandTail>);

/// The kit's core module, bound by the names of its entry points. Every entry point returns 0 for success.
class KitCore {
public:
    using Handle = void*;
    using InitJobFunction = std::int32_t(Handle* handle, const PRTSTRUCT3* print, const SALLYOPT* options);
    using InitPageFunction = std::int32_t(Handle handle, const HTSTRUCT3* halftone);
    using BandOutFunction = std::int32_t(Handle handle, const BandSource* source, const BandBuffer* buffer,
                                         const void* unused, const BandRect* rect, const void* tail);
    using TerminatePageFunction = std::int32_t(Handle handle);
    using DestroyJobFunction = std::int32_t(Handle handle);
    using ResetJobFunction = std::int32_t(Handle handle);
    using TerminatePageExFunction = std::int32_t(Handle handle, const TPINFOSTRUCT* info);
    using GetCalibDataFunction = std::int32_t(const CalibrationRequest* request);

    /// The entry points that each gateway needs.
    enum class Binding { AllEight, SixOfTheSecondGateway };

    /// Throws ProgramError (16) when the module is missing, does not load, or lacks one of the entry points:
    /// "Error: the print-engine kit PATH is not installed." or "... lacks NAME.".
    static KitCore bind(const std::filesystem::path& path, Binding binding = Binding::AllEight);

    // The names match the strings that bind looks up. InitJob writes the handle that the page,
    // band and closing functions then take.
    InitJobFunction* InitJob = nullptr;
    InitPageFunction* InitPage = nullptr;
    BandOutFunction* BandOut = nullptr;
    // Null after a SixOfTheSecondGateway binding, like ResetJob, so code that may get such a core
    // must not call it. KitSession ends its pages with TerminatePageEx, which both bindings
    // provide.
    TerminatePageFunction* TerminatePage = nullptr;
    DestroyJobFunction* DestroyJob = nullptr;
    ResetJobFunction* ResetJob = nullptr;
    TerminatePageExFunction* TerminatePageEx = nullptr;
    // Takes no handle, so it can be called without an open job.
    GetCalibDataFunction* GetCalibData = nullptr;

private:
    // Private, so a new core comes from bind, which fills the pointers before handing it out.
    explicit KitCore(SharedLibrary library) : library_(std::move(library)) {}

    // The function pointers above lead into this library and are good only while it stays loaded,
    // so the core must outlive every session that uses it.
    SharedLibrary library_;
};

/// The exit code of a print run when the kit is missing or one of its steps fails.
inline constexpr int kKitFailure = 16;

/// The module of a name from a profile written for the other system: ".dll" is read as ".so".
std::filesystem::path kit_module_name(std::string_view name);

} // namespace ov::kit
