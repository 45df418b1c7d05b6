// The ICC colour library: profiles and their tags, transforms made from them, and pixels run through transforms.
//
// The usual road is to load profiles, get one transform from each (icXformGet), combine these into one table
// (icCombineXforms) and run that over the rows of a picture (icEvaluate).
//
// Functions that can fail return 0 or an icError, and no exception leaves the library. A transform never changes once
// it is made, so any number of threads may evaluate and combine it at once; a profile may be read by several threads
// as long as none edits it.
//
// Samples: device values fill their range; XYZ has 1.0 at 32768; Lab has L* 100 at 65280 and a*, b* at
// 32768 + 256 * value; an 8-bit XYZ or Lab sample is the 16-bit one divided by 256.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#define IC_API __attribute__((visibility("default")))

// ---- Codes and signatures -------------------------------------------------------------------------------------------

enum icError : int {
    icOk = 0,
    icBadProfile = 503, ///< no profile, not a profile, not editable, or a search criterion is not met
    icBadTag = 504,     ///< a tag of an unexpected type, or a malformed one
    icBadTextTag = 506,
    icBadTransform = 507, ///< a transform or argument does not fit the operation
    icBufferTooSmall = 509,
    icCannotOpen = 511,
    icReadFailed = 512, ///< also: the data end early
    icWriteFailed = 513,
    icOutOfMemory = 515,
    icTagAbsent = 519,
    icNoImage = 520,
    icProfilesDiffer = 530,
};

/// Four characters with the first in the top byte, as in the literal 'RGB '.
using icSignature = std::uint32_t;
using icTagSignature = icSignature;
using icTagTypeSignature = icSignature;

enum icRenderingIntent : int {
    icPerceptual = 0,
    icRelativeColorimetric = 1,
    icSaturation = 2,
    icAbsoluteColorimetric = 3,
};

enum icTransType : int {
    icDeviceToPcs = 1,
    icPcsToDevice = 2,
    icGamutCheck = 3,
    icCombined = 4,
};

/// Writes "Profile Processor Error: " and the code; icBufferTooSmall when that had to be cut.
IC_API int icGetErrorText(int code, int size, char* buffer);

// ---- Set-up: nothing is needed, and these four do nothing -----------------------------------------------------------

struct icCallerId_t_tag;
struct icFileProps_t_tag;

enum icIterState : int { icIterBegin = 1, icIterProgress = 2, icIterEnd = 3 };
using icProgressCallback = int (*)(icIterState state, int percent, void* user);

IC_API int icInitialize(icCallerId_t_tag** caller, icProgressCallback callback, void* user);
IC_API int icTerminate(icCallerId_t_tag* caller);
IC_API int icInitThread(icCallerId_t_tag* caller, icProgressCallback callback, void* user);
IC_API int icTermThread(icCallerId_t_tag* caller);

struct icDBInfo_s {
    char version[10];
    char revision[10];
    int reserved;
};
IC_API int icGetInfo(icDBInfo_s* info, int size);

/// Releases a tag list, a tag buffer or a string block that the library allocated.
IC_API void icFree(void* block);

// ---- Records of a profile file --------------------------------------------------------------------------------------

struct icDateTime {
    std::uint16_t year, month, day, hours, minutes, seconds;
};

/// Each in 16.16 fixed point.
struct icXYZNumber {
    std::int32_t X, Y, Z;
};

/// Always in the machine's byte order.
struct icHeader {
    std::uint32_t size;
    icSignature cmmId;
    std::uint32_t version;
    icSignature deviceClass;
    icSignature colorSpace;
    icSignature pcs;
    icDateTime date;
    icSignature magic;
    icSignature platform;
    std::uint32_t flags;
    icSignature manufacturer;
    std::uint32_t model;
    std::uint64_t attributes;
    std::uint32_t renderingIntent;
    icXYZNumber illuminant;
    icSignature creator;
    std::uint8_t reserved[44];
};
static_assert(sizeof(icHeader) == 128);

struct icTag_safe64bit {
    icTagSignature sig;
    std::uintptr_t offset; ///< from the start of the profile; an address for the functions that say so
    std::uint32_t size;
};

/// One block with its entries, released with icFree.
struct icTagList_safe64bit {
    std::uint32_t count;
    icTag_safe64bit* tags;
};

