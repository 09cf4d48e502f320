/*
 * Puts a picture on the clipboard through Qt; fails for a null image or missing clipboard.
 */
#include "platform/ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace qev {

bool QtClipboard::PutPicture(const QImage& picture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || picture.isNull())
        return false;
    clipboard->setImage(picture);
    return true;
}

} // namespace qev
