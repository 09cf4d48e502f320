#include "tools/CellFit.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qev {

namespace {

// One source pixel's share in a new pixel.
struct Tap
{
    int source;
    qint64 weight;
};

// For each of `target` new pixels along one side, the source pixels it takes and their
// weights, which add up to `Total(sourceLength, target)`. Weights are lengths in 1/target of
// a source pixel, so the sums stay exact in integers.
std::vector<std::vector<Tap>> Taps(int sourceStart, int sourceLength, int target)
{
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(target));
    for (int d = 0; d < target; ++d) {
        auto& into = taps[std::size_t(d)];
        if (sourceLength <= target) {
            into.push_back({sourceStart + int(qint64(d) * sourceLength / target), 1});
            continue;
        }
        const qint64 from = qint64(d) * sourceLength;
        const qint64 to = qint64(d + 1) * sourceLength;
        for (qint64 s = from / target; s * target < to; ++s) {
            const qint64 covered = std::min((s + 1) * target, to) - std::max(s * target, from);
            if (covered > 0)
                into.push_back({sourceStart + int(s), covered});
        }
    }
    return taps;
}

qint64 Total(int sourceLength, int target)
{
    return sourceLength <= target ? 1 : sourceLength;
}

} // namespace

QImage FitPicture(const QImage& picture, const QRect& source, QSize target)
{
    const QRect area = source & picture.rect();
    QImage fitted(target, QImage::Format_RGB32);
    if (fitted.isNull() || area.isEmpty())
        return {};
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull())
        return {};
    const auto columns = Taps(area.x(), area.width(), target.width());
    const auto rows = Taps(area.y(), area.height(), target.height());
    const qint64 total =
        Total(area.width(), target.width()) * Total(area.height(), target.height());

    // Rows first: each new row sums its source rows over the whole width of the area, then
    // each new pixel sums its columns of that.
    std::vector<std::array<qint64, 3>> line(std::size_t(pixels.width()));
    for (int y = 0; y < target.height(); ++y) {
        std::fill(line.begin() + area.x(), line.begin() + area.x() + area.width(),
                  std::array<qint64, 3>{});
        for (const Tap& row : rows[std::size_t(y)]) {
            const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(row.source));
            for (int x = area.x(); x <= area.right(); ++x) {
                auto& sum = line[std::size_t(x)];
                sum[0] += row.weight * qRed(in[x]);
                sum[1] += row.weight * qGreen(in[x]);
                sum[2] += row.weight * qBlue(in[x]);
            }
        }
        auto* out = reinterpret_cast<QRgb*>(fitted.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            std::array<qint64, 3> sum{};
            for (const Tap& column : columns[std::size_t(x)]) {
                for (std::size_t c = 0; c < 3; ++c)
                    sum[c] += column.weight * line[std::size_t(column.source)][c];
            }
            const auto channel = [total](qint64 value) { return int((value + total / 2) / total); };
            out[x] = qRgb(channel(sum[0]), channel(sum[1]), channel(sum[2]));
        }
    }
    return fitted;
}

} // namespace qev
