// The Series T question file (t<N>.Que) reader on any bytes, block by block
// from any position as the question dialogs hand it on.

#include "series/t/questions.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const odra::QuestionFile file(bytes);
    QString error;
    file.check(error);
    qint64 position = size > 0 ? qint64(data[0]) : 0;
    file.readVerification(position, error);
    for (int question = -1; question <= 6; ++question)
        file.readQuestion(question, position, error);
    odra::questionFileItems(bytes, position);
    return 0;
}
