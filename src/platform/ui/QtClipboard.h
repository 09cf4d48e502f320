#pragma once

#include "platform/Clipboard.h"

namespace qev {

// The desktop's clipboard through Qt: a picture is offered in the usual picture formats.
class QtClipboard : public Clipboard
{
public:
    bool PutPicture(const QImage& picture) override;
};

} // namespace qev