/// The start of a tag's bytes. Readers hand over the type in the machine's byte order and the rest as in the file.
struct icTagBase {
    icTagTypeSignature type;
    std::uint8_t reserved[4];
};
using icMultiLocalizedUnicodeType = icTagBase;

/// The start of an 'mft2' tag. Input tables, grid and output tables follow as 16-bit values.
struct icLut16Type {
    icTagBase base;
    std::uint8_t inputChannels, outputChannels, gridPoints, padding;
    std::int32_t matrix[9];
    std::uint16_t inputEntries, outputEntries;
};
static_assert(sizeof(icLut16Type) == 52);

// ---- Byte order -----------------------------------------------------------------------------------------------------

IC_API int icIsBigEndian();
IC_API void icSwap2(void* value);
IC_API void icSwap4(void* value);
IC_API void icSwap2Array(void* values, int count);
IC_API void icSwap4Array(void* values, int count);
IC_API void icSwapHeader(icHeader* header);
/// Reverses the 32-bit words of `count` table entries as they lie in a file.
IC_API void icSwapTagTable(void* entries, int count);
/// Turns a LUT tag that was just read into the machine's byte order; leaves other tags alone.
/// The form with a size answers icBadTag when the tag's counts do not fit it.
IC_API int icSwapLut(icTagBase* tag, std::size_t size);
IC_API void icSwapLut(icTagBase* tag);
/// The way back for 'mft1' and 'mft2', but for the type signature.
IC_API void icUnSwapLut(icTagBase* tag);

// ---- Walking a profile without loading it ---------------------------------------------------------------------------
// An "image" is a whole profile in memory. Bytes that come from outside go to the forms that take a size; the others
// believe the size in the image's header.

IC_API std::FILE* icOpenProfile(const char* path);
IC_API void icCloseProfile(std::FILE* file);

/// The file forms of these two read at the file's position: first the header, then the table.
IC_API int icReadHeader(std::FILE* file, icHeader* header);
IC_API int icReadHeader(const void* image, std::size_t size, icHeader* header);
IC_API int icReadHeader(const void* image, icHeader* header);
IC_API int icReadTagTable(std::FILE* file, icTagList_safe64bit** list);
IC_API int icReadTagTable(const void* image, std::size_t size, icTagList_safe64bit** list);
IC_API int icReadTagTable(const void* image, icTagList_safe64bit** list);

IC_API int icGetTagPtr(const icTagList_safe64bit* list, icTagSignature sig, const icTag_safe64bit** entry);

/// Each gives a copy of `entry->size` bytes, to be released with icFree.
IC_API int icReadTag(std::FILE* file, const icTag_safe64bit* entry, icTagBase** tag);
IC_API int icReadTagRaw(const void* image, std::size_t size, const icTag_safe64bit* entry, icTagBase** tag);
IC_API int icReadTagRaw(const void* image, const icTag_safe64bit* entry, icTagBase** tag);
/// For an entry whose offset is the address of the tag's bytes; `image` is not looked at.
IC_API int icReadTag(const void* image, const icTag_safe64bit* entry, icTagBase** tag);

/// Three values with 1.0 at 32768. The memory form is for entries that hold addresses.
IC_API int icGetMediaWhitepoint(std::FILE* file, const icTagList_safe64bit* list, std::uint16_t* white);
IC_API int icGetMediaWhitepoint(const void* image, const icTagList_safe64bit* list, std::uint16_t* white);

// ---- Profiles -------------------------------------------------------------------------------------------------------

struct icProfileInternal;
using icProfile_t_tag = icProfileInternal;

/// Keeps the file open and reads tags when they are asked for. Such a profile cannot be edited.
IC_API int icLoadProfile(const char* path, icProfile_t_tag** profile);
/// Reads the whole file. `caller` and `properties` are ignored, here and below.
IC_API int icProfileLoadProfile(icCallerId_t_tag* caller, const char* path, icFileProps_t_tag* properties,
                                icProfile_t_tag** profile);
/// The image is not needed after the call.
IC_API int icProfileLoadFromBuffer(icCallerId_t_tag* caller, const void* image, std::size_t size,
                                   icProfile_t_tag** profile);
IC_API int icProfileLoadFromBuffer(icCallerId_t_tag* caller, const void* image, icProfile_t_tag** profile);
/// An RGB display profile that holds only a copyright notice.
IC_API int icProfileCreate(icCallerId_t_tag* caller, icProfile_t_tag** profile);
IC_API void icProfileFree(icProfile_t_tag* profile);

