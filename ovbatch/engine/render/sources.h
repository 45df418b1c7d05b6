// Where the pixels of a converter's stream come from when a band needs them: straight from the converter, or from a
// work file when they are needed out of order or more than once.
#pragma once

#include "ovbatch/engine/job/job_control.h"
#include "ovbatch/engine/job/progress.h"
#include "ovbatch/engine/page/page.h"

#include <functional>

namespace ov::engine {

/// Each row of an area, from the area's first column on, as it lies in the stream.
using SourceRows = std::vector<std::shared_ptr<const std::uint8_t>>;

class Source {
public:
    virtual ~Source() = default;
    /// For the thread that feeds the bands. The result may be called on any thread, and outlive this object.
    virtual std::function<SourceRows()> reserve(Area area) = 0;
};

/// Starts each converter when its picture is first needed, and only once however many blocks show the picture.
class Sources {
public:
    Sources(const Page& page, const JobControl& control, Progress& progress);

    /// Once for each layer with a picture. `in_order` promises that the placed picture's rows are asked for from top
    /// to bottom.
    std::shared_ptr<Source> open(const Layer& layer, bool in_order);

private:
    struct Demand {
        /// The layers that have not opened it yet.
        int waiting = 0;
        Area area;
        std::shared_ptr<Source> stored;
    };

    std::shared_ptr<Source> store(const Layer& layer, Area area);

    const JobControl& control_;
    Progress& progress_;
    std::map<Decoding, Demand> demands_;
};

} // namespace ov::engine
