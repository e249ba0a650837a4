#include "ui/look/FontStrikes.h"

#include <QtEndian>

#include <cstring>

namespace rechnomat::ui {

namespace {

constexpr qsizetype TableRecordsStart = 12;
constexpr qsizetype TableRecordSize = 16;
constexpr qsizetype StrikesStart = 8;  // after EBLC's version and strike count
constexpr qsizetype StrikeSize = 48;
constexpr qsizetype StrikePpemY = 45;

// The offset of the table with this tag, or -1.
qsizetype TableOffset(const QByteArray& font, const char (&tag)[5])
{
    if (font.size() < TableRecordsStart)
        return -1;
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = TableRecordsStart + i * TableRecordSize;
        if (record + TableRecordSize > font.size())
            return -1;
        if (std::memcmp(bytes + record, tag, 4) == 0)
            return qFromBigEndian<quint32>(bytes + record + 8);
    }
    return -1;
}

}  // namespace

QByteArray WithOnlyStrike(const QByteArray& font, int pixelSize)
{
    const qsizetype table = TableOffset(font, "EBLC");
    if (table < 0 || table + StrikesStart > font.size())
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const quint32 strikes = qFromBigEndian<quint32>(bytes + table + 4);
    for (quint32 i = 0; i < strikes; ++i) {
        const qsizetype strike = table + StrikesStart + qsizetype(i) * StrikeSize;
        if (strike + StrikeSize > font.size())
            return {};
        if (bytes[strike + StrikePpemY] != pixelSize)
            continue;
        // The strike's index tables are found by offsets from the start of
        // EBLC, so its record can move to the first place unchanged.
        QByteArray copy = font;
        std::memmove(copy.data() + table + StrikesStart, copy.constData() + strike, StrikeSize);
        qToBigEndian<quint32>(1, copy.data() + table + 4);
        return copy;
    }
    return {};
}

}  // namespace rechnomat::ui
