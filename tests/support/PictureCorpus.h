#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace qev::test {

// The pictures that tests/support/picture_corpus.py writes (the CTest fixture
// pictures/corpus): the path of a file in one of its parts, "corpus" or "bounds".
QString CorpusFile(const QString& part, const QString& name);
// The rows of a part's list (corpus.tsv, bounds.tsv), each split at its tabs; empty when the
// corpus has not been written.
QList<QStringList> CorpusRows(const QString& part);

// While it lives, this process may not take more address space than it has now plus
// `headroom` bytes: an allocation beyond that fails instead of taking the machine's memory.
// Not under AddressSanitizer, which reserves far more address space than it uses.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 headroom);
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool Active() const { return m_active; }

private:
    bool m_active = false;
    quint64 m_oldLimit = 0;
};

} // namespace qev::test
