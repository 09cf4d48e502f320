#include "platform/PngCompression.h"

#include <QByteArray>

namespace qev {

namespace {

constexpr int CompressedQuality = 80;
constexpr int StoredQuality = 100;
constexpr int SampledRows = 8;
// A sample that zlib's fastest level cannot bring below this share of its size is taken as
// not worth compressing.
constexpr double WorthCompressing = 0.85;

} // namespace

int PngQualityFor(const QImage& picture)
{
    if (picture.isNull() || picture.height() < SampledRows)
        return CompressedQuality;
    QByteArray sample;
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    for (int i = 0; i < SampledRows; ++i) {
        const int y = int(qint64(picture.height()) * (2 * i + 1) / (2 * SampledRows));
        sample.append(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes);
    }
    // 32-bit pixels carry a constant byte, which compresses away: weigh the 3 that count.
    const double compressed = double(qCompress(sample, 1).size());
    return compressed > WorthCompressing * 0.75 * double(sample.size()) ? StoredQuality
                                                                        : CompressedQuality;
}

} // namespace qev
