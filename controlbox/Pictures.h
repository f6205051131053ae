#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <string>

namespace corv::controlbox {

// The picture file at `path` (a name as the program writes it, "\" or "/" between folders, in
// any letter case) as an image; a null image when it is not a picture file the program may
// read (a folder, a fifo, a device, a header that claims more than the file holds) or not a
// bitmap the program reads.
QImage ReadPicture(const std::string& path);

// A thumbnail of a scenery or creature picture: its transparency kept (its own alpha, or else
// its top-left colour keyed out, as the display draws it), scaled down smoothly to fit `box`
// pixels with its proportions, never up, for a screen of `ratio` device pixels per pixel.
QPixmap Thumbnail(const QImage& picture, QSize box, qreal ratio);

}  // namespace corv::controlbox
