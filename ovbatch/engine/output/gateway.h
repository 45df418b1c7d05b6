// The printer's gateway program: asked about the printer once, then run for each copy of the page.
#pragma once

#include "formats/ov_config.h"
#include "formats/query_reply.h"
#include "ovbatch/engine/job/job_control.h"
#include "ovbatch/engine/output/gateway_options.h"
#include "ovbatch/engine/output/raster_encoding.h"

namespace ov::engine {

/// Takes the rows of one copy. A page that is not finished is broken off when this object goes.
class PageOutput {
public:
    virtual ~PageOutput() = default;
    virtual void write(ByteView rows) = 0;
    /// Returns once the whole page has been taken.
    virtual void finish() = 0;
};

/// Everything throws ProgramError, with an exit code of the output stage.
class Gateway {
public:
    /// Runs the query.
    Gateway(const PrinterEntry& printer, const JobDescription& job, const JobControl& control);

    const PrinterQueryReply& reply() const { return reply_; }
    Destination destination() const;

    /// `profile` describes the rows; it may be empty.
    std::unique_ptr<PageOutput> start(GatewayRasterHeader header, const std::filesystem::path& profile) const;

private:
    PrinterQueryReply query() const;

    const PrinterEntry& printer_;
    const JobDescription& job_;
    const JobControl& control_;
    /// Under the model's name, from which it learns the model.
    std::filesystem::path program_;
    const GatewayFamily& family_;
    PrinterQueryReply reply_;
};

} // namespace ov::engine
