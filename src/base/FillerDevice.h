#pragma once

#include <QIODevice>

namespace qev {

// Reads another device (a file) to its end and then `fillerBytes` bytes of one value, as if
// the file went on. Lets a decoder read a last row that lacks its padding, or read on past a
// file's end to show whether what follows changes the picture. Read-only, random access.
class FillerDevice : public QIODevice
{
public:
    FillerDevice(QIODevice& source, qint64 fillerBytes, char filler);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_source.size() + m_fillerBytes; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_source;
    qint64 m_fillerBytes;
    char m_filler;
};

} // namespace qev
