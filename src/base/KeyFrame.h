#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace qev {

// One received key-command frame: the number the sender put in front and the bytes it sent.
struct KeyFrame
{
    quint32 dwData = 0;
    QByteArray bytes;
};

} // namespace qev
