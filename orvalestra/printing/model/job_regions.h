// The layout's regions as the page's job reads them: which lie on the page, where their own page lies, which part of
// a region across pages the page prints, and which template backgrounds and boundaries have nothing to print.
#pragma once

#include "printing/model/job_writer.h"

#include <functional>
#include <span>
#include <vector>

namespace ov::app {

class Cv10Region;

/// Fills the side files of what the program draws for a region: its text or drawn content, its frame or solid
/// background and its label, with the label's size.
using DrawnContent = std::function<void(const Cv10Region& region, JobRegionSource& source)>;

/// What the program draws for a region goes with the job as PDF: a text, a template background's or boundary's
/// drawing, or a picture rebuilt from a saved job's side file, in the block of the region itself; a frame or solid
/// background's drawing in the background's block.
void FillDrawnContent(const Cv10Region& region, JobRegionSource& source);

/// One source for each region, in the list's stacking order (the last is the topmost). `spanning` prints each page's
/// part of a region that spans pages. The sources point into the regions, which must outlive them.
std::vector<JobRegionSource> PageRegionSources(std::span<const Cv10Region* const> regions, const PageFrame& page,
                                               bool spanning, const DrawnContent& drawn = {});

} // namespace ov::app
