#include "TextShaper.h"

#include <QTextLayout>

namespace framework {

namespace {

// The characters of numbers, codes and dates.
const QString &alphabet()
{
    static const QString characters = QStringLiteral("0123456789.,-/: ");
    return characters;
}

// The texts kept shaped at most: beyond, the store starts again, so that a long report's unique texts cost
// a page's worth of memory and its repeated ones are soon shaped again.
constexpr qsizetype kTextsKept = 4096;

} // namespace

TextShaper::TextShaper(const QFont &font, QPaintDevice *device)
    : font_(font)
    , device_(device)
{
}

ShapedText TextShaper::laidOut(const QFont &font, const QString &text, QPaintDevice *device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText result{layout.glyphRuns(), line.horizontalAdvance()};
    for (QGlyphRun &run : result.glyphs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return result;
}

ShapedText TextShaper::shaped(const QString &text)
{
    const auto found = kept_.constFind(text);
    if (found != kept_.constEnd())
        return *found;
    if (composable(text))
        return composed(text);
    if (kept_.size() >= kTextsKept)
        kept_.clear();
    return *kept_.insert(text, laidOut(font_, text, device_));
}

void TextShaper::learnAlphabet()
{
    alphabetLearned_ = true;
    const qsizetype size = alphabet().size();
    glyphs_.fill(0, size);
    advances_.fill(0, size);
    sideBySide_.fill(false, size * size);
    for (qsizetype index = 0; index < size; ++index) {
        const ShapedText alone = laidOut(font_, alphabet().at(index), device_);
        if (alone.glyphs.size() != 1 || alone.glyphs[0].glyphIndexes().size() != 1
            || alone.glyphs[0].positions()[0] != QPointF(0, 0))
            continue;
        if (!alphabetFont_.isValid())
            alphabetFont_ = alone.glyphs[0].rawFont();
        if (alone.glyphs[0].rawFont() != alphabetFont_)
            continue;
        glyphs_[index] = alone.glyphs[0].glyphIndexes()[0];
        advances_[index] = alone.advance;
    }
    for (qsizetype first = 0; first < size; ++first) {
        for (qsizetype second = 0; second < size; ++second) {
            if (glyphs_[first] == 0 || glyphs_[second] == 0)
                continue;
            const ShapedText pair = laidOut(font_, alphabet().mid(first, 1) + alphabet().at(second), device_);
            sideBySide_[first * size + second] =
                pair.glyphs.size() == 1 && pair.glyphs[0].rawFont() == alphabetFont_
                && pair.glyphs[0].glyphIndexes() == QList<quint32>{glyphs_[first], glyphs_[second]}
                && pair.glyphs[0].positions() == QList<QPointF>{QPointF(0, 0), QPointF(advances_[first], 0)}
                && pair.advance == advances_[first] + advances_[second];
        }
    }
}

bool TextShaper::composable(const QString &text)
{
    if (!alphabetLearned_)
        learnAlphabet();
    qsizetype previous = -1;
    for (const QChar character : text) {
        const qsizetype index = alphabet().indexOf(character);
        if (index < 0 || glyphs_[index] == 0)
            return false;
        if (previous >= 0 && !sideBySide_[previous * alphabet().size() + index])
            return false;
        previous = index;
    }
    return true;
}

ShapedText TextShaper::composed(const QString &text) const
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    double x = 0;
    for (const QChar character : text) {
        const qsizetype index = alphabet().indexOf(character);
        indexes.append(glyphs_[index]);
        positions.append(QPointF(x, 0));
        x += advances_[index];
    }
    QGlyphRun run;
    run.setRawFont(alphabetFont_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    return {{run}, x};
}

} // namespace framework
