// Feeds arbitrary bytes to the Moodle XML reader: it may not crash, hang or
// allocate without bound, and what it reads, fitted to a game file or a
// test, is written out and read back unchanged.
#include "importroundtrip.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    importfuzz::checkBytesRead(bytes, ReadMoodleXml(bytes));
    return 0;
}
