#pragma once

#include <QByteArray>

namespace rechnomat::ui {

// A copy of a bitmap font file (an sfnt with an EBLC table) that holds only
// its strike of `pixelSize` pixels; empty if it has none. The toolkit's font
// database registers only the first strike of a file, so each strike the
// interface draws with is registered from a copy of its own.
QByteArray WithOnlyStrike(const QByteArray& font, int pixelSize);

}  // namespace rechnomat::ui
