#pragma once

#include <QString>

namespace qev::reasons {

// Why a picture file cannot be read, as sentences for the user (after the file's name).
inline QString CutShort()
{
    return QStringLiteral("ファイルが途中で切れています。");
}

inline QString Damaged()
{
    return QStringLiteral("ファイルが壊れているか、読めない形式です。");
}

inline QString ExcessData()
{
    return QStringLiteral("ファイルが壊れています（画像の大きさに比べてデータが多すぎます）。");
}

} // namespace qev::reasons
