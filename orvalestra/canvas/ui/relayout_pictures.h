// The canvas's side of laying the pictures out anew once the pages changed size.
#pragma once

#include <QStringList>

namespace ov::app {

class Cv10RegionsScene;

/// Moves every picture that stands on no page to the first free place on the pages, adding pages as needed. A picture
/// larger than a page goes to the top-left corner of the first page, where it prints in part; their names come back.
/// Pictures in a template frame or a boundary move with what holds them.
QStringList RelayOutPictures(Cv10RegionsScene& scene);

} // namespace ov::app
