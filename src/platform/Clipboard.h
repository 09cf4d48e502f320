#pragma once

class QImage;

namespace qev {

// The desktop's clipboard.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    // Replaces what the clipboard holds by the picture, which other programs can then paste;
    // false when the clipboard could not take it.
    virtual bool PutPicture(const QImage& picture) = 0;
};

} // namespace qev
