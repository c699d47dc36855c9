// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordCase.h"

QString upperKeepSharpS(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            // Simple case mapping keeps a supplementary letter in the supplementary planes.
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, out.at(i + 1)));
            out[i] = QChar(QChar::highSurrogate(upper));
            out[i + 1] = QChar(QChar::lowSurrogate(upper));
            ++i;
        } else {
            out[i] = c.toUpper(); // the simple mapping: ß has none and stays
        }
    }
    return out;
}
