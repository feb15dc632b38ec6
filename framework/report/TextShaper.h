#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

class QPaintDevice;

namespace framework {

// A single line of text shaped for a device: its glyphs placed from a baseline at y 0, and its advance.
struct ShapedText {
    QList<QGlyphRun> glyphs;
    double advance = 0;
};

// Shapes the single-line texts of one font for one device, as Qt's text layout places them. A report repeats
// its units, users, captions and descriptions on many lines: those are shaped once and kept. Its codes,
// numbers and dates are mostly new on every line but made of a few characters that the font places side by
// side without kerning or ligatures (checked pair by pair on first use): those are put together from their
// characters' glyphs.
class TextShaper {
public:
    TextShaper(const QFont &font, QPaintDevice *device);

    ShapedText shaped(const QString &text);
    // Through the full text layout, kept nowhere.
    static ShapedText laidOut(const QFont &font, const QString &text, QPaintDevice *device);

private:
    void learnAlphabet();
    void learnPairs();
    bool composable(const QString &text);
    ShapedText composed(const QString &text) const;

    QFont font_;
    QPaintDevice *device_;
    QHash<QString, ShapedText> kept_;
    bool alphabetLearned_ = false;
    QRawFont alphabetFont_;
    // By the character's place in the alphabet: its glyph (0 when it is not drawn alone by one glyph of
    // alphabetFont_) and its advance; and for each pair, whether its shaping is its glyphs side by side.
    QList<quint32> glyphs_;
    QList<double> advances_;
    QList<bool> sideBySide_;
};

} // namespace framework
