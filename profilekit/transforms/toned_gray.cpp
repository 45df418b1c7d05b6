// Transforms of a gray printer profile that carries the measurements of a toned-gray chart.
#include "profilekit/gray/tables.h"
#include "profilekit/pixels/mixing.h"
#include "profilekit/transforms/builders.h"

namespace ov::profilekit {

void build_toned_gray(const icProfileInternal& profile, const Toning& toning, icXformInternal& xform)
{
    const GrayKnots knots = fit_gray_knots(read_gray_chart(profile.read('qmgd')), toning);

    // Both directions look only at the first sample of a pixel.
    icKernel kernel{.out_byte_step = byte_step(xform.outSpace), .out_byte_step_from_bytes = 256};
    kernel.body.push_back(std::make_unique<Spread>(0, std::vector<Spread::Line>(3)));
    if (xform.direction == icDeviceToPcs) {
        kernel.body.push_back(std::make_unique<Curves>(gray_to_lab_tables(knots)));
        attach('KtoL', std::move(kernel), xform);
        xform.inCurveSize = kGrayToLabEntries;
    } else {
        kernel.exit = std::make_unique<Curves>(lightness_to_gray_tables(knots, xform.intent, toning));
        attach('LtoK', std::move(kernel), xform);
        xform.outCurveSize = kLightnessToGrayEntries;
    }
}

} // namespace ov::profilekit
