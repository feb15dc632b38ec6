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
    learnPairs();
}

// Every ordered pair of the alphabet stands in one text, shaped once rather than each pair on its own (a shaping
// takes Qt's font database lock, which the threads writing a report's parts share). A pair is side by side when,
// wherever it stands, its glyphs are its characters' and each follows the one before by that one's advance; the
// gap after the pair is checked with it, as a pair may also move what follows it.
void TextShaper::learnPairs()
{
    const qsizetype size = alphabet().size();
    QString text;
    for (const QChar first : alphabet()) {
        for (const QChar second : alphabet())
            text.append(first).append(second);
    }
    const ShapedText shaped = laidOut(font_, text, device_);
    QList<quint32> indexes;
    QList<QPointF> positions;
    for (const QGlyphRun &run : shaped.glyphs) {
        if (run.rawFont() != alphabetFont_)
            return;
        indexes.append(run.glyphIndexes());
        positions.append(run.positions());
    }
    if (indexes.size() != text.size())
        return;
    positions.append(QPointF(shaped.advance, 0));
    QList<bool> follows(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype index = alphabet().indexOf(text.at(at));
        follows[at] = glyphs_[index] != 0 && indexes[at] == glyphs_[index]
                      && positions[at + 1] == positions[at] + QPointF(advances_[index], 0);
    }
    sideBySide_.fill(true);
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        const bool kept = positions[0] == QPointF(0, 0) && follows[at] && follows[at + 1];
        bool &pair = sideBySide_[alphabet().indexOf(text.at(at)) * size + alphabet().indexOf(text.at(at + 1))];
        pair = pair && kept;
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