/// Tags with identical bytes are stored once.
IC_API int icProfileSaveProfile(icProfile_t_tag* profile, const char* path);
/// 0 when the file holds the same profile as the image, else icProfilesDiffer or what went wrong.
IC_API int icCompareProfiles(const char* path, const void* image, std::size_t size);
IC_API int icCompareProfiles(const char* path, const void* image);

IC_API int icProfileGetHeader(const icProfile_t_tag* profile, icHeader* header);
IC_API int icProfileSetHeader(icProfile_t_tag* profile, const icHeader* header);

enum icSearchField : int {
    icSearchDeviceClass = 1,
    icSearchColorSpace,
    icSearchPcs,
    icSearchCmmId,
    icSearchPlatform,
    icSearchFlags,
    icSearchManufacturer,
    icSearchModel,
    icSearchAttributesHigh,
    icSearchAttributesLow,
    icSearchRenderingIntent,
    icSearchIlluminant,
    icSearchVersion,
    icSearchDateBefore,
    icSearchDateEqual,
    icSearchDateAfter,
    icSearchCreator,
};

struct icSearchCriterion {
    icSearchField field;
    union {
        std::uint32_t number;
        icXYZNumber illuminant;
        icDateTime date; ///< the time of day is ignored
    } value;
};

struct icSearch_t {
    int count;
    const icSearchCriterion* criteria;
};

/// 0 when the header meets every criterion, else icBadProfile.
IC_API int icProfileCheck(const icSearch_t* search, const icHeader* header);

/// `data` starts with the type in the machine's byte order; the rest is as in the file.
struct icTagValue_t {
    icTagSignature sig;
    icTagTypeSignature type;
    void* data;
    std::uint32_t size;
};

/// Fills `value` with a copy, which icTagFree releases.
IC_API int icTagGetById(const icProfile_t_tag* profile, icTagSignature sig, icTagValue_t* value);
IC_API int icTagFree(icTagValue_t* value);
/// Add or replace a tag: icTagAdd takes bytes as they are in a file, icTagSet as icTagGetById gives them.
IC_API int icTagAdd(icProfile_t_tag* profile, icTagSignature sig, std::uint32_t size, const void* data);
IC_API int icTagSet(icProfile_t_tag* profile, const icTagValue_t* value);

/// These three make a tag for icTagAdd, to be released with icFree. They return its size, 0 when memory runs out.
IC_API int icFillProfileDescription(const char* text, icTagBase** tag);
IC_API int icFillWhitePoint(float X, float Y, float Z, icTagBase** tag);
IC_API int icFillTrc(const std::uint16_t* entries, int count, icTagBase** tag);
/// An 'mft2' tag in the machine's byte order with linear input tables and a grid of zeros; its output tables are
/// linear when they have two entries, else zero. An entry count of 0 means 2. `lut` and `size` may each be null.
IC_API int icAllocLut16(icLut16Type** lut, int inputs, int inputEntries, int gridPoints, int outputs, int outputEntries,
                        unsigned* size);

/// The text is cut to fit `size` with its NUL. It is Latin-1, with '?' for any other character.
IC_API int icGetCopyright(const icProfile_t_tag* profile, char* buffer, int size);
IC_API int icGetDescription(const icProfile_t_tag* profile, char* buffer, int size);
/// The texts of an 'mluc' tag as one block for icFree. Returns their count, 0 for a malformed tag.
IC_API int icGetMLUFromTag(const icMultiLocalizedUnicodeType* tag, std::size_t size, int* count, char*** strings);
IC_API int icGetMLUFromTag(const icMultiLocalizedUnicodeType* tag, int* count, char*** strings);

// ---- Transforms -----------------------------------------------------------------------------------------------------

/// X, Y and Z with 1.0 at 32768.
using icWhitePoint = std::array<std::uint16_t, 3>;

/// The tables of a transform and the code that runs pixels through them.
struct icKernel;

