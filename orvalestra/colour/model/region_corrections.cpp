// A region's corrections from and to corrections files, the corrections that new regions start from, its proofer
// lines in a job and its request for separation planes.
#include "colour/model/xform_white_points.h"
#include "colour/records/corrections_document.h"
#include "import/model/opening_queue.h"
#include "layout/model/region/cv10_region.h"

#include <QTextStream>

namespace ov::app {

void CopyXformWhitePoints(const icXformInternal& from, icXformInternal& to)
{
    to.illuminant = from.illuminant;
    to.mediaWhite = from.mediaWhite;
}

bool Cv10Region::LoadDefaultCorrections(imaging::CCorrectionParams& defaults, const QString& path)
{
    return ReadCorrectionsDocument(defaults, path);
}

bool Cv10Region::LoadCorrections(const QString& path)
{
    imaging::CCorrectionParams read = state_.corrections.corrections;
    if (!ReadCorrectionsDocument(read, path))
        return false;
    SetCorrections(read);
    return true;
}

bool Cv10Region::SaveCorrections(const QString& path) const
{
    return WriteCorrectionsDocument(state_.corrections.corrections, path);
}

void Cv10Region::WriteProoferProfile(QTextStream& out, const std::optional<CProfileInfo>& well_known_rgb) const
{
    if (!state_.colour.outputProfile.hasGrayData || !well_known_rgb)
        return;
    const std::optional<std::string> name = well_known_rgb->CopyFileName();
    if (!name)
        return;
    const QString file = QString::fromStdString(*name);
    // An intent the engine does not know counts as the first.
    const std::int32_t intent = state_.colour.prooferIntent;
    const int written = intent >= 0 && intent <= 3 ? intent : 0;
    out << "PROOFERPROFILE:" << file << '\n'
        << "PROOFERINTENT:" << written << '\n'
        << "ICCPROOFERPROFILE:" << file << '\n'
        << "ICCPROOFERINTENT:" << written << '\n';
}

bool Cv10Region::QueueSeparationOpen(OpeningQueue& queue, SSpawnSeparationsRequest request)
{
    request.reference = this;
    request.image = state_.source.description;
    return queue.QueueSeparations(std::move(request));
}

} // namespace ov::app
