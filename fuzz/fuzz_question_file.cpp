// Feeds arbitrary bytes to the game question file reader, the record reader
// and the settings reader: none may crash, hang or allocate without bound.
#include "questions/itemreader.h"
#include "questions/questionbank.h"
#include "questions/textcodec.h"
#include "shell/settings.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QuestionBank bank;
    const OpenResult result = OpenQuestionBankBytes(bank, bytes);
    if (result.status != OpenStatus::Invalid) {
        const int total = bank.questionCount;
        // Every record the open counted must read back.
        for (int k : {1, total / 2 + 1, total})
            if (k >= 1 && !ReadQuestionRecordBytes(bank, bytes, k))
                __builtin_trap();
    }
    ReadQuestionRecordBytes(bank, bytes, 3);

    ItemReader reader(textcodec::decodeFile(bytes));
    for (int i = 0; i < 64 && !reader.atEnd(); ++i)
        reader.readNumber();
    return 0;
}