/// Callers only read this record, except one of their own that they hand to a matrix/TRC builder. Such a record is
/// either a plain variable, which needs no release, or made with `new` and released with icXformFree.
struct icXformInternal {
    /// 'mft1', 'mft2', 'mAB ', 'mBA ' (tables); 'TrcM', 'MatT' (matrix and curves); 'KtoL', 'LtoK' (toned gray);
    /// 'LtoX', 'XtoL', 'PtoR', 'RtoP' (within the connection space); 0 (empty).
    icSignature kind = 0;
    int refCount = 1;
    icWhitePoint illuminant{};
    icWhitePoint mediaWhite{};
    icRenderingIntent intent{};
    icTransType direction{};
    icSignature inSpace = 0;
    icSignature outSpace = 0;
    icSignature deviceClass = 0;
    int inChannels = 0;
    int outChannels = 0; ///< 3 for a toned-gray printer, although its space is 'GRAY'
    int gridPoints = 0;
    int inCurveSize = 0;
    int outCurveSize = 0;
    std::shared_ptr<const icKernel> data;
};
using icXform_t_tag = icXformInternal;

struct icXformDesc_t {
    icSignature kind;
    icRenderingIntent intent;
    icTransType direction;
    icSignature inSpace;
    icSignature outSpace;
    int inChannels;
    int outChannels;
};

/// One transform of a profile: from its table for the intent, else from another intent's, else from its gray chart
/// or its matrix and curves. Only this form takes the illuminant as the media white of an RGB display.
IC_API int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
                      icXform_t_tag** xform);

// The forms below also say how a gray printer profile with a 'qmgd' chart is toned; other profiles ignore that.
// `tint` holds a, b pairs from the paper to the darkest gray: one pair, or two with `tintGamma` (0 to 100, 50 blends
// evenly), or four with `tintSegments` (0 to 3) and two break points `tintRanges` (darkness, 0 to 1).
// `lCurve` holds the L to print for each of the 256 lightnesses 0, 256 ... 65280.
IC_API int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
                      const std::uint16_t* tint, icXform_t_tag** xform);
IC_API int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
                      const std::uint16_t* tint, const float* lCurve, icXform_t_tag** xform);
IC_API int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
                      const std::uint16_t* tint, float tintGamma, const float* lCurve, icXform_t_tag** xform);
IC_API int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
                      const std::uint16_t* tint, float tintGamma, icXform_t_tag** xform, int useToneCurve,
                      float contrast);
IC_API int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
                      const std::uint16_t* tint, int tintSegments, const float* tintRanges, const float* lCurve,
                      icXform_t_tag** xform);
IC_API int icXformGet(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction,
                      const std::uint16_t* tint, int tintSegments, const float* tintRanges, icXform_t_tag** xform,
                      int useToneCurve, float contrast);

IC_API int icXformGetDesc(const icXform_t_tag* xform, icXformDesc_t* desc);
/// Take and drop a reference, from any thread. Null is ignored.
IC_API void icXformInc(icXform_t_tag* xform);
IC_API void icXformFree(icXform_t_tag* xform);

/// Stores an 'mft1' or 'mft2' transform in a profile, as the tag of that intent and direction.
IC_API int icXformSet(icProfile_t_tag* profile, icTagTypeSignature type, icRenderingIntent intent,
                      icTransType direction, const icXform_t_tag* xform);

/// Fill a record from a profile's matrix and curves: device to XYZ ('TrcM'), XYZ to device ('MatT'). They set its kind,
/// channel counts, curve sizes and data. A gray profile has one device channel and may connect through Lab.
IC_API int icBuildTrcMatrixXform(const icProfileInternal* profile, icXformInternal* xform, icRenderingIntent intent);
IC_API int icBuildMatrixTrcXform(const icProfileInternal* profile, icXformInternal* xform, icRenderingIntent intent);

// Transforms that need no profile; null when memory runs out. With `fullRangeL`, L* 100 is read at 65535.
IC_API icXformInternal* icGetLabToXyzXform(const std::uint16_t* illuminant, const std::uint16_t* mediaWhite,
                                           bool fullRangeL);
IC_API icXformInternal* icGetXyzToLabXform(const std::uint16_t* illuminant, const std::uint16_t* mediaWhite);
/// Lab to Lab: presses L* 0 to 100 into the range that `source` reaches. Null unless that takes RGB.
IC_API icXform_t_tag* icGetPerceptualToRelativeXform(const icXform_t_tag* source);
/// Lab to Lab: stretches the range that `source` reaches to L* 0 to 100.
IC_API icXform_t_tag* icGetRelativeToPerceptualXform(const icXform_t_tag* source);
/// Lab to Lab: scales each channel to a number of bits.
IC_API int icMakeLabXform(int bitsL, int bitsA, int bitsB, icXform_t_tag** xform);

