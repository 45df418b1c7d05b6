// Contour documents as they are stored: enciphered, and in files (".ovcontour") as one serialised byte array, a 32-bit
// big-endian length and the bytes.
#pragma once

#include "contours/core/contour_set.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class QIODevice;

namespace ov::app {

/// The key under which every program of a data root enciphers contour documents: the setting `DocumentKey` of the
/// section `Contours` in the data root's settings ("0x" and hexadecimal digits, or decimal), else the product's own.
std::uint64_t ContourDocumentKey();
inline constexpr std::uint64_t kDefaultContourDocumentKey = 0x6A09E667F3BCC908;

/// The set as a contour document followed by a NUL, enciphered when asked: compressed always, with a hash.
QByteArray WriteContourDocument(const CContourSet& set, bool encipher, std::uint64_t key = ContourDocumentKey());
/// Fills a set that has no entries from a document, deciphered first when asked. False for anything that is no
/// document, or no cipher text under this key.
bool ReadContourDocument(CContourSet& set, const QByteArray& bytes, bool decipher,
                         std::uint64_t key = ContourDocumentKey());

/// Writes beside the file and puts it in place only once all is written, so a failure leaves the old file whole.
/// False when that fails.
bool SaveDataStreamBytes(const QByteArray& bytes, const QString& path);
/// Empty when the file cannot be read or holds no whole byte array.
QByteArray LoadDataStreamBytes(const QString& path);
/// One serialised byte array from an open device; empty when none is whole.
QByteArray ByteArrayFromDataStream(QIODevice& device);

} // namespace ov::app
