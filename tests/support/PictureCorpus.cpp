/*
 * Locates files of the picture corpus, reads a part's tab-separated list into rows, and caps the
 * process's address space while an AddressSpaceLimit lives. The cap is the current VmSize from
 * /proc/self/status plus a headroom. The destructor restores the earlier soft limit only when the
 * constructor set a new one. Under AddressSanitizer the constructor does nothing, so the object
 * stays inactive.
 */
#include "support/PictureCorpus.h"

#include "base/AddressSanitizer.h"

#include <QFile>

#include <sys/resource.h>

// AddressSanitizer reserves far more address space than it uses: no limit under it.

namespace qev::test {

namespace {

#if !defined(QEV_ADDRESS_SANITIZER)
// Bytes of address space the process holds now.
qint64 AddressSpaceNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}
#endif

} // namespace

QString CorpusFile(const QString& part, const QString& name)
{
    return QStringLiteral(QEV_PICTURE_CORPUS "/") + part + u'/' + name;
}

QList<QStringList> CorpusRows(const QString& part)
{
    QFile list(CorpusFile(part, part + QStringLiteral(".tsv")));
    QList<QStringList> rows;
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!list.atEnd()) {
        // Trimming drops the line end, so the last field carries no newline; blank lines give no
        // row.
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (!line.isEmpty())
            rows.append(line.split(u'\t'));
    }
    return rows;
}

AddressSpaceLimit::AddressSpaceLimit(qint64 headroom)
{
#if defined(QEV_ADDRESS_SANITIZER)
    Q_UNUSED(headroom);
#else
    const qint64 now = AddressSpaceNow();
    rlimit limit{};
    // When the size or the limit can't be read, m_active stays false and the destructor leaves the
    // limit alone.
    if (now < 0 || getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    m_oldLimit = limit.rlim_cur;
    // Only the soft limit moves and the hard limit stays, so the destructor can raise it back to
    // m_oldLimit.
    limit.rlim_cur = rlim_t(now + headroom);
    m_active = setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    if (!m_active)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(m_oldLimit);
    setrlimit(RLIMIT_AS, &limit);
}

} // namespace qev::test