/// A flag of icCombineXforms: at most 17 grid points for three or four inputs.
inline constexpr unsigned icCombineCoarseGrid = 1;

/// Samples a chain into one table transform, with the Lab/XYZ, absolute and flare steps that it needs. `flare` (0 to
/// 100) lifts the blacks of an RGB or gray source. When a transform does not fit the one before it, the result is
/// icBadTransform and `*misfit` (may be null) its index. `*result` is written only on success; `callback` is unused.
IC_API int icCombineXforms(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int flare, int* misfit,
                           icProgressCallback callback, void* user, unsigned flags);
/// Without flare steps: the tables at a display's end are corrected instead. `flags` is unused.
IC_API int icCombineXforms(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int* misfit,
                           icProgressCallback callback, void* user, unsigned flags);
/// Combines a chain that starts in the connection space into one that takes Lab with L* 100 at 65535.
IC_API int icBuildLabXform(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int* misfit);
/// Combines the first transform of `chain` into one that gives Lab.
IC_API int icBuild2LabXform(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int flare, int* misfit);
IC_API int icBuild2LabXform(int count, icXform_t_tag* const* chain, icXform_t_tag** result, int* misfit);

// ---- Pixels ---------------------------------------------------------------------------------------------------------

enum icSampleFormat : int { icSamples8 = 1, icSamples16 = 5 };

inline constexpr int icMaxPlanes = 32;

struct icPixelLayout_t {
    int format; ///< an icSampleFormat
    /// Non-zero: packed pixels of the transform's channel count, starting at planes[0].
    /// Zero: each of `channels` channels starts at its own plane and moves on by `pixelStep`.
    int interleaved;
    int width;
    int height;
    int pixelStep; ///< bytes
    int rowStride; ///< bytes
    int channels;
    void* planes[icMaxPlanes];
};

/// The layout of packed rows that follow each other.
template <class Sample>
icPixelLayout_t icPackedLayout(const Sample* samples, int channels, int width, int height = 1)
{
    const int step = channels * static_cast<int>(sizeof(Sample));
    return {.format = sizeof(Sample) == 1 ? icSamples8 : icSamples16,
            .interleaved = 1,
            .width = width,
            .height = height,
            .pixelStep = step,
            .rowStride = step * width,
            .channels = channels,
            .planes = {const_cast<Sample*>(samples)}};
}

/// Converts the pixels of `in` into `out`, which may be the same memory when its pixels are no wider. A single row
/// runs on the calling thread and allocates nothing; without a callback, many rows are shared among threads. The
/// callback hears of each row and stops the work by answering non-zero; what it answers at the end is returned.
IC_API int icEvaluate(const icXform_t_tag* xform, const icPixelLayout_t* in, const icPixelLayout_t* out,
                      icProgressCallback callback, void* user);

// One packed row through `xform->data.get()` of a 'TrcM', 'MatT', 'XtoL' or 'LtoX' transform, on the calling thread.
IC_API void icConvertTrcMatrix(const icKernel* data, const std::uint8_t* in, std::uint16_t* out, int count);
IC_API void icConvertTrcMatrix(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count);
IC_API void icConvertMatrixTrc(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count);
IC_API void icConvertXYZToLab(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count);
IC_API void icConvertLabToXyz(const icKernel* data, const std::uint16_t* in, std::uint16_t* out, int count);

// ---- Ownership ------------------------------------------------------------------------------------------------------

struct icRelease {
    void operator()(icProfile_t_tag* profile) const { icProfileFree(profile); }
    void operator()(icXform_t_tag* xform) const { icXformFree(xform); }
    void operator()(icTagList_safe64bit* list) const { icFree(list); }
    void operator()(icTagBase* tag) const { icFree(tag); }
    void operator()(std::FILE* file) const { icCloseProfile(file); }
};

/// Owns a profile, one reference of a transform, a tag list, a tag or a profile file.
template <class T>
using icOwned = std::unique_ptr<T, icRelease>;

/// Lets a call store its result in an owner: `icLoadProfile(path, icOut(profile))`. The owner holds it from the end of
/// that full expression on.
template <class T>
class icOut {
public:
    explicit icOut(icOwned<T>& owner) : owner_(owner) {}
    icOut(const icOut&) = delete;
    ~icOut() { owner_.reset(result_); }

    operator T**() { return &result_; }

private:
    icOwned<T>& owner_;
    T* result_ = nullptr;
};
